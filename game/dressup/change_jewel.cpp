/*
 * Builds two rows of picture buttons in one shared container and redraws the jewel from the button
 * pressed. Start hides the gem template, then builds the shape row and the gem row with opposite
 * visibility, which the tab switch later flips. A shape press goes through SetShapeType, which
 * swaps the picture and takes the placed gems off; a gem press reads the current shape text to
 * choose a list of settings and copies the template once for each. Configure must come before all
 * of this, because the rows, the layout and the log lines read kind_.
 */
#include "game/dressup/change_jewel.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/pressed_option.hpp"

namespace game {
namespace {}  // namespace

// Only the address of `kind` is kept, so it must outlive this component; the settings are moved in
// and owned here.
void ChangeJewel::Configure(const JewelKind& kind, Settings settings) {
  kind_ = &kind;
  diamondPos = std::move(settings);
}

// placed_ is remapped with the scene references because ClearPlacedGems destroys whatever it
// lists.
void ChangeJewel::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, diamondTemplate, btnTemplate, content, heart, diamondBtns, shapeBtns_,
                placed_);
}

void ChangeJewel::Start() {
  CreateBtns();
}

void ChangeJewel::CreateBtns() {
  // The template only ever shows through its copies.
  if (diamondTemplate) diamondTemplate->SetActive(false);
  BuildShapeRow();
  BuildGemRow();
}

option::LayoutRule ChangeJewel::RowLayout() const {
  // w0: the first button of the row shown, or else the container's first child whatever
  // the row (the first shape button).
  std::optional<float> fixedW0;
  if (!kind_->widthFromShownRow && content && content->childCount())
    fixedW0 = content->child(0)->transform().rectSize().x;
  const float pitch = kind_->pitch, tail = kind_->tail;
  return [fixedW0, pitch, tail](const option::RowMetrics& m) -> std::optional<option::RowLayout> {
    // An empty row has no first button to measure, so it gets no layout.
    if (m.count == 0) return std::nullopt;
    // With pitch 300, tail 200 and a first button 145 wide, the spacing is 155 and ten buttons
    // make the row (155 + 200) x 10 + 200 = 3750 long.
    const float spacing = pitch - fixedW0.value_or(m.firstWidth);
    return option::RowLayout{spacing, (spacing + tail) * static_cast<float>(m.count) + tail,
                             kRowHeight};
  };
}

float ChangeJewel::CardWidth() const {
  // Shapes and gems are no cards themselves: each gets one behind it, its cell less a gap.
  return kind_->pitch - kCardGap;
}

void ChangeJewel::MakeRoomForCards(const option::Buttons& row) const {
  // The cards are wider than the pictures they carry: the first one starts inside the row.
  auto* layout = content ? content->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  if (!layout || row.empty() || !row.front()) return;
  // Half the card's overhang goes to the left: at pitch 300 the card is 285 wide, so a picture 145
  // wide needs 70. A picture wider than its card gets 0, not a negative padding.
  layout->padding.left = std::max(0.0f, (CardWidth() - row.front()->transform().rectSize().x) / 2);
}

void ChangeJewel::BuildShapeRow() {
  shapeBtns_ = option::BuildRow(content.get(), btnTemplate.get(),
                                {.count = kShapes,
                                 .image = option::Numbered(kind_->imagePrefix),
                                 .name = option::Numbered(std::string(kind_->buttonName) + "_"),
                                 .size = option::SizeRule::AtHeight(kButtonHeight),
                                 .shown = shapeRowShown_,
                                 .onPress = option::Handler(this, &ChangeJewel::ChangeShape),
                                 .backing = CardWidth()},
                                kind_->who);
  // Built first, the shape row starts the container: both width references agree here.
  MakeRoomForCards(shapeBtns_);
  option::Switched(content.get(), shapeBtns_, {.layout = RowLayout()}, nullptr);
}

void ChangeJewel::BuildGemRow() {
  // The folder's images by name, numbers compared as numbers (gem2 before gem10).
  std::vector<std::shared_ptr<engine::Sprite>> gems;
  // Without an asset service the list stays empty, and the row is built with no gem buttons after
  // the log line.
  if (engine::Assets* assets = services().assets) gems = assets->LoadAllSprites(kGemFolder);
  if (gems.size() < static_cast<size_t>(kGems))
    engine::Log(std::string(kind_->who) + ": " + std::to_string(gems.size()) +
                " gem images under \"" + kGemFolder + "\", " + std::to_string(kGems) +
                " needed; building " + std::to_string(gems.size()) + " gem buttons");
  // Extra images are dropped and a short list stays short, so the count given to the row matches
  // the list that the image function indexes.
  gems.resize(std::min(gems.size(), static_cast<size_t>(kGems)));
  diamondBtns = option::BuildRow(content.get(), btnTemplate.get(),
                                 {.count = static_cast<int>(gems.size()),
                                  .image =
                                      [gems](int i) {
                                        return std::string(kGemFolder) + "/" +
                                               gems[static_cast<size_t>(i)]->name;
                                      },
                                  .name = option::Numbered(std::string(kGemButtonName) + "_"),
                                  .locked = [](int) { return false; },
                                  .size = option::SizeRule::AtHeight(kButtonHeight),
                                  .shown = !shapeRowShown_,
                                  .onPress = option::Handler(this, &ChangeJewel::ChangeDiamondType),
                                  .backing = CardWidth()},
                                 kind_->who);
}

// The shape text changes even when its picture is missing, so the next gem press uses the new
// shape's settings on the old picture. The placed gems go either way, as their positions belonged
// to the previous shape.
void ChangeJewel::SetShapeType(const std::string& value) {
  shapeType_ = value;
  const std::string path = kind_->imagePrefix + value;
  engine::Assets* assets = services().assets;
  std::shared_ptr<engine::Sprite> sprite = assets ? assets->LoadSprite(path) : nullptr;
  if (sprite) {
    if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprite;
    if (engine::Image* second = SecondImage()) second->sprite = sprite;
  } else {
    engine::Log(std::string(kind_->who) + ": no image \"" + path +
                "\"; the jewel keeps its picture");
  }
  ClearPlacedGems();
}

void ChangeJewel::ChangeShape() {
  if (std::optional<option::Pick> p = press::Current(kind_->who)) ChangeShape(*p);
}

void ChangeJewel::ChangeShape(const option::Pick& p) {
  SetShapeType(p.text);
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
}

void ChangeJewel::ChangeDiamondType() {
  if (std::optional<option::Pick> p = press::Current(kind_->who)) ChangeDiamondType(*p);
}

// The old gems are removed before the checks below, so a press that fails one of them leaves the
// jewel without gems, though the click has played and the marker has moved.
void ChangeJewel::ChangeDiamondType(const option::Pick& p) {
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
  ClearPlacedGems();

  std::optional<int> shape = press::ParseNumber(shapeType_);
  if (!shape || *shape >= kShapes) {
    engine::Log(std::string(kind_->who) + ": shape \"" + shapeType_ +
                "\" has no gem settings; no gems placed");
    return;
  }
  auto* pressedImage = p.button->GetComponent<engine::Image>();
  const engine::Vec2 size = p.button->transform().rectSize();
  // The width divides the height below, so a button without a positive size must stop here.
  if (!pressedImage || !(size.x > 0) || !(size.y > 0)) {
    engine::Log(std::string(kind_->who) + ": gem button \"" + p.button->name() +
                "\" has no image or no size; no gems placed");
    return;
  }
  if (!diamondTemplate) {
    engine::Log(std::string(kind_->who) + ": no gem template; no gems placed");
    return;
  }
  // Gems keep the button's proportions: a button 120 x 150 gives 1.25, so a setting with factor
  // 1.2 makes a gem 35 x 1.2 = 42 wide and 52.5 high.
  const float aspect = size.y / size.x;
  engine::World& world = gameObject().world();
  for (const Setting& s : diamondPos[static_cast<size_t>(*shape)]) {
    engine::GameObject* gem = world.Instantiate(*diamondTemplate, &gameObject());
    gem->transform().SetLocalPosition({s.x, s.y, 0});
    const float width = kGemWidth * s.z;
    gem->transform().SetSizeDelta({width, aspect * width});
    if (auto* img = gem->GetComponent<engine::Image>()) img->sprite = pressedImage->sprite;
    // The template is kept inactive, so its copy has to be switched on.
    gem->SetActive(true);
    placed_.emplace_back(gem);
  }
  if (auto* img = diamondTemplate->GetComponent<engine::Image>())
    img->sprite = pressedImage->sprite;
  diamondTemplate->transform().SetSizeDelta({kTemplateWidth, aspect * kTemplateWidth});
  diamondTemplate->SetActive(false);
}

void ChangeJewel::ClearPlacedGems() {
  // Only the copies this jewel placed: the image may carry other children (a second
  // earring, sparkles, the template itself).
  for (auto& gem : placed_)
    if (gem) gameObject().world().Destroy(gem.get());
  // Emptied so that placedGems() reports none and the next clear doesn't go over the same gems
  // again.
  placed_.clear();
}

void ChangeJewel::ChangeBtnType(bool value) {
  SetShapeRowShown(value);
}

// Both rows stay built and only their visibility flips; the current shape and the placed gems are
// untouched.
void ChangeJewel::SetShapeRowShown(bool value) {
  shapeRowShown_ = value;
  option::ShowRow(shapeBtns_, value);
  option::ShowRow(diamondBtns, !value);
  // The padding depends on the first button's width, so it is worked out again for the row coming
  // into view.
  MakeRoomForCards(value ? shapeBtns_ : diamondBtns);
  // The other row starts at its beginning, not wherever the last one was left.
  option::Switched(content.get(), value ? shapeBtns_ : diamondBtns,
                   {.layout = RowLayout(), .scrollBack = true}, nullptr);
}

}  // namespace game

#include "game/dressup/change_jewel.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/world.hpp"
#include "game/ads/item_lock.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/dressup/option_image.hpp"
#include "game/dressup/pressed_option.hpp"

namespace game {
namespace {

constexpr float kScrollBackSeconds = 0.5f;

void PlayClick() {
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("click");
}

engine::GameObject* FirstAlive(const ChangeJewel::Buttons& row) {
  return row.empty() ? nullptr : row.front().get();
}

}  // namespace

void ChangeJewel::Configure(const JewelKind& kind, Settings settings) {
  kind_ = &kind;
  diamondPos = std::move(settings);
}

void ChangeJewel::OnCloned(const engine::CloneMap& map) {
  for (auto* r : {&diamondTemplate, &btnTemplate, &content, &heart}) *r = map.Map(r->get());
  for (Buttons* list : {&diamondBtns, &shapeBtns_, &placed_})
    for (auto& b : *list) b = map.Map(b.get());
}

void ChangeJewel::Start() {
  CreateBtns();
}

void ChangeJewel::CreateBtns() {
  // The template only ever shows through its copies.
  if (diamondTemplate) diamondTemplate->SetActive(false);
  if (!content || !btnTemplate) {
    engine::Log(std::string(kind_->who) + ": no row container or button template; no buttons");
    return;
  }
  BuildShapeRow();
  engine::GameObject* reference = kind_->widthFromShownRow
                                      ? FirstAlive(shapeBtns_)
                                      : (content->childCount() ? content->child(0) : nullptr);
  LayOut(reference, shapeBtns_.size());
  BuildGemRow();
}

void ChangeJewel::BuildShapeRow() {
  engine::World& world = gameObject().world();
  engine::Ref<ChangeJewel> self(this);
  shapeBtns_.clear();
  for (int j = 0; j < kShapes; ++j) {
    engine::GameObject* b = world.Instantiate(*btnTemplate, content.get());
    b->SetActive(shapeRowShown_);
    if (j % 2 == 1) b->AddComponent<ItemLock>();
    b->SetName(std::string(kind_->buttonName) + "_" + std::to_string(j));
    shapeBtns_.emplace_back(b);
    std::shared_ptr<engine::Sprite> sprite =
        option::LoadImage(kind_->imagePrefix + std::to_string(j));
    if (auto* img = b->GetComponent<engine::Image>(); img && sprite) img->sprite = sprite;
    if (auto size = option::SizeAtHeight(sprite, kButtonHeight)) b->transform().SetSizeDelta(*size);
    if (auto* button = b->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener([self] {
        if (self) self->ChangeShape();
      });
  }
}

void ChangeJewel::BuildGemRow() {
  engine::World& world = gameObject().world();
  engine::Ref<ChangeJewel> self(this);
  engine::Engine* eng = engine::Engine::Get();
  std::vector<std::shared_ptr<engine::Sprite>> gems =
      eng ? eng->assets().LoadAllSprites(kGemFolder) : std::vector<std::shared_ptr<engine::Sprite>>{};
  if (gems.size() < static_cast<size_t>(kGems))
    engine::Log(std::string(kind_->who) + ": " + std::to_string(gems.size()) +
                " gem images under \"" + kGemFolder + "\", " + std::to_string(kGems) +
                " needed; building " + std::to_string(gems.size()) + " gem buttons");
  diamondBtns.clear();
  const size_t count = std::min(gems.size(), static_cast<size_t>(kGems));
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* b = world.Instantiate(*btnTemplate, content.get());
    b->SetName(std::string(kGemButtonName) + "_" + std::to_string(i));
    diamondBtns.emplace_back(b);
    if (auto* img = b->GetComponent<engine::Image>()) img->sprite = gems[i];
    if (auto size = option::SizeAtHeight(gems[i], kButtonHeight)) b->transform().SetSizeDelta(*size);
    if (auto* button = b->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener([self] {
        if (self) self->ChangeDiamondType();
      });
    b->SetActive(!shapeRowShown_);
  }
}

void ChangeJewel::LayOut(const engine::GameObject* reference, size_t count) {
  if (!content || !reference) return;
  const float w0 = reference->transform().rectSize().x;
  const float spacing = kind_->pitch - w0;
  if (auto* row = content->GetComponent<engine::HorizontalLayoutGroup>()) row->spacing = spacing;
  content->transform().SetSizeDelta(
      {(spacing + kind_->tail) * static_cast<float>(count) + kind_->tail, kRowHeight});
}

void ChangeJewel::SetShapeType(const std::string& value) {
  shapeType_ = value;
  const std::string path = kind_->imagePrefix + value;
  engine::Engine* eng = engine::Engine::Get();
  std::shared_ptr<engine::Sprite> sprite = eng ? eng->assets().LoadSprite(path) : nullptr;
  if (sprite) {
    if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprite;
    if (engine::Image* second = SecondImage()) second->sprite = sprite;
  } else {
    engine::Log(std::string(kind_->who) + ": no image \"" + path + "\"; the jewel keeps its picture");
  }
  ClearPlacedGems();
}

void ChangeJewel::ChangeShape() {
  std::optional<press::Pressed> p = press::Current(kind_->who);
  if (!p) return;
  SetShapeType(p->text);
  PlayClick();
  MarkPressed(p->button);
}

void ChangeJewel::ChangeDiamondType() {
  std::optional<press::Pressed> p = press::Current(kind_->who);
  if (!p) return;
  PlayClick();
  MarkPressed(p->button);
  ClearPlacedGems();

  std::optional<int> shape = press::ParseNumber(shapeType_);
  if (!shape || *shape >= kShapes) {
    engine::Log(std::string(kind_->who) + ": shape \"" + shapeType_ +
                "\" has no gem settings; no gems placed");
    return;
  }
  auto* pressedImage = p->button->GetComponent<engine::Image>();
  const engine::Vec2 size = p->button->transform().rectSize();
  if (!pressedImage || !(size.x > 0) || !(size.y > 0)) {
    engine::Log(std::string(kind_->who) + ": gem button \"" + p->button->name() +
                "\" has no image or no size; no gems placed");
    return;
  }
  if (!diamondTemplate) {
    engine::Log(std::string(kind_->who) + ": no gem template; no gems placed");
    return;
  }
  const float aspect = size.y / size.x;
  engine::World& world = gameObject().world();
  for (const Setting& s : diamondPos[static_cast<size_t>(*shape)]) {
    engine::GameObject* gem = world.Instantiate(*diamondTemplate, &gameObject());
    gem->transform().SetLocalPosition({s.x, s.y, 0});
    const float width = kGemWidth * s.z;
    gem->transform().SetSizeDelta({width, aspect * width});
    if (auto* img = gem->GetComponent<engine::Image>()) img->sprite = pressedImage->sprite;
    gem->SetActive(true);
    placed_.emplace_back(gem);
  }
  if (auto* img = diamondTemplate->GetComponent<engine::Image>()) img->sprite = pressedImage->sprite;
  diamondTemplate->transform().SetSizeDelta({kTemplateWidth, aspect * kTemplateWidth});
  diamondTemplate->SetActive(false);
}

void ChangeJewel::ClearPlacedGems() {
  // Only the copies this jewel placed: the image may carry other children (a second
  // earring, sparkles, the template itself).
  for (auto& gem : placed_)
    if (gem) gameObject().world().Destroy(gem.get());
  placed_.clear();
}

void ChangeJewel::ChangeBtnType(bool value) {
  SetShapeRowShown(value);
}

void ChangeJewel::SetShapeRowShown(bool value) {
  shapeRowShown_ = value;
  for (auto& b : shapeBtns_)
    if (b) b->SetActive(value);
  for (auto& b : diamondBtns)
    if (b) b->SetActive(!value);
  if (!content) return;
  const Buttons& shown = value ? shapeBtns_ : diamondBtns;
  const engine::GameObject* reference =
      kind_->widthFromShownRow ? FirstAlive(shown)
                               : (content->childCount() ? content->child(0) : nullptr);
  LayOut(reference, shown.size());
  // The other row starts at its beginning, not wherever the last one was left.
  if (auto* scroll = content->GetComponentInParent<engine::ScrollRect>()) scroll->StopMovement();
  engine::LocalMoveXTo(*content, 0, kScrollBackSeconds);
}

void ChangeJewel::MarkPressed(engine::GameObject* button) {
  if (!heart || !button) return;
  heart->SetParent(button, true);
  heart->transform().SetPosition(button->transform().position());
}

}  // namespace game

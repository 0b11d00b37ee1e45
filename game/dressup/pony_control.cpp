/*
 * Runs the pony's dressing and then the background choice on one row of buttons under `content`.
 * Start looks up the part objects and builds a button list per category; btnType_ says which list
 * is shown, and an option press becomes a skin on that category's skeletons. NextScene goes one
 * way: it destroys the lists and tabs and fills the same row with background buttons, after which
 * a category can no longer be set. A press handler without an argument reads the selected object
 * and passes the pick to its overload, which does the work.
 */
#include "game/dressup/pony_control.hpp"

#include "engine/log.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_image.hpp"
#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/photo_look.hpp"
#include "game/dressup/print_screen.hpp"

namespace game {
namespace {

constexpr const char* kWho = "PonyControl";
constexpr float kTabScale = 1.3f;
constexpr float kTabDimAlpha = 0.7f;

// A category number as text, "0".."4"; nullopt for anything else.
std::optional<int> CategoryOf(const std::string& text) {
  std::optional<int> n = press::ParseNumber(text);
  // Only the upper end needs a test, since ParseNumber already gives nullopt for a sign: "4"
  // passes, "5" and "-1" do not.
  if (!n || *n >= PonyControl::kCategories) return std::nullopt;
  return n;
}

}  // namespace

// An entry's index is the category number, and with it the index into kOptionCounts and btns and
// the child index of the tab, so a reordering has to reach all of them. Option 7 of entry 3 is the
// button "boot_7" and puts the skin "Boots_7" on boots_down and boots_up.
const std::array<PonyControl::Category, PonyControl::kCategories>& PonyControl::Categories() {
  static const std::array<Category, kCategories> table = {{
      {"Sprites/PonyRes/hair/Hair_", "hair_", "Hair_", {"hair_down", "hair_up"}},
      {"Sprites/PonyRes/wing/Wing_", "wing_", "Wing_", {"wing_down", "wing_up"}},
      {"Sprites/PonyRes/horn/Horn_", "horn_", "Horn_", {"horn", nullptr}},
      {"Sprites/PonyRes/boot/boot", "boot_", "Boots_", {"boots_down", "boots_up"}},
      {"Sprites/PonyRes/tail/Tail_", "tail_", "Tail_", {"tail", nullptr}},
  }};
  return table;
}

namespace {
// The part fields in the order of kPartNames.
constexpr engine::Ref<engine::GameObject> PonyControl::*kPartFields[] = {
    &PonyControl::boots_down, &PonyControl::boots_up, &PonyControl::hair_down,
    &PonyControl::hair_up,    &PonyControl::horn,     &PonyControl::leg_down,
    &PonyControl::leg_up,     &PonyControl::tail,     &PonyControl::wing_down,
    &PonyControl::wing_up};
// This checks the length alone. FindParts and Part pair the two arrays by index, so a new part has
// to go to the same position in both.
static_assert(std::size(kPartFields) == PonyControl::kPartNames.size());
}  // namespace

void PonyControl::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, content, btnTemplate, heart, typeBtns, printScreenBtn, printScreenDialog, btns,
                bgBtns_);
  for (auto field : kPartFields) engine::Remap(map, this->*field);
  RemapLayers(map);
}

void PonyControl::Start() {
  FindParts();
  CreateBtns();
}

void PonyControl::FindParts() {
  for (size_t i = 0; i < kPartNames.size(); ++i) {
    engine::Ref<engine::GameObject>& field = this->*kPartFields[i];
    // Cleared first, so a part missing from the scene ends as null whatever the field held before.
    // Only direct children are looked at, and the first of two with the same name wins.
    field = nullptr;
    for (const auto& c : gameObject().children())
      if (c->name() == kPartNames[i]) {
        field = c.get();
        break;
      }
    if (!field)
      engine::Log(std::string(kWho) + ": no part \"" + kPartNames[i] + "\" under the pony");
  }
}

// Null has two meanings here: the name is not in kPartNames, or FindParts found no such child.
engine::GameObject* PonyControl::Part(std::string_view name) const {
  for (size_t i = 0; i < kPartNames.size(); ++i)
    if (name == kPartNames[i]) return (this->*kPartFields[i]).get();
  return nullptr;
}

// Spacing 100, and a length of count x 280 + 180 for the row shown, 200 high.
option::LayoutRule PonyControl::RowRule() {
  return [](const option::RowMetrics& m) -> std::optional<option::RowLayout> {
    // The 22 hair options give 22 x 280 + 180 = 6340.
    return option::RowLayout{
        kRowSpacing, static_cast<float>(m.count) * (kOptionSize + kRowSpacing) + kOptionSize,
        kRowHeight};
  };
}

void PonyControl::CreateBtns() {
  // Makes the five lists at once, so that each index below exists. Until this has run btns is
  // empty, which SetBtnType allows for.
  btns.assign(kCategories, {});
  for (int j = 0; j < kCategories; ++j) {
    const Category& cat = Categories()[static_cast<size_t>(j)];
    btns[static_cast<size_t>(j)] =
        option::BuildRow(content.get(), btnTemplate.get(),
                         {.count = kOptionCounts[static_cast<size_t>(j)],
                          .image = option::Numbered(cat.imagePath),
                          .name = option::Numbered(cat.buttonPrefix),
                          .size = option::SizeRule::Fixed(kOptionSize, kOptionSize),
                          .shown = std::to_string(j) == btnType_,
                          // Spacing and length follow the first category, shown at the start.
                          .layout = j == 0 ? RowRule() : nullptr,
                          .onPress = option::Handler(this, &PonyControl::ChangeSpine)},
                         kWho);
  }
}

void PonyControl::SetBtnType(const std::string& value) {
  if (backgroundStage_) {
    // The options are gone; a re-lay would squeeze the background row.
    engine::Log(std::string(kWho) + ": category \"" + value + "\" set after the dressing; ignored");
    return;
  }
  std::optional<int> category = CategoryOf(value);
  if (!category) {
    engine::Log(std::string(kWho) + ": no category \"" + value + "\" (0..4); the tabs stay");
    return;
  }
  // Rebuilt from the number because the rows are matched by text against std::to_string of their
  // index.
  btnType_ = std::to_string(*category);
  if (typeBtns) {
    for (size_t i = 0; i < typeBtns->childCount(); ++i) {
      engine::GameObject* tab = typeBtns->child(i);
      // The children are matched by position, not by name, and each one is set, so the tab
      // highlighted before shrinks and dims again.
      bool on = static_cast<int>(i) == *category;
      float s = on ? kTabScale : 1.0f;
      tab->transform().SetLocalScale({s, s, s});
      if (auto* img = tab->GetComponent<engine::Image>())
        img->SetColor({1, 1, 1, on ? 1 : kTabDimAlpha});
    }
  }
  for (size_t k = 0; k < btns.size(); ++k) option::ShowRow(btns[k], std::to_string(k) == btnType_);
  // Before CreateBtns there is no row to lay out; the stored btnType_ then decides which row
  // CreateBtns shows.
  if (static_cast<size_t>(*category) < btns.size())
    option::Switched(content.get(), btns[static_cast<size_t>(*category)],
                     {.layout = RowRule(), .scrollBack = true}, heart.get());
}

void PonyControl::ChangeBtnType() {
  engine::GameObject* tab = press::Selected();
  if (!tab) {
    engine::Log(std::string(kWho) + ": no pressed tab; press ignored");
    return;
  }
  std::optional<std::string> text = press::OptionText(tab->name());
  if (!text || !CategoryOf(*text)) {
    engine::Log(std::string(kWho) + ": tab \"" + tab->name() +
                "\" names no category 0..4; press ignored");
    return;
  }
  // A press on the tab already shown leaves the scroll position and the heart where they are.
  if (*text == btnType_) return;
  SetBtnType(*text);
  // The heart may still mark a button of the row just hidden.
  option::ParkMarker(heart.get());
}

void PonyControl::ChangeSpine() {
  if (std::optional<option::Pick> p = press::Current(kWho)) ChangeSpine(*p);
}

void PonyControl::ChangeSpine(const option::Pick& p) {
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
  std::optional<int> category = CategoryOf(btnType_);
  // The row the button belongs to (the one shown, unless a surprise presses another).
  for (size_t k = 0; k < kCategories; ++k)
    if (press::Family(p.button->name()) + "_" == Categories()[k].buttonPrefix)
      category = static_cast<int>(k);
  if (!category) {
    engine::Log("wrong btnType");
    return;
  }
  const Category& cat = Categories()[static_cast<size_t>(*category)];
  for (const char* partName : cat.parts) {
    if (!partName) continue;
    engine::GameObject* part = Part(partName);
    auto* anim = part ? part->GetComponent<engine::SkeletonPlayer>() : nullptr;
    skeleton::Skeleton* sk = anim ? anim->skeleton() : nullptr;
    // A part without a skeleton is passed over by itself; the category's other part still gets its
    // skin.
    if (!sk) {
      engine::Log(std::string(kWho) + ": no skeleton on \"" + partName + "\"; skin skipped");
      continue;
    }
    sk->SetSkin(cat.skinPrefix + p.text);
    // Comes after SetSkin so that the slots take their setup attachments from the new skin; the
    // other way round they would be filled from the old one.
    sk->SetSlotsToSetupPose();
  }
}

void PonyControl::NextScene() {
  // A second run would build another background row and restart the camera's waiting time.
  if (backgroundStage_) {
    engine::Log(std::string(kWho) + ": the backgrounds are already shown; NextScene ignored");
    return;
  }
  backgroundStage_ = true;
  // Unscaled, like the reading in PrintSceen that it is compared with, so a changed time scale
  // does not stretch or shorten the wait.
  nextAt_ = gameObject().world().time.unscaledTime;
  if (engine::GameObject* pressed = press::Selected()) pressed->SetActive(false);
  if (printScreenBtn) printScreenBtn->SetActive(true);
  // Parked and moved up to the row's parent before any button is destroyed: as the child of a
  // button it would go too, and ChangeBG still needs it to mark the chosen background.
  option::ParkMarker(heart.get());
  // Out of the buttons about to go.
  if (heart && content) heart->SetParent(content->parent(), true);
  engine::World& world = gameObject().world();
  for (auto& list : btns) {
    for (auto& b : list)
      if (b) world.Destroy(b.get());
    list.clear();
  }
  if (typeBtns) world.Destroy(typeBtns.get());
  typeBtns = nullptr;
  LoadBackgrounds(services());
  CreateBgBtns();
  // The backgrounds start at the row's beginning, wherever the options were scrolled to.
  option::Switched(content.get(), bgBtns_, {.scrollBack = true}, nullptr);
}

void PonyControl::CreateBgBtns() {
  // The number in a button's name is what comes back as the pick's text: "bg_7" leads to
  // SetNowBgType("7").
  bgBtns_ = option::BuildRow(content.get(), btnTemplate.get(),
                             {.count = kBackgrounds,
                              .image = [](int i) { return ThumbPath(i); },
                              .name = option::Numbered(kBackgroundPrefix),
                              .size = option::SizeRule::AtHeight(kBackgroundHeight),
                              .layout = option::CellsAfterSpacing(200),
                              .onPress = option::Handler(this, &PonyControl::ChangeBG)},
                             kWho);
}

void PonyControl::ChangeBG() {
  if (std::optional<option::Pick> p = press::Current(kWho)) ChangeBG(*p);
}

void PonyControl::ChangeBG(const option::Pick& p) {
  if (p.text == nowBgType_) return;
  // Returns nothing; a refusal shows only in nowBgType_ not having become the pick's text, which
  // the next line tests.
  SetNowBgType(p.text);
  if (nowBgType_ != p.text) return;  // refused and logged: no click for nothing
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
}

void PonyControl::SetNowBgType(const std::string& value) {
  std::optional<int> n = Parse(value);
  if (!n) {
    engine::Log(std::string(kWho) + ": no background \"" + value + "\" (0..30); kept");
    return;
  }
  // Stored only once the cross-fade has been accepted. After a refusal the old value stands, so
  // pressing the same button again makes a new attempt instead of counting as already chosen.
  if (CrossFadeTo(*n)) nowBgType_ = value;
}

void PonyControl::PrintSceen() {
  // With next pressed at 12.0, a press at 12.4 is refused and one at 12.7 takes the photo. Before
  // NextScene nextAt_ is minus infinity, so the difference is infinite and the wait never applies.
  if (gameObject().world().time.unscaledTime - nextAt_ < kCameraWait) {
    engine::Log(std::string(kWho) + ": the camera was pressed just after next; no photo");
    return;
  }
  photo::Flash(printScreenDialog.get(), gameObject().GetComponent<PrintScreen>(),
               photo::FormatLook(photo::PonyLook(*this)));
}

}  // namespace game

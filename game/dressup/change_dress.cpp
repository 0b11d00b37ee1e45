#include "game/dressup/change_dress.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/ui/scene_fade.hpp"

namespace game {

ChangeDress::ChangeDress() {
  Define({.who = "ChangeDress",
          .count = kDresses,
          .imagePrefix = "NewImage/Dress/dress",
          .namePrefix = "dressBtn_"},
         RestoreForm::ChangeDress(), RowRule());
}

option::LayoutRule ChangeDress::RowRule() {
  // With a first button 200 wide, the spacing is 77 and the length (77 + 166) x 40 + 166 = 9886.
  return option::Pitched(277, 166, kDresses);
}

const char* ChangeDress::NextSceneName(const engine::PreferenceStore& store) {
  return store.HasKey(look::kIsFairy) ? scenes::kWings : scenes::kShoes;
}

void ChangeDress::Start() {
  NumberedOutfitChooser::Start();
  // Straight from a worn look: its dress goes on through the setter, as a press puts it on.
  if (!KeptFromWornLook(look::kDressId)) return;
  const std::string id = services().prefs->GetString(look::kDressId);
  SetDressId(id);
  const std::optional<int> n = press::ParseNumber(id);
  if (n && *n >= 0 && *n < static_cast<int>(btns.size()))
    option::MoveMarker(heart.get(), btns[static_cast<size_t>(*n)].get());
}

void ChangeDress::SetDressId(std::optional<std::string> id) {
  chosen_ = std::move(id);
  if (!chosen_) return;
  PutOn(dress.get(), "dress" + *chosen_);
  services().prefs->SetString(look::kDressId, *chosen_);
}

void ChangeDress::NextScene() {
  if (leaving_) return;
  const char* next = NextSceneName(*services().prefs);
  engine::World& world = gameObject().world();
  // Straight on, without the door; the next scene still decodes in the background, and a
  // soft veil carries the change so it is no hard cut.
  if (!SceneFade::Change(world, next)) {
    engine::Log(std::string("ChangeDress: scene \"") + next + "\" can't be loaded; staying");
    return;
  }
  leaving_ = true;
  // Nothing else answers a tap while the next scene loads.
  if (engine::GameObject* es = world.Find("EventSystem")) es->SetActive(false);
}

}  // namespace game

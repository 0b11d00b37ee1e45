#include "game/dressup/change_dress.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/shell/scene_fade.hpp"

namespace game {

ChangeDress::ChangeDress() {
  form_ = RestoreForm::ChangeDress();
}

void ChangeDress::OnCloned(const engine::CloneMap& map) {
  OutfitChooser::OnCloned(map);
  engine::Remap(map, btns);
}

option::LayoutRule ChangeDress::RowRule() {
  return option::Pitched(277, 166, kDresses);
}

const char* ChangeDress::NextSceneName(const engine::PreferenceStore& store) {
  return store.HasKey(look::kIsFairy) ? scenes::kWings : scenes::kShoes;
}

void ChangeDress::Start() {
  Restore();
  CreateChangeDressBtns();
}

void ChangeDress::CreateChangeDressBtns() {
  option::RowDesc desc =
      NumberedRow(kDresses, "NewImage/Dress/dress", "dressBtn_", 0, &ChangeDress::ChangeDressType);
  desc.layout = RowRule();
  btns = option::BuildRow(content.get(), btnTemplate.get(), desc, "ChangeDress");
}

void ChangeDress::SetDressId(std::optional<std::string> id) {
  _dressId = std::move(id);
  if (!_dressId) return;
  PutOn(dress.get(), "dress" + *_dressId);
  services().prefs->SetString(look::kDressId, *_dressId);
}

void ChangeDress::ChangeDressType() {
  if (std::optional<option::Pick> p = press::Current("ChangeDress")) ChangeDressType(*p);
}

void ChangeDress::ChangeDressType(const option::Pick& p) {
  PressOption("ChangeDress", 0, kDresses - 1, p, [this](const std::string& id) { SetDressId(id); });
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

#include "game/dressup/change_wing.hpp"

#include "game/base/look_record.hpp"

namespace game {

ChangeWing::ChangeWing() {
  form_ = RestoreForm::ChangeWing();
}

void ChangeWing::OnCloned(const engine::CloneMap& map) {
  OutfitChooser::OnCloned(map);
  engine::Remap(map, btns);
}

option::LayoutRule ChangeWing::RowRule() {
  return [](const option::RowMetrics&) -> std::optional<option::RowLayout> {
    return option::RowLayout{0.0f, kRowWidth, kRowHeight};
  };
}

void ChangeWing::Start() {
  Restore();
  CreateChangeWingBtns();
}

void ChangeWing::CreateChangeWingBtns() {
  option::RowDesc desc =
      NumberedRow(kWings, "NewImage/FairyWing/w_", "wingBtn_", 1, &ChangeWing::ChangeWingType);
  desc.layout = RowRule();
  btns = option::BuildRow(content.get(), btnTemplate.get(), desc, "ChangeWing");
}

void ChangeWing::SetWingId(std::optional<std::string> id) {
  _wingId = std::move(id);
  if (!_wingId) return;
  PutOn(wing.get(), "wing" + *_wingId);
  services().prefs->SetString(look::kWingId, *_wingId);
}

void ChangeWing::ChangeWingType() {
  if (std::optional<option::Pick> p = press::Current("ChangeWing")) ChangeWingType(*p);
}

void ChangeWing::ChangeWingType(const option::Pick& p) {
  PressOption("ChangeWing", 1, kWings, p, [this](const std::string& id) { SetWingId(id); });
}

}  // namespace game

#include "game/dressup/change_shoes.hpp"

#include "game/base/look_record.hpp"

namespace game {

ChangeShoes::ChangeShoes() {
  form_ = RestoreForm::ChangeShoes();
}

void ChangeShoes::OnCloned(const engine::CloneMap& map) {
  OutfitChooser::OnCloned(map);
  engine::Remap(map, btns);
}

option::LayoutRule ChangeShoes::RowRule() {
  return option::Pitched(277, 166, kShoes);
}

void ChangeShoes::Start() {
  Restore();
  CreateChangeShoesBtns();
}

void ChangeShoes::CreateChangeShoesBtns() {
  option::RowDesc desc =
      NumberedRow(kShoes, "NewImage/Shoes/s", "shoesBtn_", 0, &ChangeShoes::ChangeShoesType);
  desc.layout = RowRule();
  btns = option::BuildRow(content.get(), btnTemplate.get(), desc, "ChangeShoes");
}

void ChangeShoes::SetShoesId(std::optional<std::string> id) {
  _shoesId = std::move(id);
  if (!_shoesId) return;
  services().prefs->SetString(look::kShoesId, *_shoesId);
  PutOnShoes(*_shoesId);
}

void ChangeShoes::ChangeShoesType() {
  if (std::optional<option::Pick> p = press::Current("ChangeShoes")) ChangeShoesType(*p);
}

void ChangeShoes::ChangeShoesType(const option::Pick& p) {
  PressOption("ChangeShoes", 0, kShoes - 1, p, [this](const std::string& id) { SetShoesId(id); });
}

}  // namespace game

/*
 * Builds a chooser's row of numbered buttons and turns a press on one into a call of Choose with
 * the option's number. Define has to run before Start, because the row is built from the outfit
 * and layout rule it stores.
 */
#include "game/dressup/numbered_outfit.hpp"

namespace game {

void NumberedOutfitChooser::Define(const NumberedOutfit& outfit, RestoreForm form,
                                   option::LayoutRule rule) {
  outfit_ = outfit;
  form_ = std::move(form);
  rule_ = std::move(rule);
}

void NumberedOutfitChooser::OnCloned(const engine::CloneMap& map) {
  OutfitChooser::OnCloned(map);
  // Without this a clone's refs would still point at the original's buttons.
  engine::Remap(map, btns);
}

void NumberedOutfitChooser::Start() {
  Restore();
  CreateBtns();
}

void NumberedOutfitChooser::CreateBtns() {
  option::RowDesc desc = NumberedRow(outfit_.count, outfit_.imagePrefix, outfit_.namePrefix,
                                     outfit_.first, &NumberedOutfitChooser::Press);
  desc.layout = rule_;
  btns = option::BuildRow(content.get(), btnTemplate.get(), desc, outfit_.who);
}

void NumberedOutfitChooser::Press(const option::Pick& p) {
  // The bounds are the first and last option numbers: first 1 with count 40 gives 1 and 40.
  PressOption(outfit_.who, outfit_.first, outfit_.first + outfit_.count - 1, p,
              [this](const std::string& id) { Choose(id); });
}

void NumberedOutfitChooser::PressSelected() {
  if (std::optional<option::Pick> p = press::Current(outfit_.who)) Press(*p);
}

}  // namespace game

/*
 * Sets up the row of shoe buttons and, on a choice, stores the number and puts the shoes on.
 */
#include "game/dressup/change_shoes.hpp"

#include "game/base/look_record.hpp"

namespace game {

ChangeShoes::ChangeShoes() {
  Define({.who = "ChangeShoes",
          .count = kShoes,
          .imagePrefix = "NewImage/Shoes/s",
          .namePrefix = "shoesBtn_"},
         RestoreForm::ChangeShoes(), RowRule());
}

option::LayoutRule ChangeShoes::RowRule() {
  return option::Pitched(277, 166, kShoes);
}

void ChangeShoes::SetShoesId(std::optional<std::string> id) {
  chosen_ = std::move(id);
  // No id only forgets the choice; the stored number and the worn shoes stay.
  if (!chosen_) return;
  services().prefs->SetString(look::kShoesId, *chosen_);
  PutOnShoes(*chosen_);
}

}  // namespace game

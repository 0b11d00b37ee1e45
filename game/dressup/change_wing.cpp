/*
 * Sets up the wing row, numbered from 1 and fixed in size, and on a choice puts the wings on and
 * stores their number.
 */
#include "game/dressup/change_wing.hpp"

#include "game/base/look_record.hpp"

namespace game {

ChangeWing::ChangeWing() {
  Define({.who = "ChangeWing",
          .count = kWings,
          .first = 1,
          .imagePrefix = "NewImage/FairyWing/w_",
          .namePrefix = "wingBtn_"},
         RestoreForm::ChangeWing(), RowRule());
}

option::LayoutRule ChangeWing::RowRule() {
  return [](const option::RowMetrics&) -> std::optional<option::RowLayout> {
    return option::RowLayout{0.0f, kRowWidth, kRowHeight};
  };
}

void ChangeWing::SetWingId(std::optional<std::string> id) {
  chosen_ = std::move(id);
  // No id leaves the worn wings and the stored number as they are.
  if (!chosen_) return;
  PutOn(wing.get(), "wing" + *chosen_);
  services().prefs->SetString(look::kWingId, *chosen_);
}

}  // namespace game

#pragma once
// The wing scene of the fairy route: a row of 25 wing buttons under the restored princess
// (in the stored dress). Button i shows wing i + 1; a press puts the wings on their own
// skeleton and stores the number ("wingId"). The later scenes show the stored wings only
// while the fairy flag is set.
#include <optional>
#include <string>

#include "game/dressup/numbered_outfit.hpp"

namespace game {

class ChangeWing : public engine::Behaviour<ChangeWing, NumberedOutfitChooser> {
 public:
  static constexpr int kWings = 25;
  // The row's fixed size, whatever the buttons' widths.
  static constexpr float kRowWidth = 6806, kRowHeight = 200;

  ChangeWing();

  // Spacing 0 and the fixed 6806 x 200.
  static option::LayoutRule RowRule();

  void CreateChangeWingBtns() { CreateBtns(); }
  const std::optional<std::string>& wingId() const { return chosen_; }
  // Puts wing number `id` (1 to 25) on and stores it.
  void SetWingId(std::optional<std::string> id);
  void ChangeWingType() { PressSelected(); }
  void ChangeWingType(const option::Pick& p) { Press(p); }

 protected:
  void Choose(const std::string& id) override { SetWingId(id); }
};

}  // namespace game

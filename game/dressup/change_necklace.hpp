#pragma once
// The necklace designer (see ChangeJewel): shapes "Sprites/Diamond/Necklace/" + n on buttons
// "necklace_" + n, a wider row pitch, and w0 taken from the row that is shown.
#include "game/dressup/change_jewel.hpp"

namespace game {

class ChangeNecklace : public engine::Behaviour<ChangeNecklace, ChangeJewel> {
 public:
  static const JewelKind& Kind();
  static const Settings& DefaultSettings();

  ChangeNecklace();

  bool nowNecklaceBtn() const { return ShapeRowShown(); }
  void SetNowNecklaceBtn(bool value) { SetShapeRowShown(value); }
  const std::string& nowNecklaceType() const { return ShapeType(); }
  void SetNowNecklaceType(const std::string& value) { SetShapeType(value); }
  // Press handler of the shape buttons.
  void ChangeNecklaceType() { ChangeShape(); }
  const Buttons& necklaceBtns() const { return shapeBtns_; }
};

}  // namespace game

#pragma once
// The crown designer (see ChangeJewel): shapes "Sprites/Diamond/Crown/" + n on buttons
// "crown_" + n.
#include "game/dressup/change_jewel.hpp"

namespace game {

class ChangeCrown : public engine::Behaviour<ChangeCrown, ChangeJewel> {
 public:
  static const JewelKind& Kind();
  static const Settings& DefaultSettings();

  ChangeCrown();

  bool nowCrownBtn() const { return ShapeRowShown(); }
  void SetNowCrownBtn(bool value) { SetShapeRowShown(value); }
  const std::string& nowCrownType() const { return ShapeType(); }
  void SetNowCrownType(const std::string& value) { SetShapeType(value); }
  // Press handler of the shape buttons.
  void ChangeCrownType() { ChangeShape(); }
  const Buttons& crownBtns() const { return shapeBtns_; }
};

}  // namespace game

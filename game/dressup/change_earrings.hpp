#pragma once
// The earrings designer (see ChangeJewel), on the first earring's image: shapes
// "Sprites/Diamond/Earing/" + n on buttons "earring_" + n. The second earring shows the same
// shape; its gems are placed as children of the first, about 355 units to the right.
#include "game/dressup/change_jewel.hpp"

namespace game {

class ChangeEarrings : public engine::Behaviour<ChangeEarrings, ChangeJewel> {
 public:
  static const JewelKind& Kind();
  static const Settings& DefaultSettings();
  // From the first earring's gem to its twin on the second earring (shapes 4 to 9).
  static constexpr engine::Vec3 kSecondGemOffset{354.62f, 2.5f, 0};

  ChangeEarrings();

  engine::Ref<engine::GameObject> otherEarring;  // the second earring's image

  bool nowEarringBtn() const { return ShapeRowShown(); }
  void SetNowEarringBtn(bool value) { SetShapeRowShown(value); }
  const std::string& nowEarringType() const { return ShapeType(); }
  void SetNowEarringType(const std::string& value) { SetShapeType(value); }
  // Press handler of the shape buttons.
  void ChangeEarringType() { ChangeShape(); }
  const Buttons& earringBtns() const { return shapeBtns_; }

 protected:
  engine::Image* SecondImage() const override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game

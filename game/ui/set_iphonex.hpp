#pragma once
// The long-screen adjustment, when the scene starts: on a screen of the two long phone
// proportions (2688:1242 or 2436:1125, wider than tall) the backgrounds are inset by 75 units
// on both sides, the side pieces `right` and `left` are shown, and `rightUI` / `leftUI` sit 80
// units in from their anchors; on every other screen the insets are 0, the side pieces
// hidden and both elements at their anchors. Positions are set, not offset.
#include <vector>

#include "engine/object.hpp"

namespace game {

class SetIphonex : public engine::Behaviour<SetIphonex> {
 public:
  static constexpr float kInset = 75;
  static constexpr float kShift = 80;

  engine::Ref<engine::GameObject> right, left;
  engine::Ref<engine::GameObject> rightUI, leftUI;
  std::vector<engine::Ref<engine::GameObject>> bg;

  // The adjustment for a screen that is (`longScreen`) or is not long.
  void Apply(bool longScreen);
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
};

}  // namespace game

/*
 * Start tests the screen once and hands the answer to Apply, which writes both the long and the
 * normal layout in full, so it can be called again with either value without shifts adding up.
 */
#include "game/ui/set_iphonex.hpp"

#include "engine/services.hpp"
#include "game/base/screen_shape.hpp"
#include "game/ui/rect_transform_extensions.hpp"

namespace game {

void SetIphonex::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, right, left, rightUI, leftUI, bg);
}

void SetIphonex::Start() {
  Apply(screen::IsLongPhone(services().engine));
}

void SetIphonex::Apply(bool longScreen) {
  const float inset = longScreen ? kInset : 0;
  for (const auto& b : bg) {
    if (!b) continue;
    RectTransformExtensions::SetRight(b->transform(), inset);
    RectTransformExtensions::SetLeft(b->transform(), inset);
  }
  if (right) right->SetActive(longScreen);
  if (left) left->SetActive(longScreen);
  // The signs differ so that both elements move toward the middle; their y is set to 0 as well.
  const float shift = longScreen ? kShift : 0;
  if (rightUI) rightUI->transform().SetAnchoredPosition({-shift, 0});
  if (leftUI) leftUI->transform().SetAnchoredPosition({shift, 0});
}

}  // namespace game

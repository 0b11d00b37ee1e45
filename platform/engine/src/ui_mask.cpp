/*
 * Computes a mask's clip area as the axis-aligned world box around its rect's four corners, so a
 * rotated rect yields its bounding box.
 */
#include "engine/ui_mask.hpp"

#include <algorithm>

namespace engine {

Rect Mask::ClipRect() const {
  Vec2 c[4];
  transform().GetWorldCorners(c);
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine

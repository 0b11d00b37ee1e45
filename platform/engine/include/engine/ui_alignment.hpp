#pragma once
// Where something sits inside a rect: text inside its box, children inside a layout group.
#include "engine/math.hpp"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Fractions of the free space put before the thing: x 0 (left) .. 1 (right), y 0 (top) ..
// 1 (bottom), the way rows and text lines are filled from the top.
inline Vec2 AnchorFractions(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine

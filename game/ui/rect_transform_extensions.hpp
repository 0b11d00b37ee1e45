#pragma once
// Setters of single values of an interface object's rect or position; each keeps the others.
// Left and bottom are offsets from the parent's lower-left edges; right and top are inward
// distances from its upper-right edges, so they are stored with the sign changed.
#include "engine/transform.hpp"

namespace game {

struct RectTransformExtensions {
  static void SetLeft(engine::Transform& rt, float left);
  static void SetRight(engine::Transform& rt, float right);
  static void SetTop(engine::Transform& rt, float top);
  static void SetBottom(engine::Transform& rt, float bottom);
  // World position.
  static void SetPositonX(engine::Transform& rt, float x);
  static void SetPositonY(engine::Transform& rt, float y);
  static void SetPositonZ(engine::Transform& rt, float z);
  static void SetLocalPositonX(engine::Transform& rt, float x);
  static void SetLocalPositonY(engine::Transform& rt, float y);
  static void SetLocalPositonZ(engine::Transform& rt, float z);
  static void SetAnchoredPositonX(engine::Transform& rt, float x);
  static void SetAnchoredPositonY(engine::Transform& rt, float y);
};

}  // namespace game

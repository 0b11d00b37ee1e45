/*
 * Each setter reads the current value, replaces one coordinate and writes the whole back, since
 * the transform is set by whole vectors. The edge setters work on the two offset corners: left and
 * bottom share offsetMin, right and top share offsetMax.
 */
#include "game/ui/rect_transform_extensions.hpp"

namespace game {

using engine::Transform;
using engine::Vec3;

namespace {

// Works on its own copy of p, so the caller's vector is untouched. Axis 0 is x, 1 is y and any
// other value is z.
Vec3 WithAxis(Vec3 p, int axis, float value) {
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
  return p;
}

}  // namespace

void RectTransformExtensions::SetLeft(Transform& rt, float left) {
  rt.SetOffsetMin({left, rt.offsetMin().y});
}
// A right margin of 20 is stored as offsetMax.x = -20, which is 20 units inward from the parent's
// right edge.
void RectTransformExtensions::SetRight(Transform& rt, float right) {
  rt.SetOffsetMax({-right, rt.offsetMax().y});
}
void RectTransformExtensions::SetTop(Transform& rt, float top) {
  rt.SetOffsetMax({rt.offsetMax().x, -top});
}
void RectTransformExtensions::SetBottom(Transform& rt, float bottom) {
  rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

void RectTransformExtensions::SetPositonX(Transform& rt, float x) {
  rt.SetPosition(WithAxis(rt.position(), 0, x));
}
void RectTransformExtensions::SetPositonY(Transform& rt, float y) {
  rt.SetPosition(WithAxis(rt.position(), 1, y));
}
void RectTransformExtensions::SetPositonZ(Transform& rt, float z) {
  rt.SetPosition(WithAxis(rt.position(), 2, z));
}
// Local setters write the position relative to the parent, so the world position they lead to
// depends on where the parent is.
void RectTransformExtensions::SetLocalPositonX(Transform& rt, float x) {
  rt.SetLocalPosition(WithAxis(rt.localPosition(), 0, x));
}
void RectTransformExtensions::SetLocalPositonY(Transform& rt, float y) {
  rt.SetLocalPosition(WithAxis(rt.localPosition(), 1, y));
}
void RectTransformExtensions::SetLocalPositonZ(Transform& rt, float z) {
  rt.SetLocalPosition(WithAxis(rt.localPosition(), 2, z));
}
// The anchored position has just x and y, so the other one is passed along by hand instead of
// through WithAxis.
void RectTransformExtensions::SetAnchoredPositonX(Transform& rt, float x) {
  rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
}
void RectTransformExtensions::SetAnchoredPositonY(Transform& rt, float y) {
  rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
}

}  // namespace game

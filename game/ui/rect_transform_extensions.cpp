#include "game/ui/rect_transform_extensions.hpp"

namespace game {

using engine::Transform;
using engine::Vec2;
using engine::Vec3;

void RectTransformExtensions::SetLeft(Transform& rt, float left) {
  rt.SetOffsetMin({left, rt.offsetMin().y});
}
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
  Vec3 p = rt.position();
  rt.SetPosition({x, p.y, p.z});
}
void RectTransformExtensions::SetPositonY(Transform& rt, float y) {
  Vec3 p = rt.position();
  rt.SetPosition({p.x, y, p.z});
}
void RectTransformExtensions::SetPositonZ(Transform& rt, float z) {
  Vec3 p = rt.position();
  rt.SetPosition({p.x, p.y, z});
}
void RectTransformExtensions::SetLocalPositonX(Transform& rt, float x) {
  Vec3 p = rt.localPosition();
  rt.SetLocalPosition({x, p.y, p.z});
}
void RectTransformExtensions::SetLocalPositonY(Transform& rt, float y) {
  Vec3 p = rt.localPosition();
  rt.SetLocalPosition({p.x, y, p.z});
}
void RectTransformExtensions::SetLocalPositonZ(Transform& rt, float z) {
  Vec3 p = rt.localPosition();
  rt.SetLocalPosition({p.x, p.y, z});
}
void RectTransformExtensions::SetAnchoredPositonX(Transform& rt, float x) {
  rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
}
void RectTransformExtensions::SetAnchoredPositonY(Transform& rt, float y) {
  rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
}

}  // namespace game

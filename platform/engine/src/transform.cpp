/*
 * Works out an object's size and placement from stored local values, walking up the parents on
 * each request instead of caching results. A rect stores its place as an offset from an anchor
 * point and its size as a difference from the anchored part of its parent. Setters invert the
 * matching getters, so the two must change together.
 */
#include "engine/transform.hpp"

#include "engine/object.hpp"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec2 Transform::rectSize() const {
  const Transform* p = parent();
  Vec2 parentSize = (p && p->isRect_) ? p->rectSize() : Vec2{};
  // A parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10 give 200 * 0.5 + 10 = 110.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void Transform::SetSize(Vec2 size) {
  const Transform* p = parent();
  Vec2 parentSize = (p && p->isRect_) ? p->rectSize() : Vec2{};
  sizeDelta_ = size - parentSize * (anchorMax_ - anchorMin_);
}

Rect Transform::localRect() const {
  Vec2 s = rectSize();
  // The pivot is the local origin: a 100 by 40 rect with a central pivot starts at (-50, -20).
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's local space that the anchored position is measured from.
Vec2 Transform::AnchorReference() const {
  const Transform* p = parent();
  if (!p || !p->isRect_) return {};
  Rect pr = p->localRect();
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return Vec2{pr.x, pr.y} + Vec2{pr.w, pr.h} * a;
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return position_;
  Vec2 p = AnchorReference() + anchored_;
  return {p.x, p.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
  // A rect takes x and y from anchored_; from position_ it reads only z.
  if (isRect_) anchored_ = p.xy() - AnchorReference();
  position_ = p;
}

void Transform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  // Keeps the upper corner fixed. With a pivot of 0.5, raising the minimum by 10 shrinks the size
  // by 10 and shifts the pivot point by 5.
  anchored_ = anchored_ + offset * (Vec2{1, 1} - pivot_);
}

void Transform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchored_ = anchored_ + offset * pivot_;
}

void Transform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {};
  anchored_ = {};
}

Affine Transform::LocalToWorld() const {
  // Rotations about x and y fold into the 2D scale (a half turn about y mirrors x).
  constexpr float kDeg = 3.14159265358979f / 180.0f;
  Vec2 s{scale_.x * std::cos(euler_.y * kDeg), scale_.y * std::cos(euler_.x * kDeg)};
  Affine local = Affine::Compose(localPosition().xy(), euler_.z, s);
  const Transform* p = parent();
  // The local transform applies first, then the parent's; swapping the factors would break nested
  // rotation and scale.
  return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  Vec3 lp = localPosition();
  if (!p) return lp;
  Vec2 w = p->LocalToWorld().Apply(lp.xy());
  return {w.x, w.y, lp.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  Vec2 l = p->WorldToLocal().Apply(world.xy());
  // z skips the parent in both directions, so position() returns the z that was set here.
  SetLocalPosition({l.x, l.y, world.z});
}

float Transform::rotationZ() const {
  float z = euler_.z;
  for (const Transform* p = parent(); p; p = p->parent()) z += p->euler_.z;
  return NormalizeDegrees(z);
}

void Transform::SetRotationZ(float degrees) {
  float parentZ = 0;
  for (const Transform* p = parent(); p; p = p->parent()) parentZ += p->euler_.z;
  // With parent angles adding up to 30, asking for 90 stores 60.
  euler_.z = NormalizeDegrees(degrees - parentZ);
}

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate under
// rotated, unevenly scaled parents.
Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (const Transform* p = parent(); p; p = p->parent()) {
    s.x *= p->scale_.x;
    s.y *= p->scale_.y;
    s.z *= p->scale_.z;
  }
  return s;
}

void Transform::GetWorldCorners(Vec2 out[4]) const {
  Rect r = localRect();
  Affine m = LocalToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

}  // namespace engine

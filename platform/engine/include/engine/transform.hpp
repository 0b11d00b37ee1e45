#pragma once
// Where an object sits: local position, rotation (Euler degrees) and scale relative to
// its parent. Interface objects also carry a rect laid out against the parent's rect:
// anchors (fractions of the parent's size), a pivot (fraction of the own size), a size
// delta and an anchored position (pivot relative to the anchor point), all in canvas
// units. For rect objects the local x and y follow from the rect, never the other way.
#include "engine/math.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  // Copies every setting of `other` but keeps this transform's owner.
  void CopyFrom(const Transform& other) {
    GameObject* keep = owner_;
    *this = other;
    owner_ = keep;
  }

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local space.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 e) { euler_ = e; }
  // The z angle as read back: 0 <= angle < 360.
  float localRotationZ() const { return NormalizeDegrees(euler_.z); }
  void SetLocalRotationZ(float degrees) { euler_.z = degrees; }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }

  // World space (canvas units for interface objects and the world camera alike).
  Vec3 position() const;
  void SetPosition(Vec3 p);
  // World z angle, 0 <= angle < 360.
  float rotationZ() const;
  void SetRotationZ(float degrees);
  Vec3 lossyScale() const;
  // Maps local points to world points (includes this object's own rotation and scale).
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

  // Rect (interface objects).
  bool isRect() const { return isRect_; }
  void MakeRect() { isRect_ = true; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchored_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
  void SetAnchoredPosition(Vec2 v) { anchored_ = v; }
  // Size of the own rect: parent size * (anchorMax - anchorMin) + sizeDelta.
  Vec2 rectSize() const;
  // Sets the size along the anchors (sizeDelta minus the anchored part).
  void SetSize(Vec2 size);
  // Own rect in local space: lower-left at -pivot * size.
  Rect localRect() const;
  Vec2 offsetMin() const { return anchored_ - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return anchored_ + sizeDelta_ * (Vec2{1, 1} - pivot_); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Stretches over the whole parent rect.
  void Stretch();
  // World corners of the own rect: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec2 out[4]) const;

 private:
  Vec2 AnchorReference() const;

  GameObject* owner_;
  Vec3 position_;
  Vec3 euler_;
  Vec3 scale_{1, 1, 1};
  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100}, anchored_;
};

}  // namespace engine

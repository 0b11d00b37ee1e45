#include "engine/ui_scroll.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui_canvas.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {
// The wheel's glide: the share of its way left that it covers each second, as an exponent
// (about 95 % after 0.17 s).
constexpr float kWheelRate = 18;
// Closer than this (canvas units) to the edge or to the wheel's end counts as there.
constexpr float kNear = 0.5f;

float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far the content goes when pulled `overStretching` past an edge: less and less the
// further it is pulled, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float f = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
  return f * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

Transform* ScrollRect::ViewRect() const {
  if (GameObject* v = viewport.get()) return &v->transform();
  return &transform();
}

Vec2 ScrollRect::ContentPosition() const {
  GameObject* c = content.get();
  return c ? c->transform().anchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 now = c->transform().anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->transform().SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::UpdateBounds() {
  Transform* view = ViewRect();
  Rect vr = view->localRect();
  viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
  GameObject* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec2 corners[4];
  c->transform().GetWorldCorners(corners);
  Affine toView = view->WorldToLocal();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (Vec2 p : corners) {
    Vec2 l = toView.Apply(p);
    lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
    hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
  }
  // Content smaller than the view counts as view-sized, sitting where its pivot puts it.
  Vec2 pivot = c->transform().pivot();
  Vec2 viewSize = viewBounds_.size();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = At(viewSize, axis) - (At(hi, axis) - At(lo, axis));
    if (excess > 0) {
      At(lo, axis) -= excess * At(pivot, axis);
      At(hi, axis) += excess * (1 - At(pivot, axis));
    }
  }
  contentBounds_ = {lo, hi};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 lo = contentBounds_.min, hi = contentBounds_.max;
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    if (lo.x > viewBounds_.min.x)
      offset.x = viewBounds_.min.x - lo.x;
    else if (hi.x < viewBounds_.max.x)
      offset.x = viewBounds_.max.x - hi.x;
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    if (hi.y < viewBounds_.max.y)
      offset.y = viewBounds_.max.y - hi.y;
    else if (lo.y > viewBounds_.min.y)
      offset.y = viewBounds_.min.y - lo.y;
  }
  return offset;
}

Vec2 ScrollRect::ScreenToViewLocal(Vec2 screen) const {
  return ViewRect()->WorldToLocal().Apply(Canvas::ScreenToCanvas(screen));
}

Vec2 ScrollRect::normalizedPosition() {
  if (GameObject* c = content.get()) RebuildLayout(*c);
  UpdateBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    float past = At(viewBounds_.min, axis) - At(contentBounds_.min, axis);
    if (hidden <= 0.0001f)
      At(out, axis) = past > 0.0001f ? 1.0f : 0.0f;
    else
      At(out, axis) = past / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPositionAxis(position.x, 0);
  SetNormalizedPositionAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
  GameObject* c = content.get();
  if (!c) return;
  RebuildLayout(*c);
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  float wantMin = At(viewBounds_.min, axis) - value * hidden;
  Vec2 pos = ContentPosition();
  float moved = At(pos, axis) + wantMin - At(contentBounds_.min, axis);
  if (std::fabs(moved - At(pos, axis)) > 0.01f) {
    At(pos, axis) = moved;
    c->transform().SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnEnable() {
  dragging_ = false;
  velocity_ = {};
  wheelLeft_ = {};
  prevPosition_ = ContentPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  wheelLeft_ = {};
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content = map.Map(content.get());
  viewport = map.Map(viewport.get());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  (void)data;
  StopMovement();  // a touch stops the glide
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocal_ = ScreenToViewLocal(data.position);
  contentStartPosition_ = ContentPosition();
  dragging_ = true;
  wheelLeft_ = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vec2 local = ScreenToViewLocal(data.position);
  UpdateBounds();
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = CalculateOffset(position - ContentPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  (void)data;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content || dragging_ || scrollSensitivity == 0) return;
  const Vec2 turn = data.scrollDelta;
  // The content moves against the turn: toward the person shows what lies below (content
  // up), to the right what lies to the right (content left). On one axis only, "on" is to
  // the right or toward the person, whichever the wheel turned most.
  Vec2 move{-turn.x, -turn.y};
  if (horizontal && !vertical)
    move = {std::fabs(turn.y) > std::fabs(turn.x) ? turn.y : -turn.x, 0};
  else if (vertical && !horizontal)
    move = {0, std::fabs(turn.x) > std::fabs(turn.y) ? turn.x : -turn.y};
  velocity_ = {};  // the wheel takes over from a glide
  // Turned back: the way still left the other way is dropped, so the new turn counts whole.
  if (move.x * wheelLeft_.x < 0) wheelLeft_.x = 0;
  if (move.y * wheelLeft_.y < 0) wheelLeft_.y = 0;
  wheelLeft_ += move * scrollSensitivity;
  data.Use();
}

bool ScrollRect::WheelStep(float dt) {
  if (wheelLeft_ == Vec2{}) return false;
  if (dragging_) {
    wheelLeft_ = {};
    return false;
  }
  Vec2 step = wheelLeft_ * (1 - std::exp(-dt * kWheelRate));
  const Vec2 outside = CalculateOffset({});
  const Vec2 past = CalculateOffset(step);
  const bool free[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    float& left = At(wheelLeft_, axis);
    float& s = At(step, axis);
    if (std::fabs(left - s) < kNear) s = left;
    left -= s;
    if (!free[axis]) {
      s = left = 0;
    } else if (movementType != MovementType::Unrestricted) {
      if (std::fabs(At(outside, axis)) >= kNear) {
        s = left = 0;  // pulled past an edge: its spring brings it back, not the wheel
      } else if (At(past, axis) != 0) {
        s += At(past, axis);  // an end: the content stops there, the rest of the turn is lost
        left = 0;
      }
    }
  }
  if (step == Vec2{}) return false;
  SetContentPosition(ContentPosition() + step);
  return true;
}

void ScrollRect::LateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  RebuildLayout(*c);
  UpdateBounds();
  float dt = gameObject().world().time.unscaledDeltaTime;
  if (dt > 0) WheelStep(dt);
  Vec2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
      Vec2 position = ContentPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& v = At(velocity_, axis);
        if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
          float now = At(position, axis);
          At(position, axis) = SmoothDamp(now, now + At(offset, axis), v, elasticity, dt);
          if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
          v *= std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1) v = 0;
          At(position, axis) += v * dt;
        } else {
          v = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        Vec2 o = CalculateOffset(position - ContentPosition());
        position += o;
      }
      SetContentPosition(position);
    }
    if (dragging_ && inertia) {
      Vec2 measured = (ContentPosition() - prevPosition_) * (1 / dt);
      float t = std::min(1.0f, dt * 10);
      velocity_ = velocity_ + (measured - velocity_) * t;
    }
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(ContentPosition() == prevPosition_)) {
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = ContentPosition();
    if (!onValueChanged_.empty()) {
      Vec2 n = normalizedPosition();
      auto listeners = onValueChanged_;
      for (const auto& fn : listeners)
        if (fn) fn(n);
    }
  }
}

}  // namespace engine

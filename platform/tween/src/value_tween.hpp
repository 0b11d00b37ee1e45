#pragma once
// A tween of one value (float, 2-vector, 3-vector or colour) through a getter and a setter.
#include <cmath>
#include <type_traits>

#include "animation.hpp"
#include "tween/factories.hpp"
#include "tween/values.hpp"

namespace tween::detail {

inline float Plus(float a, float b) {
  return a + b;
}
inline float Minus(float a, float b) {
  return a - b;
}
inline float Times(float a, float s) {
  return a * s;
}
inline Vec2 Plus(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 Minus(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 Times(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
inline Vec3 Plus(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 Minus(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 Times(Vec3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline Color Plus(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Minus(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Times(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// The turn from `from` to `to` degrees the short way round, in (-180, 180].
inline float ShortestTurn(float from, float to) {
  float turn = std::fmod(to - from, 360.f);
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

enum class ValueMode {
  kTo,        // from the value at the start to `value`
  kBy,        // from the value at the start to that plus `value`
  kBlendBy,   // adds its own change of `value` step by step
  kRotateTo,  // to the angle `value` (degrees) the shortest way
};

template <class T>
class ValueTween final : public Animation {
 public:
  ValueTween(Manager* owner, Getter<T> get, Setter<T> set, T value, float duration, ValueMode mode)
      : Animation(owner),
        get_(std::move(get)),
        set_(std::move(set)),
        value_(value),
        duration_(duration > 0 ? duration : 0),
        mode_(mode) {}

  float CycleDuration() const override { return duration_; }
  void SetEase(Ease ease) override { ease_ = ease; }

 private:
  void Begin() override {
    switch (mode_) {
      case ValueMode::kTo:
        start_ = get_();
        end_ = value_;
        break;
      case ValueMode::kBy:
        start_ = get_();
        end_ = Plus(start_, value_);
        break;
      case ValueMode::kBlendBy:
        applied_ = T{};
        break;
      case ValueMode::kRotateTo:
        if constexpr (std::is_same_v<T, float>) {
          start_ = get_();
          end_ = start_ + ShortestTurn(start_, value_);
        }
        break;
    }
  }

  void ApplyTo(float time) override {
    const bool at_end = time >= duration_;
    const float eased = at_end ? 1.f : Evaluate(ease_, time / duration_);
    if (mode_ == ValueMode::kBlendBy) {
      const T change = at_end ? value_ : Times(value_, eased);
      set_(Plus(get_(), Minus(change, applied_)));
      applied_ = change;
      return;
    }
    set_(at_end ? end_ : Plus(start_, Times(Minus(end_, start_), eased)));
  }

  void RewindValues() override {
    if (mode_ == ValueMode::kBlendBy) {
      set_(Minus(get_(), applied_));
      applied_ = T{};
      return;
    }
    set_(start_);
  }

  Getter<T> get_;
  Setter<T> set_;
  T value_;
  float duration_;
  ValueMode mode_;
  Ease ease_ = kDefaultEase;
  T start_{};
  T end_{};
  T applied_{};  // blendable: the change written so far in this cycle
};

}  // namespace tween::detail

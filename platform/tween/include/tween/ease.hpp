#pragma once
// Easing curves: pure functions from progress t in [0, 1] to eased progress, with f(0) = 0 and
// f(1) = 1. Back and elastic curves overshoot in between (values outside [0, 1]).
#include <span>
#include <string_view>

namespace tween {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInQuint,
  kOutQuint,
  kInOutQuint,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::kOutQuad;

using EaseFunction = float (*)(float t);

struct EaseEntry {
  Ease ease;
  std::string_view name;  // "OutQuad" etc., for logs and tests
  EaseFunction function;
};

// Every ease, in enum order. Entry i holds Ease(i).
std::span<const EaseEntry> AllEases();

// The curve of `ease`; t is clamped to [0, 1] first, so the ends are exact.
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);

}  // namespace tween

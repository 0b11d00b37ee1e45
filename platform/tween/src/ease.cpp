/*
 * Maps the progress of a tween to eased progress. Evaluate answers progress at or beyond the ends
 * itself, then finds the curve through Entry and calls it, so through that path the curve
 * functions see just values strictly between 0 and 1. The curves keep no state and sit in one
 * constant table, which AllEases also hands out as a span. The table is indexed by enum value, and
 * a compile-time check ties the two orders together.
 */
#include "tween/ease.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
// About 2.595. InOutBack uses this larger factor in both of its halves, in place of kBack.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) {
  return t;
}

float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return -(std::cos(kPi * t) - 1) / 2;
}

// In-out of a power curve: the in curve squeezed into each half.
float InOutPower(float t, float power) {
  // With power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both
  // halves meet at 0.5.
  return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(-2 * t + 2, power) / 2;
}

float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
  return InOutPower(t, 2);
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return 1 - std::pow(1 - t, 3.f);
}
float InOutCubic(float t) {
  return InOutPower(t, 3);
}
float InQuart(float t) {
  return t * t * t * t;
}
float OutQuart(float t) {
  return 1 - std::pow(1 - t, 4.f);
}
float InOutQuart(float t) {
  return InOutPower(t, 4);
}
float InQuint(float t) {
  return t * t * t * t * t;
}
float OutQuint(float t) {
  return 1 - std::pow(1 - t, 5.f);
}
float InOutQuint(float t) {
  return InOutPower(t, 5);
}

// The exponential curves never reach their ends on their own; the ends are pinned.
float InExpo(float t) {
  // Unpinned, 0 would give 2^-10, about 0.001. The upper end needs no pin, since 2^0 is 1.
  return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
float OutExpo(float t) {
  return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}
float InOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
}

float InCirc(float t) {
  // Needs t within -1 to 1; beyond that the root is taken of a negative number and the result is
  // NaN.
  return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                  : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t) {
  // Negative until t reaches kBack / (kBack + 1), about 0.63, so users of the result must accept
  // values outside 0 to 1.
  return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float InElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // As t nears 1 the sine's argument nears -0.75 * 2 * pi / 3 = -pi / 2, so the product nears 1
  // and meets the pinned end without a jump.
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}
float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.5 the argument is -1.125 * 2 * pi / 4.5 = -pi / 2, so s is -1 and both formulas below
  // give 0.5.
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

// Four parabolas that meet at height 1. n is d squared, so the first arc reaches 1 at t = 1 / d.
// The later arcs dip to 0.75, 0.9375 and 0.984375, and the last one ends at 0.015625 + 0.984375 =
// 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

constexpr std::array kEases = {
    EaseEntry{Ease::kLinear, "Linear", Linear},
    EaseEntry{Ease::kInSine, "InSine", InSine},
    EaseEntry{Ease::kOutSine, "OutSine", OutSine},
    EaseEntry{Ease::kInOutSine, "InOutSine", InOutSine},
    EaseEntry{Ease::kInQuad, "InQuad", InQuad},
    EaseEntry{Ease::kOutQuad, "OutQuad", OutQuad},
    EaseEntry{Ease::kInOutQuad, "InOutQuad", InOutQuad},
    EaseEntry{Ease::kInCubic, "InCubic", InCubic},
    EaseEntry{Ease::kOutCubic, "OutCubic", OutCubic},
    EaseEntry{Ease::kInOutCubic, "InOutCubic", InOutCubic},
    EaseEntry{Ease::kInQuart, "InQuart", InQuart},
    EaseEntry{Ease::kOutQuart, "OutQuart", OutQuart},
    EaseEntry{Ease::kInOutQuart, "InOutQuart", InOutQuart},
    EaseEntry{Ease::kInQuint, "InQuint", InQuint},
    EaseEntry{Ease::kOutQuint, "OutQuint", OutQuint},
    EaseEntry{Ease::kInOutQuint, "InOutQuint", InOutQuint},
    EaseEntry{Ease::kInExpo, "InExpo", InExpo},
    EaseEntry{Ease::kOutExpo, "OutExpo", OutExpo},
    EaseEntry{Ease::kInOutExpo, "InOutExpo", InOutExpo},
    EaseEntry{Ease::kInCirc, "InCirc", InCirc},
    EaseEntry{Ease::kOutCirc, "OutCirc", OutCirc},
    EaseEntry{Ease::kInOutCirc, "InOutCirc", InOutCirc},
    EaseEntry{Ease::kInBack, "InBack", InBack},
    EaseEntry{Ease::kOutBack, "OutBack", OutBack},
    EaseEntry{Ease::kInOutBack, "InOutBack", InOutBack},
    EaseEntry{Ease::kInElastic, "InElastic", InElastic},
    EaseEntry{Ease::kOutElastic, "OutElastic", OutElastic},
    EaseEntry{Ease::kInOutElastic, "InOutElastic", InOutElastic},
    EaseEntry{Ease::kInBounce, "InBounce", InBounce},
    EaseEntry{Ease::kOutBounce, "OutBounce", OutBounce},
    EaseEntry{Ease::kInOutBounce, "InOutBounce", InOutBounce},
};

// The table is indexed by the enum; keep both in the same order.
constexpr bool TableMatchesEnum() {
  for (std::size_t i = 0; i < kEases.size(); ++i) {
    if (static_cast<std::size_t>(kEases[i].ease) != i) return false;
  }
  // Catches rows missing from the end of the table, which the loop can't see. It names the last
  // curve, so it must change when one is added after that.
  return kEases.back().ease == Ease::kInOutBounce;
}
static_assert(TableMatchesEnum());

const EaseEntry& Entry(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  // A value cast from outside the enum gets the default ease instead of reading past the table. A
  // negative one becomes a huge index and fails the same test.
  return index < kEases.size() ? kEases[index] : kEases[static_cast<std::size_t>(kDefaultEase)];
}

}  // namespace

std::span<const EaseEntry> AllEases() {
  return kEases;
}

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN included
  if (t >= 1) return 1;
  return Entry(ease).function(t);
}

std::string_view EaseName(Ease ease) {
  return Entry(ease).name;
}

}  // namespace tween

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tween/ease.hpp"

namespace {

using tween::Ease;
using tween::EaseEntry;

}  // namespace

namespace tween {
// Readable, stable test names (the default prints the entry's raw bytes).
void PrintTo(const EaseEntry& e, std::ostream* out) {
  *out << e.name;
}
}  // namespace tween

namespace {

std::string EaseCaseName(const ::testing::TestParamInfo<EaseEntry>& info) {
  return std::string(info.param.name);
}

class EveryEase : public ::testing::TestWithParam<EaseEntry> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
  const EaseEntry& entry = GetParam();
  // The raw curve itself, not only the clamped Evaluate, must meet its ends.
  EXPECT_NEAR(entry.function(0), 0, 1e-5f);
  EXPECT_NEAR(entry.function(1), 1, 1e-5f);
  EXPECT_EQ(tween::Evaluate(entry.ease, 0), 0);
  EXPECT_EQ(tween::Evaluate(entry.ease, 1), 1);
  EXPECT_EQ(tween::Evaluate(entry.ease, -0.5f), 0);
  EXPECT_EQ(tween::Evaluate(entry.ease, 2), 1);
}

TEST_P(EveryEase, IsContinuous) {
  // No jumps: a piece of a curve joined at the wrong height shows up as a big step.
  const EaseEntry& entry = GetParam();
  constexpr int kSteps = 1000;
  float previous = entry.function(0);
  for (int i = 1; i <= kSteps; ++i) {
    const float value = entry.function(static_cast<float>(i) / kSteps);
    EXPECT_LT(std::abs(value - previous), 0.05f) << "at step " << i;
    previous = value;
  }
}

INSTANTIATE_TEST_SUITE_P(TweenEaseTable, EveryEase,
                         ::testing::ValuesIn(tween::AllEases().begin(), tween::AllEases().end()),
                         EaseCaseName);

TEST(TweenEaseTable, HoldsEveryEaseOnceInEnumOrder) {
  const auto eases = tween::AllEases();
  ASSERT_EQ(eases.size(), 31u);  // linear and ten families of in, out and in-out
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < eases.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(eases[i].ease), i);
    EXPECT_EQ(tween::EaseName(eases[i].ease), eases[i].name);
    names.insert(eases[i].name);
  }
  EXPECT_EQ(names.size(), eases.size());
}

// Each family: out is in played backwards, and in-out is point-symmetric about (0.5, 0.5).
// Where in-out is made of the family's own in and out (all but back and elastic, whose in-out
// curves have constants of their own), it is in over the first half and out over the second.
// A wrong sign or a mixed-up formula breaks one of these.
TEST(TweenEaseFamilies, OutMirrorsInAndInOutJoinsThem) {
  const auto eases = tween::AllEases();
  for (std::size_t in = 1; in + 2 < eases.size(); in += 3) {
    const EaseEntry& e_in = eases[in];
    const EaseEntry& e_out = eases[in + 1];
    const EaseEntry& e_in_out = eases[in + 2];
    SCOPED_TRACE(std::string(e_in.name));
    const bool joined = e_in.ease != Ease::kInBack && e_in.ease != Ease::kInElastic;
    for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
      EXPECT_NEAR(e_out.function(t), 1 - e_in.function(1 - t), 2e-4f) << "t=" << t;
      EXPECT_NEAR(e_in_out.function(t), 1 - e_in_out.function(1 - t), 2e-4f) << "t=" << t;
      if (joined) {
        const float expected =
            t < 0.5f ? e_in.function(2 * t) / 2 : 0.5f + e_out.function(2 * t - 1) / 2;
        EXPECT_NEAR(e_in_out.function(t), expected, 2e-3f) << "t=" << t;
      }
    }
    EXPECT_NEAR(e_in_out.function(0.5f), 0.5f, 1e-3f);
  }
}

TEST(TweenEaseShapes, KnownValues) {
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::kLinear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::kInQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::kOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::kInCubic, 0.5f), 0.125f);
  EXPECT_NEAR(tween::Evaluate(Ease::kOutSine, 0.5f), 0.70710677f, 1e-6f);
  EXPECT_NEAR(tween::Evaluate(Ease::kOutBounce, 1 / 2.75f), 1.0f, 1e-5f);  // first bounce lands
  EXPECT_EQ(tween::kDefaultEase, Ease::kOutQuad);
}

TEST(TweenEaseShapes, BackAndElasticOvershootBounceDoesNot) {
  float back_min = 0, back_max = 0, elastic_max = 0, bounce_min = 1, bounce_max = 0;
  for (int i = 0; i <= 200; ++i) {
    const float t = i / 200.f;
    back_min = std::min(back_min, tween::Evaluate(Ease::kInBack, t));
    back_max = std::max(back_max, tween::Evaluate(Ease::kOutBack, t));
    elastic_max = std::max(elastic_max, tween::Evaluate(Ease::kOutElastic, t));
    bounce_min = std::min(bounce_min, tween::Evaluate(Ease::kOutBounce, t));
    bounce_max = std::max(bounce_max, tween::Evaluate(Ease::kOutBounce, t));
  }
  EXPECT_NEAR(back_min, -0.1f, 0.01f);  // the usual 10 % back swing
  EXPECT_NEAR(back_max, 1.1f, 0.01f);
  EXPECT_GT(elastic_max, 1.2f);
  EXPECT_GE(bounce_min, 0.f);
  EXPECT_LE(bounce_max, 1.f + 1e-6f);
}

TEST(TweenEaseShapes, OutOfRangeEnumFallsBackToDefault) {
  const auto bogus = static_cast<Ease>(1000);
  EXPECT_FLOAT_EQ(tween::Evaluate(bogus, 0.5f), tween::Evaluate(tween::kDefaultEase, 0.5f));
}

}  // namespace

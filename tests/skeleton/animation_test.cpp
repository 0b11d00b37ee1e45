// Timelines and curves: values at sample times.
#include "skeleton/animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LoadDressup;

// Independent reference: Newton's method in double on the same cubic.
double BezierReference(double x1, double y1, double x2, double y2, double x) {
  auto cubic = [](double s, double p1, double p2) {
    return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
  };
  auto slope = [](double s, double p1, double p2) {
    return 3 * (1 - s) * (1 - s) * p1 + 6 * (1 - s) * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  double s = x;
  for (int i = 0; i < 50; ++i) {
    double d = slope(s, x1, x2);
    if (std::fabs(d) < 1e-12) break;
    s -= (cubic(s, x1, x2) - x) / d;
    s = std::clamp(s, 0.0, 1.0);
  }
  return cubic(s, y1, y2);
}

TEST(SkeletonCurve, ValuesAtSampleFractions) {
  Curve linear;
  Curve stepped{CurveType::kStepped};
  Curve easeInOut{CurveType::kBezier, 0.42f, 0, 0.58f, 1};
  Curve easeIn{CurveType::kBezier, 0.42f, 0, 1, 1};
  Curve straight{CurveType::kBezier, 1 / 3.f, 1 / 3.f, 2 / 3.f, 2 / 3.f};
  Curve overshoot{CurveType::kBezier, 0.3f, 1.6f, 0.7f, 1.2f};
  for (float f : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
    EXPECT_FLOAT_EQ(linear.Apply(f), f);
    EXPECT_FLOAT_EQ(stepped.Apply(f), f < 1 ? 0 : 1) << f;
    EXPECT_NEAR(straight.Apply(f), f, 1e-5);
    EXPECT_NEAR(easeInOut.Apply(f), BezierReference(0.42, 0, 0.58, 1, f), 1e-5) << f;
    EXPECT_NEAR(easeIn.Apply(f), BezierReference(0.42, 0, 1, 1, f), 1e-5) << f;
    EXPECT_NEAR(overshoot.Apply(f), BezierReference(0.3, 1.6, 0.7, 1.2, f), 1e-5) << f;
  }
  EXPECT_NEAR(easeInOut.Apply(0.5f), 0.5f, 1e-5);  // symmetric
  EXPECT_LT(easeIn.Apply(0.5f), 0.35f);            // slow start
  EXPECT_GT(overshoot.Apply(0.5f), 1.0f);          // y may leave 0..1
}

class SkeletonPlayerTest : public ::testing::Test {
 protected:
  void Pose(const char* name, double time, bool loop = false, double last = -1) {
    const Animation* a = data->FindAnimation(name);
    ASSERT_TRUE(a);
    skeleton.SetBonesToSetupPose();
    a->Apply(skeleton, last, time, loop);
  }
  std::shared_ptr<const SkeletonData> data = LoadDressup();
  Skeleton skeleton{data};
};

TEST_F(SkeletonPlayerTest, SteppedLinearAndBezierKeysAtSampleTimes) {
  // head setup rotation 90; keys 0 (stepped), 10 at 1 s (linear), 20 at 2 s (bezier), 40 at 3 s.
  struct Case {
    double time;
    float rotation;
  } cases[] = {
      {0, 90},
      {0.5, 90},  // stepped holds the first key
      {0.999, 90},
      {1, 100},
      {1.25, 102.5f},
      {1.5, 105},  // linear
      {2, 110},
      {2.5, 120},  // ease in-out half way
      {2.25, static_cast<float>(110 + 20 * BezierReference(0.42, 0, 0.58, 1, 0.25))},
      {3, 130},
      {7, 130},  // after the last key
  };
  Bone* head = skeleton.FindBone("head");
  for (const Case& c : cases) {
    Pose("curves", c.time);
    EXPECT_NEAR(head->rotation, c.rotation, 1e-3) << "at " << c.time;
  }
}

TEST_F(SkeletonPlayerTest, TranslateAddsToSetupAndScaleMultiplies) {
  Bone* body = skeleton.FindBone("body");
  Pose("curves", 1);
  EXPECT_FLOAT_EQ(body->x, 5);
  EXPECT_FLOAT_EQ(body->y, 290);
  // The single scale key at 1 s holds before and after it.
  EXPECT_FLOAT_EQ(body->scaleX, 2);
  EXPECT_FLOAT_EQ(body->scaleY, 3);
  Pose("curves", 0);
  EXPECT_FLOAT_EQ(body->scaleX, 2);
  EXPECT_FLOAT_EQ(body->y, 300);
}

TEST_F(SkeletonPlayerTest, LoopedTimeWraps) {
  Bone* body = skeleton.FindBone("body");
  Pose("loop1", 2.25, true);
  EXPECT_NEAR(body->y, 302.5f, 1e-3);
  Pose("loop1", 2.25, false);  // a single play holds its end
  EXPECT_NEAR(body->y, 310, 1e-3);
}

TEST_F(SkeletonPlayerTest, ColourTimelineInterpolates) {
  Pose("attach", 1);
  EXPECT_EQ(skeleton.FindSlot("front")->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(SkeletonPlayerTest, AttachmentKeysActOnlyWhenPassed) {
  AnimationState state(data);
  ASSERT_TRUE(state.SetAnimation(0, "attach", true));
  Slot* hat = skeleton.FindSlot("hat");
  auto step = [&](float dt) {
    state.Update(dt);
    state.Apply(skeleton);
  };
  step(0);  // playback starts: the key in force at 0 puts the hat on
  ASSERT_TRUE(hat->attachment);
  EXPECT_EQ(hat->attachment->path(), "hat");
  step(1.0f);
  EXPECT_TRUE(hat->attachment);
  step(0.6f);  // 1.6 s: the null key at 1.5 s was passed
  EXPECT_EQ(hat->attachment, nullptr);

  // Game code may change the slot between keys; the animation leaves it alone.
  ASSERT_TRUE(skeleton.SetAttachment("hat", "hat"));
  step(0.2f);
  EXPECT_TRUE(hat->attachment);
  hat->attachment = nullptr;
  // 2.1 s: wrapped into the next cycle and passed the key at 0 again. Names resolve through
  // the current skin first.
  ASSERT_TRUE(skeleton.SetSkin("dress1"));
  step(0.3f);
  ASSERT_TRUE(hat->attachment);
  EXPECT_EQ(hat->attachment->path(), "hatX");
  // A long frame spanning whole cycles ends on the latest key passed (the null at 1.5 s).
  step(5.5f);  // 7.6 s = 1.6 s into the fourth cycle
  EXPECT_EQ(hat->attachment, nullptr);
}

TEST_F(SkeletonPlayerTest, StatePosesBonesFromSetupEachApply) {
  AnimationState state(data);
  Bone* head = skeleton.FindBone("head");
  head->x = 42;  // an animation that does not key x shows the setup x
  ASSERT_TRUE(state.SetAnimation(0, "curves", false));
  state.Update(1.5f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(head->x, 0);
  EXPECT_NEAR(head->rotation, 105, 1e-3);

  // With nothing playing, Apply leaves the pose alone.
  state.ClearTracks();
  state.Update(0);
  head->rotation = 7;
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(head->rotation, 7);
}

}  // namespace
}  // namespace skeleton

// Single tweens: start values, eases, relative and blendable changes, rotation, loops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_support.hpp"

namespace {

using tween::Color;
using tween::Ease;
using tween::Vec2;
using tween::Vec3;
using tween_test::TweenTest;

using TweenSingle = TweenTest;

// Two quarter-second steps use up the 0.5 s delay exactly, so the second one reads the start
// value, 6, but has no time left to move it. Half a second later x is halfway from 6 to 10, which
// is 8. A start read at creation (0) or at the first Update (4) would give 5 or 7.
TEST_F(TweenSingle, StartsOnNextUpdateAndReadsStartAfterDelay) {
  float x = 0;
  tween::Tween t = LinearTo(x, 10, 1).SetDelay(0.5f);
  x = 4;  // nothing ran yet, and nothing was read yet
  EXPECT_TRUE(t.IsActive());
  manager.Update(0.25f);
  EXPECT_EQ(x, 4);  // still waiting
  x = 6;            // the start value is whatever holds when the delay ends
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(x, 6);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 8);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FALSE(t.IsActive());
}

// No SetEase here: out-quad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way, where linear would
// give 50.
TEST_F(TweenSingle, DefaultEaseIsOutQuad) {
  float x = 0;
  tween::To(manager, Get(x), Set(x), 100.f, 1.f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 75);
}

TEST_F(TweenSingle, EaseShapesTheWay) {
  float x = 0;
  tween::To(manager, Get(x), Set(x), 100.f, 2.f).SetEase(Ease::kInCubic);
  // One second of two is t = 0.5, and 0.5 cubed is 0.125 of the 100.
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 12.5f);
}

TEST_F(TweenSingle, ZeroDurationJumpsToTheEndAtTheFirstUpdate) {
  float x = 1;
  tween::To(manager, Get(x), Set(x), 5.f, 0.f).OnComplete(Note("complete"));
  // Creating the tween writes nothing, even with no duration; the end value and the callback wait
  // for an Update, and a step of 0 is enough.
  EXPECT_EQ(x, 1);
  manager.Update(0);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenSingle, NegativeOrNanTimeCountsAsZero) {
  float x = 0;
  LinearTo(x, 10, 1);
  // Neither step may leave a trace in the elapsed time: a counted -5 would hold the tween back,
  // and a NaN would spread to every later sum. The normal half second afterwards must land on
  // exactly half way.
  manager.Update(-5);
  manager.Update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(x, 0);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
}

// The change is added to the 10 found when the delay ends, not to the 3 at creation. After 1.5 s
// the delay has taken 1 s, leaving half of the change: 10 + 2 = 12.
TEST_F(TweenSingle, ByChangesTheValueReadAtTheStart) {
  float x = 3;
  tween::By(manager, Get(x), Set(x), 4.f, 1.f).SetEase(Ease::kLinear).SetDelay(1);
  x = 10;
  manager.Update(1.5f);
  EXPECT_FLOAT_EQ(x, 12);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 14);
}

// Each tween adds only its own progress since its last step, so they can share a value. At 0.5 s
// the first has given half of 10 and the second a quarter of 20.
TEST_F(TweenSingle, BlendableTweensOnOneValueAddUp) {
  float x = 0;
  LinearBlend(x, 10, 1);
  LinearBlend(x, 20, 2);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 5 + 5);
  x += 100;  // another writer's change is kept, not overwritten
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 100 + 10 + 10);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 130);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

// To ends at the given value and By ends at start plus change, component by component: pos.y goes
// from 2 to -8 and is -3 half way, while scale.z goes from 1 to 1 - 1 = 0. The lambdas hold
// references to the locals, which must outlive every Update that runs these tweens.
TEST_F(TweenSingle, VectorAndColourValues) {
  Vec2 pos{1, 2};
  Vec3 scale{1, 1, 1};
  Color color{1, 1, 1, 1};
  tween::To(
      manager, [&] { return pos; }, [&](const Vec2& v) { pos = v; }, Vec2{11, -8}, 1.f)
      .SetEase(Ease::kLinear);
  tween::By(
      manager, [&] { return scale; }, [&](const Vec3& v) { scale = v; }, Vec3{1, 2, -1}, 1.f)
      .SetEase(Ease::kLinear);
  tween::To(
      manager, [&] { return color; }, [&](const Color& c) { color = c; }, Color{1, 0, 0.5f, 0}, 1.f)
      .SetEase(Ease::kLinear);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(pos.x, 6);
  EXPECT_FLOAT_EQ(pos.y, -3);
  EXPECT_FLOAT_EQ(scale.x, 1.5f);
  EXPECT_FLOAT_EQ(scale.y, 2);
  EXPECT_FLOAT_EQ(scale.z, 0.5f);
  EXPECT_FLOAT_EQ(color.r, 1);
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  EXPECT_FLOAT_EQ(color.b, 0.75f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(color.a, 0);
  EXPECT_FLOAT_EQ(scale.z, 0);
}

// Both tweens write the whole vector, so each must keep what the other has put on its axis.
TEST_F(TweenSingle, BlendableVectorsAddUp) {
  Vec2 pos{0, 0};
  auto get = [&] { return pos; };
  auto set = [&](const Vec2& v) { pos = v; };
  tween::BlendBy(manager, get, set, Vec2{10, 0}, 1.f).SetEase(Ease::kLinear);
  tween::BlendBy(manager, get, set, Vec2{0, 10}, 1.f).SetEase(Ease::kLinear);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(pos.x, 5);  // both together: diagonal
  EXPECT_FLOAT_EQ(pos.y, 5);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(pos.x, 10);
  EXPECT_FLOAT_EQ(pos.y, 10);
}

// Angles are in degrees. The turn is signed, and from + turn must equal to, give or take whole
// turns.
struct RotationCase {
  float from;
  float to;
  float turn;  // the way the tween must go
};

// Test names may hold only letters, digits and underscores, so a minus sign is spelled out: -170
// to 170 becomes minus170_to_170. Fractions are cut off, so cases that differ only in those would
// get the same name.
std::string RotationName(const ::testing::TestParamInfo<RotationCase>& param) {
  auto name = [](float v) {
    const int i = static_cast<int>(v);
    return i < 0 ? "minus" + std::to_string(-i) : std::to_string(i);
  };
  return name(param.param.from) + "_to_" + name(param.param.to);
}

// Readable, stable test names (the default prints the case's raw bytes).
void PrintTo(const RotationCase& c, std::ostream* out) {
  *out << c.from << " to " << c.to << " turns " << c.turn;
}

// TweenTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ShortestRotation : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(ShortestRotation, GoesTheShortWay) {
  const RotationCase c = GetParam();
  float angle = c.from;
  tween::RotateTo(manager, Get(angle), Set(angle), c.to, 1.f).SetEase(Ease::kLinear);
  manager.Update(0.5f);
  // The angle isn't wrapped on the way: from 350 to 10 it passes 360 here and ends at 370.
  EXPECT_NEAR(angle, c.from + c.turn / 2, 1e-4f);
  manager.Update(0.5f);
  EXPECT_NEAR(angle, c.from + c.turn, 1e-4f);
  // The end is the target, up to whole turns.
  EXPECT_NEAR(std::remainder(angle - c.to, 360.f), 0, 1e-4f);
}

// Whole turns drop out of the difference: 720 to 10 is -710, which is the same as +10, and 0 to
// 360 doesn't move at all.
INSTANTIATE_TEST_SUITE_P(TweenRotation, ShortestRotation,
                         ::testing::Values(RotationCase{350, 10, 20}, RotationCase{10, 350, -20},
                                           RotationCase{359, 1, 2}, RotationCase{1, 359, -2},
                                           RotationCase{340, 360, 20}, RotationCase{0, 360, 0},
                                           RotationCase{720, 10, 10}, RotationCase{45, -45, -90},
                                           RotationCase{-170, 170, -20},
                                           // a half turn either way goes positive
                                           RotationCase{0, 180, 180}, RotationCase{180, 0, 180},
                                           RotationCase{90, 270, 180}),
                         RotationName);

// Unlike RotateTo, the amount isn't cut down to the shortest way, which would make 720 no turn at
// all. A quarter of it is 180, so 10 becomes 190.
TEST_F(TweenSingle, RotateByTurnsTheWholeAmount) {
  float angle = 10;
  tween::RotateBy(manager, Get(angle), Set(angle), 720, 1.f).SetEase(Ease::kLinear);
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(angle, 190);
  manager.Update(0.75f);
  EXPECT_FLOAT_EQ(angle, 730);
}

// The loop count is the total number of plays, so three one-second cycles end at 3 s. The last one
// stays at its end value instead of going back to 0, and only then does the completion callback
// run.
TEST_F(TweenSingle, LoopsRestartEachCycleAndCompleteOnce) {
  float x = 0;
  int updates = 0;
  tween::Tween t =
      LinearTo(x, 10, 1).SetLoops(3).OnComplete(Note("complete")).OnUpdate([&] { ++updates; });
  manager.Update(1.25f);  // one whole cycle and a quarter of the next: the time goes on
  EXPECT_FLOAT_EQ(x, 2.5f);
  manager.Update(1.25f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_TRUE(events.empty());
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_GE(updates, 3);
}

TEST_F(TweenSingle, OneLargeStepRunsEveryLoop) {
  float x = 0;
  LinearTo(x, 10, 1).SetLoops(4).OnComplete(Note("complete"));
  // Four seconds finish the tween; the other 96 must neither start a fifth cycle nor complete it
  // again.
  manager.Update(100);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenSingle, EndlessLoopsNeverComplete) {
  float x = 0;
  tween::Tween t = LinearTo(x, 10, 1).SetLoops(-1).OnComplete(Note("complete"));
  Run(401, 0.25f);  // 100.25 s
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_TRUE(t.IsActive());
  // A million seconds is a whole number of one-second cycles, so the tween must still be a quarter
  // into its cycle, at 2.5.
  manager.Update(1e6f);  // a long stall drops whole cycles but stays in step
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_TRUE(events.empty());
  // Kill(true) moves to the end value and runs the completion callback, which an endless tween
  // doesn't reach by itself.
  t.Kill(true);  // completes the cycle in progress
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

// A cycle without length uses up no time, so repeating until the step is spent would never finish.
// The bounds allow one or two notifications for each of the two updates.
TEST_F(TweenSingle, EndlessLoopOfZeroLengthRunsOncePerUpdate) {
  float x = 0;
  int updates = 0;
  tween::To(manager, Get(x), Set(x), 1.f, 0.f).SetLoops(-1).OnUpdate([&] { ++updates; });
  manager.Update(1);
  manager.Update(1);
  EXPECT_LE(updates, 4);  // the end and the restart, once per frame
  EXPECT_GE(updates, 2);
}

// With a finite count the loops can all run within one step, even a step of 0. A restart notifies
// OnUpdate too, and the fifth end has no restart after it, which makes nine.
TEST_F(TweenSingle, FiniteLoopsOfZeroLengthAllRunAtOnce) {
  float x = 0;
  int updates = 0;
  tween::To(manager, Get(x), Set(x), 1.f, 0.f)
      .SetLoops(5)
      .OnUpdate([&] { ++updates; })
      .OnComplete(Note("complete"));
  manager.Update(0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(updates, 5 + 4);  // five ends, four restarts
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenSingle, RestartLoopsOfRelativeTweensGoBackEachCycle) {
  // Restart replays the same motion: a relative tween does not creep on by its change per loop.
  float blended = 0;
  float plain = 0;
  LinearBlend(blended, 10, 1).SetLoops(3);
  tween::By(manager, Get(plain), Set(plain), 10.f, 1.f).SetEase(Ease::kLinear).SetLoops(3);
  // Half way through the second cycle; a tween that kept its earlier change would be at 15.
  manager.Update(1.5f);
  EXPECT_FLOAT_EQ(blended, 5);
  EXPECT_FLOAT_EQ(plain, 5);
  // 3.5 s in all is past the third cycle: the end is one change from the start, 10 and not 30.
  manager.Update(2);
  EXPECT_FLOAT_EQ(blended, 10);
  EXPECT_FLOAT_EQ(plain, 10);
}

TEST_F(TweenSingle, EmptyGetterOrSetterIsRefused) {
  float x = 0;
  tween::Tween t = tween::To(manager, nullptr, Set(x), 1.f, 1.f);
  EXPECT_FALSE(t.IsActive());
  t.SetEase(Ease::kLinear).OnComplete(Note("never"));  // harmless on an empty handle
  t.Kill(true);
  // Still one warning, so the calls on the refused handle above reported nothing. This must be an
  // ASSERT because the next line reads the first entry.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("empty getter or setter"), std::string::npos);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenSingle, DurationOfHandles) {
  float x = 0;
  tween::Tween t = LinearTo(x, 1, 0.75f).SetDelay(3).SetLoops(2);
  EXPECT_FLOAT_EQ(t.Duration(), 0.75f);
  EXPECT_EQ(tween::Tween().Duration(), 0);
  manager.Update(10);
  EXPECT_EQ(t.Duration(), 0);
}

}  // namespace

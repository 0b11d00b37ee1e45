// Sequences: placement of appends, inserts, intervals and callbacks; large steps; loops.
#include <gtest/gtest.h>

#include <sstream>

#include "test_support.hpp"

namespace {

using tween::Ease;
using tween::Vec2;
using tween::Vec3;
using tween_test::TweenTest;

using TweenSequence = TweenTest;

// Names the value of x at the moment of the call, e.g. "a@10".
std::function<void()> NoteValue(std::vector<std::string>& events, std::string name,
                                const float& x) {
  return [&events, name, &x] {
    std::ostringstream out;
    out << name << "@" << x;
    events.push_back(out.str());
  };
}

TEST_F(TweenSequence, AppendsInsertsAndIntervalsAreLaidOutOnOneTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(a, 10, 1))              // 0 .. 1
      .AppendInterval(0.5f)                 // 1 .. 1.5
      .Append(LinearTo(b, 10, 1))           // 1.5 .. 2.5
      .Insert(0.5f, LinearTo(c, 10, 2.5f))  // 0.5 .. 3, overlapping a and b
      .Append(LinearTo(d, 10, 1))           // after everything: 3 .. 4
      .AppendCallback(Note("end"));         // 4
  EXPECT_FLOAT_EQ(s.Duration(), 4);

  Run(3, 0.25f);  // 0.75
  EXPECT_FLOAT_EQ(a, 7.5f);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(b, 0);
  Run(3, 0.25f);  // 1.5
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(c, 4);
  Run(2, 0.25f);  // 2.0
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(c, 6);
  Run(4, 0.25f);  // 3.0
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FLOAT_EQ(c, 10);
  EXPECT_EQ(d, 0);
  EXPECT_TRUE(events.empty());
  Run(2, 0.25f);  // 3.5
  EXPECT_FLOAT_EQ(d, 5);
  Run(2, 0.25f);  // 4.0
  EXPECT_FLOAT_EQ(d, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, AppendedMovesFollowEachOtherInsertedOnesRunTogether) {
  Vec2 one{0, 0};
  Vec2 two{0, 0};
  auto move_by = [this](Vec2& v, Vec2 by) {
    return tween::BlendBy(
               manager, [&v] { return v; }, [&v](const Vec2& n) { v = n; }, by, 1.f)
        .SetEase(Ease::kLinear);
  };
  tween::NewSequence(manager).Append(move_by(one, {10, 0})).Append(move_by(one, {0, 10}));
  tween::NewSequence(manager).Insert(0, move_by(two, {10, 0})).Insert(0, move_by(two, {0, 10}));
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(one.x, 5);  // right first
  EXPECT_FLOAT_EQ(one.y, 0);
  EXPECT_FLOAT_EQ(two.x, 5);  // diagonal
  EXPECT_FLOAT_EQ(two.y, 5);
  manager.Update(1);
  EXPECT_FLOAT_EQ(one.x, 10);  // then up
  EXPECT_FLOAT_EQ(one.y, 5);
  EXPECT_FLOAT_EQ(two.x, 10);
  EXPECT_FLOAT_EQ(two.y, 10);
}

TEST_F(TweenSequence, OneLargeStepRunsThePassedStepsInOrder) {
  float x = 0;
  tween::NewSequence(manager)
      .Append(LinearTo(x, 10, 1).OnComplete(NoteValue(events, "first done", x)))
      .AppendCallback(NoteValue(events, "between", x))
      .Append(LinearTo(x, 20, 1).OnComplete(NoteValue(events, "second done", x)))
      .InsertCallback(0.5f, NoteValue(events, "half", x))
      .InsertCallback(1.5f, NoteValue(events, "one and a half", x))
      .OnComplete(NoteValue(events, "complete", x));
  manager.Update(10);
  // Each step sees the values of its own moment: the second tween starts from 10, after the
  // first has finished, and the inserted callbacks see the tweens half way.
  EXPECT_EQ(events,
            (std::vector<std::string>{"half@5", "first done@10", "between@10", "one and a half@15",
                                      "second done@20", "complete@20"}));
}

TEST_F(TweenSequence, UnusedTimeGoesOnIntoTheNextLoop) {
  float x = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1)).Append(LinearTo(x, 20, 1)).SetLoops(2);
  manager.Update(2.5f);  // one loop and a quarter
  EXPECT_FLOAT_EQ(x, 5);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 15);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, NestedTweenReadsItsStartWhenTheSequenceReachesIt) {
  float x = 0;
  tween::NewSequence(manager).AppendInterval(1).Append(LinearTo(x, 10, 1));
  manager.Update(0.5f);
  x = 4;  // changed while the sequence waits
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(TweenSequence, NestedDelayAndLoopsArePartOfTheSpan) {
  float x = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1).SetDelay(0.5f).SetLoops(2)).AppendCallback(Note("after"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  manager.Update(0.75f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 2.5f);  // second loop
  EXPECT_TRUE(events.empty());
  manager.Update(0.75f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"after"}));
}

TEST_F(TweenSequence, NestedTweenWithManyLoopsFinishesInOneLargeStep) {
  float x = 0;
  int cycles = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 0.01f).SetLoops(500).OnUpdate([&] {
     ++cycles;
   })).AppendCallback(NoteValue(events, "after", x));
  manager.Update(60);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"after@10"}));
  EXPECT_GE(cycles, 500);  // every loop ran: none were dropped
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, EndlessTweenInsideASequencePlaysOnce) {
  float x = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1).SetLoops(-1)).AppendCallback(Note("after"));
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"after"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, CallbacksAtOneTimeRunInTheOrderAdded) {
  tween::NewSequence(manager)
      .InsertCallback(0, Note("insert at 0"))
      .AppendCallback(Note("append at 0"))
      .AppendInterval(1)
      .AppendCallback(Note("append at 1"))
      .InsertCallback(1, Note("insert at 1"))
      .OnComplete(Note("complete"));
  manager.Update(0);
  EXPECT_EQ(events, (std::vector<std::string>{"insert at 0", "append at 0"}));
  manager.Update(1);
  EXPECT_EQ(events, (std::vector<std::string>{"insert at 0", "append at 0", "append at 1",
                                              "insert at 1", "complete"}));
}

TEST_F(TweenSequence, EmptySequenceCompletesAtItsFirstUpdate) {
  tween::Sequence s = tween::NewSequence(manager).OnComplete(Note("complete"));
  manager.Update(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, NestedSequencePlaysInsideItsParent) {
  float x = 0, y = 0;
  tween::Sequence inner = tween::NewSequence(manager);
  inner.Append(LinearTo(x, 10, 1)).AppendCallback(Note("inner end"));
  tween::Sequence outer = tween::NewSequence(manager);
  outer.AppendInterval(0.5f).Append(inner).Append(LinearTo(y, 10, 1));
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 5);
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"inner end"}));
}

TEST_F(TweenSequence, RestartRewindsTheCycle) {
  // Squash and stretch: the cycle ends where it began and repeats forever.
  Vec3 scale{1, 1, 1};
  auto scale_to = [&](Vec3 to, float seconds) {
    return tween::To(
        manager, [&] { return scale; }, [&](const Vec3& v) { scale = v; }, to, seconds);
  };
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(scale_to({0.97f, 1.03f, 1}, 0.4f))
      .Append(scale_to({1.03f, 0.97f, 1}, 0.4f))
      .Append(scale_to({1, 1, 1}, 0.2f))
      .SetLoops(-1);
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Run(12, 0.05f);  // 0.6 s
  const Vec3 first = scale;
  Run(200, 0.05f);  // ten more cycles
  EXPECT_NEAR(scale.x, first.x, 1e-4f);
  EXPECT_NEAR(scale.y, first.y, 1e-4f);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenSequence, EndlessBounceOfBlendableMovesStaysInPlace) {
  // Up by 100 and down again, forever: the position never drifts, and a value written by
  // someone else meanwhile is kept.
  Vec3 pos{0, 500, 0};
  auto move_by = [&](float dy, Ease ease) {
    return tween::BlendBy(
               manager, [&] { return pos; }, [&](const Vec3& v) { pos = v; }, Vec3{0, dy, 0}, 0.3f)
        .SetEase(ease);
  };
  tween::NewSequence(manager)
      .Append(move_by(100, Ease::kOutSine))
      .Append(move_by(-100, Ease::kInSine))
      .SetLoops(-1);
  float highest = 0;
  for (int frame = 0; frame < 16 * 36; ++frame) {  // sixteen bounces at 60 frames per second
    manager.Update(1 / 60.f);
    highest = std::max(highest, pos.y);
  }
  EXPECT_NEAR(highest, 600, 0.5f);
  EXPECT_NEAR(pos.y, 500, 0.05f);
  pos.x = 7;
  Run(36, 1 / 60.f);  // one more bounce: back on the ground
  EXPECT_NEAR(pos.y, 500, 0.05f);
  EXPECT_FLOAT_EQ(pos.x, 7);
}

TEST_F(TweenSequence, FlashRepeatsWithAWaitBeforeEachCycle) {
  // Wait, turn to 90 while popping in and out, then put the angle back; forever.
  float angle = 0;
  float scale = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.AppendInterval(3)
      .Append(tween::To(manager, Get(angle), Set(angle), 90.f, 0.4f))
      .Insert(3, tween::To(manager, Get(scale), Set(scale), 1.f, 0.1f))
      .Insert(3.3f, tween::To(manager, Get(scale), Set(scale), 0.f, 0.1f))
      .AppendCallback([&] { angle = 0; })
      .SetLoops(-1);
  EXPECT_FLOAT_EQ(s.Duration(), 3.4f);
  manager.Update(3.1f);
  EXPECT_NEAR(scale, 1, 1e-5f);
  EXPECT_GT(angle, 0);
  manager.Update(0.4f);  // 3.5: past the end, in the next cycle's wait
  EXPECT_EQ(angle, 0);
  EXPECT_NEAR(scale, 0, 1e-5f);
  manager.Update(3);  // 6.5 = 3.4 + 3.1: the second flash, as big as the first
  EXPECT_NEAR(scale, 1, 1e-4f);
  EXPECT_GT(angle, 0);
}

TEST_F(TweenSequence, DialogPopInSettlesAtOne) {
  float scale = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(tween::BlendBy(manager, Get(scale), Set(scale), 1.2f, 0.2f).SetEase(Ease::kInSine))
      .Append(tween::BlendBy(manager, Get(scale), Set(scale), -0.2f, 0.1f).SetEase(Ease::kOutSine))
      .OnComplete(Note("shown"));
  Run(12, 1 / 60.f);
  EXPECT_NEAR(scale, 1.2f, 1e-4f);
  Run(7, 1 / 60.f);
  EXPECT_NEAR(scale, 1.0f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
}

// Misuse is refused and reported; the tween handed in keeps running on its own.
TEST_F(TweenSequence, RefusesItemsItCannotTake) {
  float x = 0, y = 0;
  tween::Manager other;
  other.SetWarningSink([this](std::string_view text) { warnings.emplace_back(text); });

  tween::Sequence s = tween::NewSequence(manager);
  tween::Tween taken = LinearTo(x, 10, 1);
  s.Append(taken);
  s.Append(taken);  // twice
  s.Append(s);      // itself
  s.Append(tween::Tween());
  s.Append(tween::To(other, Get(y), Set(y), 1.f, 1.f));
  tween::Tween ran = LinearTo(y, 10, 1);
  manager.Update(0.5f);
  s.Append(ran);  // the sequence runs already, and so does the tween
  tween::Sequence fresh = tween::NewSequence(manager);
  fresh.Append(ran);  // the tween has run on its own
  tween::Sequence nested = tween::NewSequence(manager);
  fresh.Append(nested);
  nested.AppendCallback(Note("late"));  // filled after nesting

  EXPECT_EQ(warnings.size(), 7u);
  EXPECT_FLOAT_EQ(x, 5);  // the sequence still plays what it took
  EXPECT_FLOAT_EQ(y, 5);  // and the refused tween runs by itself
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 10);
  taken.Kill();                    // nested: only its sequence can end it
  EXPECT_FALSE(taken.IsActive());  // ended with its sequence
}

}  // namespace

// How tweens end: kill with and without completion, callbacks and their order, linked
// lifetimes, targets, and callbacks that change the set of tweens during an update.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "test_support.hpp"

namespace {

using tween::Ease;
using tween_test::TweenTest;

using Strings = std::vector<std::string>;

class TweenEnding : public TweenTest {
 protected:
  // x from 0 to 10 in 1 s, noting every callback.
  tween::Tween Watched(float& x) {
    return LinearTo(x, 10, 1)
        .OnUpdate(Note("update"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
  }
};

TEST_F(TweenEnding, NaturalEndRunsUpdateCompleteKillOnce) {
  float x = 0;
  tween::Tween t = Watched(x);
  // Twice the duration in one step still gives a single update event, and the overshoot is
  // dropped. The kills that follow act on an ended tween and must add no events.
  manager.Update(2);
  EXPECT_EQ(events, (Strings{"update", "complete", "kill"}));
  t.Kill();
  t.Kill(true);
  manager.Update(1);
  EXPECT_EQ(events, (Strings{"update", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenEnding, KillWithoutCompletionStaysWhereItIs) {
  float x = 0;
  tween::Tween t = Watched(x);
  manager.Update(0.5f);
  // The update above has already noted "update"; clearing leaves only what the kill itself causes.
  events.clear();
  t.Kill();
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(events, (Strings{"kill"}));
  EXPECT_FALSE(t.IsActive());
  manager.Update(1);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(events, (Strings{"kill"}));
}

TEST_F(TweenEnding, KillWithCompletionJumpsToTheEnd) {
  float x = 0;
  tween::Tween t = Watched(x);
  manager.Update(0.5f);
  events.clear();
  // Completing writes the end value through a normal last step, which is why "update" comes once
  // more before "complete" and "kill".
  t.Kill(true);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(events, (Strings{"update", "complete", "kill"}));
  manager.Update(1);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenEnding, KillWithCompletionBeforeTheStartReadsTheStartFirst) {
  float x = 3;
  int reads = 0;
  // A relative tween cannot know its end before it has read its start. The kill skips the 5 s
  // delay, reads 3 once and writes 3 + 4 = 7.
  tween::By(
      manager,
      [&] {
        ++reads;
        return x;
      },
      Set(x), 4.f, 1.f)
      .SetDelay(5)
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"))
      .Kill(true);
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(x, 7);
  EXPECT_EQ(events, (Strings{"complete", "kill"}));
}

TEST_F(TweenEnding, KillBeforeTheStartTouchesNothing) {
  float x = 3;
  int touched = 0;
  tween::Tween t = tween::To(
                       manager,
                       [&] {
                         ++touched;
                         return x;
                       },
                       [&](float v) {
                         ++touched;
                         x = v;
                       },
                       10.f, 1.f)
                       .OnComplete(Note("complete"))
                       .OnKill(Note("kill"));
  // No update has run yet, so neither the getter nor the setter may be called, not even to read a
  // start value. OnKill still reports the end.
  t.Kill();
  manager.Update(1);
  EXPECT_EQ(touched, 0);
  EXPECT_EQ(events, (Strings{"kill"}));
}

TEST_F(TweenEnding, SequenceKillWithCompletionRunsTheRestInOrder) {
  float x = 0, y = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1).OnComplete(Note("x complete")).OnKill(Note("x kill")))
      .AppendCallback(Note("callback"))
      .Append(LinearTo(y, 10, 1).OnKill(Note("y kill")))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  manager.Update(0.5f);
  // At 0.5 s the first tween is half done and the second has not begun. The kill plays the
  // remaining timeline in order, and only after the sequence's "complete" do the kill callbacks
  // run, nested ones first.
  s.Kill(true);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 10);
  // Nested tweens end before the sequence that holds them.
  EXPECT_EQ(events, (Strings{"x complete", "callback", "complete", "x kill", "y kill", "kill"}));
}

TEST_F(TweenEnding, SequenceKillWithoutCompletionSkipsTheRest) {
  float x = 0, y = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1).OnKill(Note("x kill")))
      .AppendCallback(Note("callback"))
      .Append(LinearTo(y, 10, 1).OnKill(Note("y kill")))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  manager.Update(0.5f);
  // The second tween never started, so y stays 0, yet its OnKill runs: ending the sequence ends
  // everything it holds. The callback between the tweens and OnComplete are left out.
  s.Kill();
  manager.Update(5);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(events, (Strings{"x kill", "y kill", "kill"}));
}

TEST_F(TweenEnding, CrossFadeKilledByTheNextChoiceRunsItsEndStep) {
  // A fade whose end step (run on kill) makes the cover opaque again: a new choice kills the
  // running fade without completing it, and the new fade starts from the opaque cover.
  float alpha = 1;
  int end_steps = 0;
  std::optional<tween::Tween> fade;
  auto choose = [&] {
    // Kill runs the end step before it returns, so alpha is back at 1 by the time the next fade is
    // created and later reads its start.
    if (fade) fade->Kill();
    fade = tween::To(manager, Get(alpha), Set(alpha), 0.f, 2.f).OnKill([&] {
      ++end_steps;
      alpha = 1;
    });
  };
  choose();
  manager.Update(1);
  EXPECT_LT(alpha, 1);
  choose();
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(end_steps, 1);
  // No ease is set on the fade, so its middle is only checked to lie between the ends and not for
  // an exact value.
  manager.Update(1);
  EXPECT_LT(alpha, 1);
  EXPECT_GT(alpha, 0);
  manager.Update(1);
  EXPECT_EQ(alpha, 1);  // ended normally: the end step ran again
  EXPECT_EQ(end_steps, 2);
  // The optional still holds the ended handle. The fade started here is still running when the
  // test's locals go away, which relies on the manager ending its tweens without calling them.
  choose();  // killing the finished fade's handle is harmless
  EXPECT_EQ(end_steps, 2);
}

TEST_F(TweenEnding, StoppedRotationStaysWhereItIs) {
  float angle = 350;
  // The short way from 350 to 10 is +20, so the path runs to 370 without wrapping and half way
  // stands at 360.
  tween::Tween turn = tween::RotateTo(manager, Get(angle), Set(angle), 10, 0.5f)
                          .SetEase(Ease::kLinear)
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"));
  manager.Update(0.25f);
  EXPECT_TRUE(turn.IsActive());
  turn.Kill();
  EXPECT_FLOAT_EQ(angle, 360);
  EXPECT_EQ(events, (Strings{"kill"}));
}

TEST_F(TweenEnding, HandlesOutliveTheirManager) {
  float x = 0;
  tween::Tween t;
  {
    tween::Manager short_lived;
    // The handle is declared outside the block so that it outlives the manager. Afterwards it must
    // report itself inactive, and even a completing kill must do nothing.
    t = tween::To(short_lived, Get(x), Set(x), 1.f, 1.f).OnKill(Note("kill"));
    short_lived.Update(0.5f);
  }
  // The manager ended its tweens silently: targets may be gone with it.
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  EXPECT_TRUE(events.empty());
}

// A liveness token as an engine object would hand out.
class TweenLinked : public TweenTest {
 protected:
  // The getter, the setter and all three callbacks raise the same counter, so an unchanged
  // `touched` proves that nothing of the tween was called.
  tween::Tween CountingTween(float& x) {
    return tween::To(
               manager,
               [&] {
                 ++touched;
                 return x;
               },
               [&](float v) {
                 ++touched;
                 x = v;
               },
               10.f, 1.f)
        .LinkTo(token)
        .OnUpdate([&] { ++touched; })
        .OnComplete([&] { ++touched; })
        .OnKill([&] { ++touched; });
  }
  std::shared_ptr<int> owner = std::make_shared<int>(0);
  // A weak pointer observes the owner without keeping it alive. It is initialised from `owner`,
  // which therefore has to be declared before it.
  std::weak_ptr<const void> token = owner;
  int touched = 0;
};

TEST_F(TweenLinked, ExpiredTokenEndsTheTweenSilently) {
  float x = 0;
  tween::Tween t = CountingTween(x);
  manager.Update(0.5f);
  const int before = touched;
  EXPECT_GT(before, 0);
  owner.reset();
  // Expiry is not announced to the tween; the token is looked at when the tween is next updated or
  // killed, so until then the handle still counts as active.
  EXPECT_TRUE(t.IsActive());  // noticed at its next update
  manager.Update(0.5f);
  EXPECT_EQ(touched, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenLinked, KillAfterExpiryIsSilentToo) {
  float x = 0;
  tween::Tween t = CountingTween(x);
  owner.reset();
  // A completing kill would normally read the start, write the end and run callbacks. The expired
  // token has to win over that, with no update in between to notice it.
  t.Kill(true);
  EXPECT_EQ(touched, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLinked, TokenDestroyedByAnEarlierTweenInTheSameUpdate) {
  float x = 0, y = 0;
  // Tweens run in the order they were created, so this one must come first. The token has to be
  // checked at the turn of each tween: a single check at the start of the update would still find
  // the owner alive.
  LinearTo(y, 1, 0.5f).OnComplete([&] { owner.reset(); });
  CountingTween(x);
  manager.Update(0.5f);  // y ends and destroys x's owner before x's turn
  EXPECT_EQ(touched, 0);
}

TEST_F(TweenLinked, SequenceStopsWhenItsOwnerGoesAwayMidStep) {
  float x = 0;
  tween::NewSequence(manager)
      .Append(LinearTo(x, 10, 1))
      .AppendCallback([&] { owner.reset(); })
      .AppendCallback(Note("after"))
      .Append(LinearTo(x, 20, 1))
      .LinkTo(token)
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  // One step spans the whole sequence. The owner goes away in the first callback, so the token
  // must be checked again between items: x stays at 10 and does not go on to 20, and even OnKill
  // stays silent.
  manager.Update(5);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenLinked, NestedTweenWithAnExpiredTokenIsSkipped) {
  float x = 0, y = 0;
  tween::NewSequence(manager)
      .Append(LinearTo(x, 10, 1).LinkTo(token).OnKill(Note("x kill")))
      .Append(LinearTo(y, 10, 1))
      .OnKill(Note("kill"));
  // Only the nested tween is linked, not the sequence. After the owner is gone, x keeps its 5, its
  // time slot still passes, and y plays from 1 s to 2 s within the 2.5 s reached.
  manager.Update(0.5f);
  owner.reset();
  manager.Update(2);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_EQ(events, (Strings{"kill"}));
}

class TweenTargets : public TweenTest {
 protected:
  // Only the addresses serve as targets; the values are never used.
  int button = 0;  // stand-ins for two scene objects
  int image = 0;
};

TEST_F(TweenTargets, KillTargetEndsOnlyThatTargetsTweens) {
  float a = 0, b = 0, c = 0;
  LinearTo(a, 10, 1).SetTarget(&button).OnKill(Note("a kill"));
  // The target belongs to the sequence, so the sequence counts as one tween, and completing it
  // carries the nested b to 10. Together with the tween of a, that makes 2.
  tween::NewSequence(manager).Append(LinearTo(b, 10, 1)).SetTarget(&button).OnKill(Note("b kill"));
  LinearTo(c, 10, 1).SetTarget(&image);
  manager.Update(0.5f);
  EXPECT_TRUE(manager.IsTweening(&button));
  EXPECT_EQ(manager.KillTarget(&button, true), 2);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_EQ(events, (Strings{"a kill", "b kill"}));
  EXPECT_FALSE(manager.IsTweening(&button));
  EXPECT_TRUE(manager.IsTweening(&image));
  EXPECT_EQ(manager.KillTarget(&image), 1);
  EXPECT_FLOAT_EQ(c, 5);
  EXPECT_EQ(manager.KillTarget(&image), 0);
}

TEST_F(TweenTargets, KillTargetCountsOnlyWhatItEnds) {
  // Asked again from the tween's own update while it is already on its way to the end.
  float a = 0;
  std::vector<int> counts;
  // The first step sets a to 5 and the kill returns 1. Completing the tween calls this callback
  // again, and that call must not count the same tween twice. Were the completion run inside
  // KillTarget, the inner answer would be stored first; the 1 at the front shows that it waits for
  // the callback to return.
  LinearTo(a, 10, 1).SetTarget(&button).OnUpdate([&] {
    if (a > 1) counts.push_back(manager.KillTarget(&button, true));
  });
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(a, 10);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.front(), 1);
  EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 1);
}

TEST_F(TweenTargets, NullTargetMatchesNothing) {
  float a = 0;
  LinearTo(a, 10, 1);  // no target set
  // Null must not be taken as a match for tweens without a target, or killing by null would end
  // all of them.
  EXPECT_FALSE(manager.IsTweening(nullptr));
  EXPECT_EQ(manager.KillTarget(nullptr), 0);
  EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenTargets, KillTargetReachesTweensNotYetStarted) {
  float a = 0;
  LinearTo(a, 10, 1).SetTarget(&button).OnKill(Note("kill"));
  // No update has run, but the tween is already registered under its target: it is counted, its
  // OnKill runs and a is never written.
  EXPECT_EQ(manager.KillTarget(&button), 1);
  manager.Update(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(events, (Strings{"kill"}));
}

using TweenDuringUpdate = TweenTest;

TEST_F(TweenDuringUpdate, TweenCreatedByACallbackStartsInTheNextUpdate) {
  float x = 0, y = 0;
  // The new tween joins the manager during the update but gets no time from it. It has y at 0 now
  // and at 5 after the next half second.
  LinearTo(x, 1, 0.5f).OnComplete([&] { LinearTo(y, 10, 1); });
  manager.Update(0.5f);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(manager.ActiveCount(), 1);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(y, 5);
}

TEST_F(TweenDuringUpdate, CallbackKillsALaterAndAnEarlierTween) {
  float early = 0, middle = 0, late = 0;
  tween::Tween first = LinearTo(early, 10, 1).OnKill(Note("early kill"));
  // Declared empty and assigned below, so that the middle tween's callback can refer to a tween
  // created after it and therefore updated after it.
  tween::Tween last;
  LinearTo(middle, 10, 1).OnUpdate([&] {
    first.Kill();
    last.Kill(true);
  });
  last = LinearTo(late, 10, 1).OnKill(Note("late kill"));
  // The first tween has had its turn and stays at 5. The last has not: the kill completes it to
  // 10, and the update must then pass over it. In the next update both kills meet ended tweens and
  // do nothing.
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(early, 5);  // ran before it was killed
  EXPECT_FLOAT_EQ(late, 10);  // completed by the kill, then not run again
  EXPECT_FLOAT_EQ(middle, 5);
  EXPECT_EQ(events, (Strings{"early kill", "late kill"}));
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(early, 5);
  EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenDuringUpdate, TweenCompletesItselfFromItsOwnUpdate) {
  float x = 0;
  // The handle must exist before the callback that captures it by reference, and it is filled
  // before the first update can use it.
  tween::Tween self;
  self = LinearTo(x, 10, 1)
             .OnUpdate([&] {
               events.push_back("update");
               self.Kill(true);
             })
             .OnComplete(Note("complete"))
             .OnKill(Note("kill"));
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(x, 10);
  // The first "update" is the ordinary step at 2.5, the second the completing step at 10. The
  // second one asks for the kill again, which must neither recurse nor repeat the end callbacks.
  EXPECT_EQ(events, (Strings{"update", "update", "complete", "kill"}));
}

TEST_F(TweenDuringUpdate, TweenKillsItselfFromItsOwnUpdate) {
  float x = 0;
  tween::Tween self;
  // The value is written before OnUpdate runs, so the 2.5 of this step stays, and the second
  // update no longer moves it.
  self = LinearTo(x, 10, 1).OnUpdate([&] { self.Kill(); }).OnKill(Note("kill"));
  manager.Update(0.25f);
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_EQ(events, (Strings{"kill"}));
}

TEST_F(TweenDuringUpdate, SequenceCallbackCompletesItsOwnSequence) {
  float x = 0, y = 0;
  tween::Sequence s = tween::NewSequence(manager);
  s.Append(LinearTo(x, 10, 1))
      .AppendCallback([&] { s.Kill(true); })
      .Append(LinearTo(y, 10, 1))
      .AppendCallback(Note("last callback"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  manager.Update(1.25f);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_EQ(events, (Strings{"last callback", "complete", "kill"}));
}

TEST_F(TweenDuringUpdate, OnKillThatStartsANewTweenOnTheSameValue) {
  float x = 0;
  // The new tween is created while the old one is ending, so the old one must not write x any
  // more. It starts from 5, and half of the way to -10 is 5 - 7.5 = -2.5.
  tween::Tween first = LinearTo(x, 10, 1).OnKill([&] { LinearTo(x, -10, 1); });
  manager.Update(0.5f);
  first.Kill();
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, -2.5f);  // from 5 half way to -10
}

TEST_F(TweenDuringUpdate, KillAllFromACallback) {
  float a = 0, b = 0, c = 0;
  LinearTo(a, 10, 1).OnKill(Note("a kill"));
  // The tween of a has already moved to 5, while that of c has not had its turn and stays at 0,
  // though its OnKill still runs. The caller itself is ended as well, which leaves no active
  // tween.
  LinearTo(b, 10, 1).OnUpdate([&] { manager.KillAll(); });
  LinearTo(c, 10, 1).OnKill(Note("c kill"));
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(events, (Strings{"a kill", "c kill"}));
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenDuringUpdate, UpdateFromACallbackIsIgnored) {
  float x = 0;
  // If the inner call were carried out, x would reach 10 at once and the callback would call
  // itself again. It is refused with a warning, and the outer step stays the only one.
  LinearTo(x, 10, 1).OnUpdate([&] { manager.Update(100); });
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FALSE(warnings.empty());
}

TEST_F(TweenDuringUpdate, CapturesAreReleasedWhenATweenEnds) {
  auto payload = std::make_shared<int>(1);
  std::weak_ptr<int> watch = payload;
  float x = 0;
  // The callback holds its own copy of the pointer and becomes the last owner after the reset
  // below. The watch can only expire if the ended tween's callbacks are really destroyed.
  LinearTo(x, 1, 0.5f).OnComplete([payload] {});
  payload.reset();
  manager.Update(1);
  EXPECT_TRUE(watch.expired());
}

}  // namespace

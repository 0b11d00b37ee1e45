// Tracks, completion events and listeners that start other animations.
#include "skeleton/animation_state.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "skeleton/skeleton.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LoadDressup;
using testing::LogCapture;

const char* Name(EventType t) {
  switch (t) {
    case EventType::kStart:
      return "start";
    case EventType::kComplete:
      return "complete";
    case EventType::kEnd:
      return "end";
  }
  return "?";
}

class SkeletonPlayerStateTest : public ::testing::Test {
 protected:
  // Records "<animation> <event>" for every event, through the state-wide listener.
  void Record() {
    state.AddListener([this](TrackEntry& e, EventType t) {
      events.push_back(e.animation().name + " " + Name(t));
    });
  }
  std::shared_ptr<const SkeletonData> data = LoadDressup();
  AnimationState state{data};
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(SkeletonPlayerStateTest, LoopedPlayCompletesEveryCycle) {
  Record();
  TrackEntry* entry = state.SetAnimation(0, "loop1", true);  // 1 s long
  ASSERT_TRUE(entry);
  EXPECT_TRUE(events.empty());  // delivered by Update
  state.Update(0.4f);
  EXPECT_EQ(events, (Events{"loop1 start"}));
  state.Update(0.4f);
  EXPECT_EQ(events.size(), 1u);
  state.Update(0.4f);  // 1.2 s
  EXPECT_EQ(events, (Events{"loop1 start", "loop1 complete"}));
  state.Update(1.0f);  // 2.2 s
  EXPECT_EQ(events.size(), 3u);
  state.Update(2.0f);  // 4.2 s: two more cycles in one frame
  EXPECT_EQ(events.size(), 5u);
  EXPECT_EQ(events.back(), "loop1 complete");
  EXPECT_EQ(state.Current(0), entry);
  EXPECT_NEAR(entry->AnimationTime(), 0.2, 1e-5);
}

TEST_F(SkeletonPlayerStateTest, SinglePlayCompletesOnceAndHoldsItsLastFrame) {
  Record();
  Skeleton skeleton(data);
  TrackEntry* entry = state.SetAnimation(0, "once", false);  // 0.5 s, root turns to 90
  ASSERT_TRUE(entry);
  state.Update(0.3f);
  EXPECT_EQ(events, (Events{"once start"}));
  state.Update(0.3f);
  EXPECT_EQ(events, (Events{"once start", "once complete"}));
  state.Update(5);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(state.Current(0), entry);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("root")->rotation, 90);
}

TEST_F(SkeletonPlayerStateTest, EntryListenersHearTheirOwnEventsBeforeTheStateListeners) {
  Record();
  TrackEntry* a = state.SetAnimation(0, "once", false);
  ASSERT_TRUE(a);
  a->AddListener(
      [this](TrackEntry&, EventType t) { events.push_back(std::string("own ") + Name(t)); });
  state.Update(1);
  EXPECT_EQ(events, (Events{"own start", "once start", "own complete", "once complete"}));
  events.clear();
  // Replacing the entry ends it; the new entry's listeners do not hear the old one.
  ASSERT_TRUE(state.SetAnimation(0, "loop1", true));
  state.Update(0);
  EXPECT_EQ(events, (Events{"own end", "once end", "loop1 start"}));
}

TEST_F(SkeletonPlayerStateTest, ListenerStartsTheNextAnimationInsideTheCallback) {
  // The background and bag scenes: a random animation once, then the idle loop on completion.
  Record();
  TrackEntry* random = state.SetAnimation(0, "once", false);
  ASSERT_TRUE(random);
  std::uint64_t randomId = random->id();
  random->AddListener([this](TrackEntry& e, EventType t) {
    if (t != EventType::kComplete) return;
    EXPECT_EQ(e.animation().name, "once");
    TrackEntry* idle = state.SetAnimation(0, "loop1", true);
    ASSERT_TRUE(idle);
    EXPECT_TRUE(e.ended());  // the entry being told is still readable
    EXPECT_EQ(e.animation().name, "once");
  });
  state.Update(0.6f);
  EXPECT_EQ(events, (Events{"once start", "once complete", "once end", "loop1 start"}));
  ASSERT_TRUE(state.Current(0));
  EXPECT_EQ(state.Current(0)->animation().name, "loop1");
  EXPECT_DOUBLE_EQ(state.Current(0)->trackTime(), 0);
  EXPECT_EQ(state.FindEntry(randomId), nullptr);  // gone once its end was delivered

  state.Update(1.0f);
  EXPECT_EQ(events.back(), "loop1 complete");
}

TEST_F(SkeletonPlayerStateTest, ChainedPlaysReuseEntriesAndNeverRepeatIds) {
  int completes = 0;
  std::uint64_t lastId = 0;
  state.AddListener([&](TrackEntry& e, EventType t) {
    if (t != EventType::kComplete) return;
    ++completes;
    EXPECT_GT(e.id(), lastId);
    lastId = e.id();
    // Start the same animation again, twice: only the second stays.
    state.SetAnimation(0, "once", false);
    state.SetAnimation(0, "once", false);
  });
  ASSERT_TRUE(state.SetAnimation(0, "once", false));
  for (int i = 0; i < 100; ++i) state.Update(0.6f);
  EXPECT_EQ(completes, 100);
}

TEST_F(SkeletonPlayerStateTest, ListenersMayAddAndRemoveListenersWhileBeingCalled) {
  int late = 0, removed = 0;
  int removable = state.AddListener([&](TrackEntry&, EventType) { ++removed; });
  state.AddListener([&](TrackEntry& e, EventType t) {
    if (t != EventType::kStart) return;
    state.RemoveListener(removable);
    e.AddListener([&](TrackEntry&, EventType) { ++late; });
    state.AddListener([&](TrackEntry&, EventType) { ++late; });
  });
  ASSERT_TRUE(state.SetAnimation(0, "loop1", true));
  state.Update(1.5f);     // start, complete
  EXPECT_EQ(removed, 1);  // heard the start before it was removed
  EXPECT_EQ(late, 2);     // both new listeners heard the complete, not the start
}

TEST_F(SkeletonPlayerStateTest, UnknownNamesAndTracksAreLoggedAndIgnored) {
  LogCapture log;
  TrackEntry* entry = state.SetAnimation(0, "loop1", true);
  EXPECT_EQ(state.SetAnimation(0, "pose11_idle", false), nullptr);
  EXPECT_TRUE(log.Contains("pose11_idle"));
  EXPECT_EQ(state.Current(0), entry);
  EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "loop1", true), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "loop1", true), nullptr);
  EXPECT_TRUE(log.Contains("no track"));
}

TEST_F(SkeletonPlayerStateTest, UpdateFromAListenerIsRefused) {
  LogCapture log;
  state.AddListener([this](TrackEntry&, EventType) { state.Update(1); });
  ASSERT_TRUE(state.SetAnimation(0, "loop1", true));
  state.Update(0.5f);
  EXPECT_TRUE(log.Contains("called from a listener"));
  EXPECT_NEAR(state.Current(0)->trackTime(), 0.5, 1e-6);
}

TEST_F(SkeletonPlayerStateTest, TimeScalesAndTracks) {
  Record();
  TrackEntry* slow = state.SetAnimation(0, "loop1", true);
  TrackEntry* once = state.SetAnimation(1, "once", false);
  ASSERT_TRUE(slow && once);
  slow->timeScale = 0.5f;
  state.timeScale = 2;
  state.Update(0.3f);  // once: 0.6 s of a 0.5 s play; loop1: 0.3 s
  EXPECT_EQ(events, (Events{"loop1 start", "once start", "once complete"}));
  EXPECT_NEAR(slow->trackTime(), 0.3, 1e-6);
  state.timeScale = 0;  // paused
  state.Update(10);
  EXPECT_NEAR(slow->trackTime(), 0.3, 1e-6);
  state.timeScale = 1;
  state.Update(-1);  // a negative or broken frame time counts as none
  state.Update(std::nanf(""));
  EXPECT_NEAR(slow->trackTime(), 0.3, 1e-6);

  state.ClearTrack(1);
  state.Update(0);
  EXPECT_EQ(events.back(), "once end");
  EXPECT_EQ(state.Current(1), nullptr);

  // Track 1 is applied after track 0 and wins on bones both key.
  Skeleton skeleton(data);
  state.SetAnimation(1, "curves", false);
  state.Update(0);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("body")->y, 300);  // loop1 alone would give 303
}

TEST_F(SkeletonPlayerStateTest, ApplyToSkeletonOfOtherDataIsRefused) {
  LogCapture log;
  auto other = LoadDressup();
  Skeleton skeleton(other);
  ASSERT_TRUE(state.SetAnimation(0, "once", false));
  state.Update(1);
  state.Apply(skeleton);
  EXPECT_TRUE(log.Contains("other data"));
  EXPECT_FLOAT_EQ(skeleton.FindBone("root")->rotation, 0);
}

}  // namespace
}  // namespace skeleton

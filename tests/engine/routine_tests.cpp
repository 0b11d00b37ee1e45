/*
 * Checks when a coroutine body runs, how it waits and what ends it. Tests put a Host component on
 * an object in their own World, start a routine that reports through pointers to test locals, and
 * step time with Frame. StartCoroutine runs the body up to its first wait before it returns, so
 * the counts already include one step before any frame. Endings are checked twice over: the body's
 * counter stops rising, and routineCount or the handle says that the routine is gone.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "frame.hpp"

using namespace engine;
using enginetest::Frame;

namespace {

struct Host : Behaviour<Host> {};

// Has no end of its own, so if the count stops rising, something outside stopped it. The int must
// outlive the routine.
Routine CountFrames(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

Routine Sixty(int* count, bool* done) {
  for (*count = 0; *count < 60;) {
    co_await WaitSeconds{0.05f};
    ++*count;
  }
  *done = true;
}

TEST(RoutineTest, RunsAtOnceThenOncePerFrame) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  int steps = 0;
  h->StartCoroutine(CountFrames(&steps));
  EXPECT_EQ(steps, 1);
  Frame(world);
  Frame(world);
  EXPECT_EQ(steps, 3);
}

TEST(RoutineTest, SixtyWaitsOfFiftyMillisecondsTakeThreeSeconds) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  int count = 0;
  bool done = false;
  h->StartCoroutine(Sixty(&count, &done));
  int frames = 0;
  // The cap of 1000 frames turns a routine that never finishes into a failed check instead of a
  // hang.
  while (!done && frames < 1000) {
    Frame(world);
    ++frames;
  }
  EXPECT_EQ(count, 60);
  // 0.05 s is three frames at 60 per second.
  EXPECT_EQ(frames, 180);
}

TEST(RoutineTest, WaitUntilResumesWhenTheConditionHolds) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  bool flag = false, resumed = false;
  // The outer lambda captures nothing and takes its state as parameters, because a coroutine
  // copies its parameters into its own frame, while captures stay in the lambda object.
  auto r = [](bool* f, bool* out) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    *out = true;
  };
  h->StartCoroutine(r(&flag, &resumed));
  Frame(world);
  EXPECT_FALSE(resumed);
  flag = true;
  Frame(world);
  EXPECT_TRUE(resumed);
}

TEST(RoutineTest, StoppedWithTheirObject) {
  struct Stopper {
    const char* what;
    void (*act)(World&, GameObject*);
  };
  const Stopper cases[] = {
      {"destroy", [](World& w, GameObject* o) { w.Destroy(o); }},
      {"deactivate", [](World&, GameObject* o) { o->SetActive(false); }},
      {"deactivate parent", [](World&, GameObject* o) { o->parent()->SetActive(false); }},
      {"stop all", [](World&, GameObject* o) { o->GetComponent<Host>()->StopAllCoroutines(); }},
  };
  for (const auto& c : cases) {
    // A fresh world for each case keeps routineCount to the one routine started here.
    World world;
    GameObject* parent = world.CreateObject("p");
    GameObject* o = world.CreateObject("o", parent);
    auto* h = o->AddComponent<Host>();
    int steps = 0;
    h->StartCoroutine(CountFrames(&steps));
    Frame(world);
    c.act(world, o);
    Frame(world);
    Frame(world);
    // One step at the start and one in the frame before the act make 2; the two frames after it
    // must add none.
    EXPECT_EQ(steps, 2) << c.what;
    EXPECT_EQ(world.routineCount(), 0u) << c.what;
  }
}

TEST(RoutineTest, HandleStopsOneRoutine) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  int a = 0, b = 0;
  RoutineHandle ha = h->StartCoroutine(CountFrames(&a));
  // The returned handle is dropped at once and the routine still runs, as b reaching 2 shows.
  h->StartCoroutine(CountFrames(&b));
  EXPECT_TRUE(ha.running());
  ha.Stop();
  Frame(world);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(ha.running());
}

TEST(RoutineTest, InactiveObjectCannotStartOne) {
  World world;
  GameObject* o = world.CreateObject("o");
  auto* h = o->AddComponent<Host>();
  o->SetActive(false);
  int steps = 0;
  SetLogToStderr(false);
  h->StartCoroutine(CountFrames(&steps));
  SetLogToStderr(true);
  // Even the first step, which normally runs inside StartCoroutine, must not happen.
  EXPECT_EQ(steps, 0);
}

}  // namespace

namespace {

Routine SwitchScene(World* w, int* steps) {
  ++*steps;
  w->LoadSceneNow("RoutineTestB");
  co_await NextFrame{};
  ++*steps;
}

Routine StopsItself(Component* self, int* steps) {
  ++*steps;
  // Called while this coroutine is still executing and has not reached its wait, so the stop has
  // to take effect once the body suspends. The second increment must never run.
  self->StopAllCoroutines();
  co_await NextFrame{};
  ++*steps;
}

// A routine started between frames whose first step switches scene: the switch waits for
// the end of the frame, and the routine goes with its object.
TEST(RoutineTest, FirstStepThatLoadsASceneAtOnceWaitsForTheEndOfTheFrame) {
  SceneRegistry::Get().Register("RoutineTestA",
                                [](World& w) { w.CreateObject("a")->AddComponent<Host>(); });
  SceneRegistry::Get().Register("RoutineTestB", [](World& w) { w.CreateObject("b"); });
  World world;
  world.LoadSceneNow("RoutineTestA");
  Frame(world);
  auto* h = world.Find("a")->GetComponent<Host>();
  int steps = 0;
  SetLogToStderr(false);
  RoutineHandle handle = h->StartCoroutine(SwitchScene(&world, &steps));
  SetLogToStderr(true);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(handle.running());
  EXPECT_EQ(world.activeSceneName(), "RoutineTestA");
  // The pending switch leaves the routine counted; it sits at its wait until the next frame.
  EXPECT_EQ(world.routineCount(), 1u);
  Frame(world);
  EXPECT_EQ(world.activeSceneName(), "RoutineTestB");
  EXPECT_EQ(world.Find("a"), nullptr);
  EXPECT_EQ(steps, 2);  // stepped once more in that frame, before the swap
  EXPECT_EQ(world.routineCount(), 0u);
  EXPECT_FALSE(handle.running());
}

TEST(RoutineTest, StoppedDuringItsFirstStepIsNotKept) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  int steps = 0;
  RoutineHandle handle = h->StartCoroutine(StopsItself(h, &steps));
  EXPECT_EQ(steps, 1);
  Frame(world);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(world.routineCount(), 0u);
  EXPECT_FALSE(handle.running());
}

}  // namespace

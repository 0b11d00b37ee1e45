/*
 * Feeds hand-built events straight to an Input and reads back the wheel total, the pointer state,
 * the event list and the touch count. BeginFrame opens a frame by clearing the per-frame part, the
 * wheel total and event list, while the fingers that are down carry over from frame to frame. The
 * touch tests turn on multiTouchEnabled, which decides how many fingers are shown and whether a
 * later finger may move the pointer. The last test sends SDL events through a headless Engine, so
 * the translation from SDL is covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"

using namespace engine;

namespace {

using K = InputEvent::Kind;

// Leaving out the id gives kNoFinger, an unnamed finger: such events can be counted but not
// matched to one another.
InputEvent Finger(K kind, std::int64_t id = InputEvent::kNoFinger) {
  InputEvent e{kind, {}};
  e.finger = id;
  return e;
}

// Each step is one event; the expected count is read after it.
struct Step {
  InputEvent event;
  int touches;
};

TEST(InputWheelTest, TurnsAddUpOverTheFrameMoveThePointerAndStartAgainNextFrame) {
  Input in;
  in.BeginFrame();
  in.Apply({K::PointerMove, {5, 6}});
  // The two turns sum per axis: x is 0 + 0.5 = 0.5 and y is -1 - 0.25 = -1.25. The pointer takes
  // the place of the later turn, not a sum.
  in.Apply(InputEvent::WheelAt({100, 200}, {0, -1}));
  in.Apply(InputEvent::WheelAt({110, 200}, {0.5f, -0.25f}));
  EXPECT_EQ(in.wheelDelta(), (Vec2{0.5f, -1.25f}));
  EXPECT_EQ(in.pointerPosition(), (Vec2{110, 200}));
  ASSERT_EQ(in.events().size(), 3u);
  EXPECT_EQ(in.events()[1].kind, K::Wheel);
  // The event list keeps the single turns; adding up happens in wheelDelta alone.
  EXPECT_EQ(in.events()[1].wheel, (Vec2{0, -1}));
  EXPECT_FALSE(in.pointerWentDown());
  EXPECT_FALSE(in.pointerHeld());
  in.BeginFrame();
  EXPECT_EQ(in.wheelDelta(), Vec2{});
  EXPECT_TRUE(in.events().empty());
}

// With the switch off the count stays at 1 while at least one finger is down, so two downs and one
// up read 1, 1, 1. Surplus ups stop at 0. With ids, a repeated down adds nothing and an up for an
// id that isn't down takes nothing away.
TEST(InputTouchTest, CountFollowsTheFingersDownWithAndWithoutIds) {
  struct Case {
    const char* name;
    bool multiTouch;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"off, two down one up, unnamed",
       false,
       {{Finger(K::FingerDown), 1}, {Finger(K::FingerDown), 1}, {Finger(K::FingerUp), 1},
        {Finger(K::FingerUp), 0}, {Finger(K::FingerUp), 0}}},
      {"on, unnamed",
       true,
       {{Finger(K::FingerDown), 1}, {Finger(K::FingerDown), 2}, {Finger(K::FingerUp), 1},
        {Finger(K::FingerUp), 0}, {Finger(K::FingerUp), 0}}},
      {"off, by id, first lifted first",
       false,
       {{Finger(K::FingerDown, 7), 1}, {Finger(K::FingerDown, 9), 1},
        {Finger(K::FingerUp, 7), 1}, {Finger(K::FingerUp, 9), 0}}},
      {"on, by id, repeated down and unknown up",
       true,
       {{Finger(K::FingerDown, 7), 1}, {Finger(K::FingerDown, 7), 1},
        {Finger(K::FingerDown, 9), 2}, {Finger(K::FingerUp, 42), 2},
        {Finger(K::FingerUp, 9), 1}, {Finger(K::FingerUp, 9), 1}, {Finger(K::FingerUp, 7), 0}}},
  };
  for (const auto& c : cases) {
    Input in;
    in.multiTouchEnabled = c.multiTouch;
    int i = 0;
    for (const auto& s : c.steps) {
      in.Apply(s.event);
      EXPECT_EQ(in.touchCount(), s.touches) << c.name << ", after step " << i;
      ++i;
    }
  }
}

// Fingers must be tracked even while the switch hides them: the count goes from 1 to 2 with no new
// event in between.
TEST(InputTouchTest, SwitchingMultiTouchBackOnShowsEveryFingerStillDown) {
  Input in;
  in.multiTouchEnabled = false;
  in.Apply(Finger(K::FingerDown, 1));
  in.Apply(Finger(K::FingerDown, 2));
  EXPECT_EQ(in.touchCount(), 1);
  in.multiTouchEnabled = true;
  EXPECT_EQ(in.touchCount(), 2);
}

// The order the system's mouse emulation gives: the tracked finger's press comes just
// before its FingerDown; a later finger sends no pointer events until the tracked one is
// lifted, and then a new finger becomes the tracked one.
TEST(InputTouchTest, WithMultiTouchOffALaterFingerNeverDrivesThePointer) {
  for (bool multiTouch : {false, true}) {
    SCOPED_TRACE(multiTouch ? "on" : "off");
    Input in;
    in.multiTouchEnabled = multiTouch;
    in.BeginFrame();
    in.Apply({K::PointerDown, {10, 10}});
    in.Apply(Finger(K::FingerDown, 1));
    in.Apply(Finger(K::FingerDown, 2));
    in.Apply({K::PointerMove, {12, 10}});
    in.Apply({K::PointerUp, {12, 10}});
    in.Apply(Finger(K::FingerUp, 1));
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerWentUp());
    // One press, two finger downs, a move, a release and one finger up make six: finger 2's own
    // event stays in the list even with the switch off.
    EXPECT_EQ(in.events().size(), 6u);

    // Finger 2 still down; finger 3 presses, drags and lifts.
    in.BeginFrame();
    in.Apply({K::PointerDown, {300, 300}});
    in.Apply(Finger(K::FingerDown, 3));
    in.Apply({K::PointerMove, {310, 300}});
    in.Apply({K::PointerUp, {310, 300}});
    in.Apply(Finger(K::FingerUp, 3));
    int pointerEvents = 0;
    for (const auto& e : in.events())
      if (e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp)
        ++pointerEvents;
    // With the switch on, finger 3's press, move and release all get through. With it off they are
    // dropped from the list as well as from the state, and the pointer stays where finger 1 left
    // it, at (12, 10).
    if (multiTouch) {
      EXPECT_TRUE(in.pointerWentDown());
      EXPECT_EQ(in.pointerPosition(), (Vec2{310, 300}));
      EXPECT_EQ(pointerEvents, 3);
    } else {
      EXPECT_FALSE(in.pointerWentDown());
      EXPECT_FALSE(in.pointerWentUp());
      EXPECT_FALSE(in.pointerHeld());
      EXPECT_EQ(in.pointerPosition(), (Vec2{12, 10}));
      EXPECT_EQ(pointerEvents, 0);
    }

    // With every finger up the next press is the first finger again.
    in.Apply(Finger(K::FingerUp, 2));
    // A new frame clears the press seen above; otherwise the multi-touch round could pass on
    // finger 3's press.
    in.BeginFrame();
    in.Apply({K::PointerDown, {50, 60}});
    in.Apply(Finger(K::FingerDown, 4));
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vec2{50, 60}));
  }
}

// A mouse sends pointer events with no finger events, so no finger is ever down to block it. The
// second round shows that the first press and release leave nothing behind that would swallow the
// next press.
TEST(InputTouchTest, DesktopMouseIsUntouchedByTheSwitch) {
  Input in;
  in.multiTouchEnabled = false;
  for (int i = 0; i < 2; ++i) {
    in.BeginFrame();
    in.Apply({K::PointerDown, {5, 5}});
    in.Apply({K::PointerMove, {6, 7}});
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    in.Apply({K::PointerUp, {8, 9}});
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_EQ(in.pointerPosition(), (Vec2{8, 9}));
    EXPECT_EQ(in.events().size(), 3u);
  }
}

// Through the engine's own event loop: SDL finger events as the window would send them.
TEST(InputTouchTest, SdlFingerEventsCountThroughTheFrame) {
  auto dir = std::filesystem::temp_directory_path() / "engine-input-sdl-fingers";
  std::filesystem::remove_all(dir);
  EngineOptions o;
  o.headless = true;
  o.fixedDt = true;
  o.dataDir = dir;
  o.openPrefs = false;
  auto eng = std::make_unique<Engine>(o);
  ASSERT_TRUE(eng->ok());
  eng->input().multiTouchEnabled = false;
  // SDL_PushEvent copies the event, so a local one will do. A failed ASSERT_EQ leaves this lambda
  // only, and the test goes on.
  auto push = [](Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  push(SDL_FINGERDOWN, 1);
  push(SDL_FINGERDOWN, 2);
  eng->Frame();
  EXPECT_EQ(eng->input().touchCount(), 1);
  push(SDL_FINGERUP, 1);
  eng->Frame();
  EXPECT_EQ(eng->input().touchCount(), 1);  // finger 2 is still down
  push(SDL_FINGERUP, 2);
  eng->Frame();
  EXPECT_EQ(eng->input().touchCount(), 0);
  // The engine goes before the directory it was given for its data.
  eng.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Feeds made-up events into the input code and checks the pointer, wheel and finger count that
 * come out. Some tests hand InputEvents straight to Input with Apply, one gives finger phases to
 * TouchPointer and compares the InputEvents it returns, and two push SDL events into a headless
 * Engine, run Frame and read its Input. Fingers stay down across frames, while the event list, the
 * wheel sum and the went-down and went-up flags belong to one frame and start again at BeginFrame.
 * Order matters too: a finger's pointer press comes before its FingerDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

using K = InputEvent::Kind;

// Without an id the event can only be tallied; with one, Input can tell a repeated down or an
// unknown up from a new finger. The position stays zero, as the pointer events carry the place.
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

// Turns add up per axis: 0 + 0.5 gives 0.5 and -1 - 0.25 gives -1.25. These fractions are exact in
// binary, so comparing with EXPECT_EQ holds. The pointer ends where the last turn happened, not at
// the earlier move.
TEST(InputWheelTest, TurnsAddUpOverTheFrameMoveThePointerAndStartAgainNextFrame) {
  Input in;
  in.BeginFrame();
  in.Apply({K::PointerMove, {5, 6}});
  in.Apply(InputEvent::WheelAt({100, 200}, {0, -1}));
  in.Apply(InputEvent::WheelAt({110, 200}, {0.5f, -0.25f}));
  EXPECT_EQ(in.wheelDelta(), (Vec2{0.5f, -1.25f}));
  EXPECT_EQ(in.pointerPosition(), (Vec2{110, 200}));
  ASSERT_EQ(in.events().size(), 3u);
  EXPECT_EQ(in.events()[1].kind, K::Wheel);
  EXPECT_EQ(in.events()[1].wheel, (Vec2{0, -1}));
  EXPECT_FALSE(in.pointerWentDown());
  EXPECT_FALSE(in.pointerHeld());
  in.BeginFrame();
  EXPECT_EQ(in.wheelDelta(), Vec2{});
  EXPECT_TRUE(in.events().empty());
}

TEST(InputTouchTest, CountFollowsTheFingersDownWithAndWithoutIds) {
  struct Case {
    const char* name;
    bool multiTouch;
    std::vector<Step> steps;
  };
  // Switched off, the count is capped at 1 but the fingers behind it are still tracked: two downs
  // and one up read 1, and it takes the second up to reach 0. An up with no finger down leaves 0
  // rather than going below it. With ids, a second down of 7 is no new finger and an up of 42
  // takes none away.
  const Case cases[] = {
      {"off, two down one up, unnamed",
       false,
       {{Finger(K::FingerDown), 1},
        {Finger(K::FingerDown), 1},
        {Finger(K::FingerUp), 1},
        {Finger(K::FingerUp), 0},
        {Finger(K::FingerUp), 0}}},
      {"on, unnamed",
       true,
       {{Finger(K::FingerDown), 1},
        {Finger(K::FingerDown), 2},
        {Finger(K::FingerUp), 1},
        {Finger(K::FingerUp), 0},
        {Finger(K::FingerUp), 0}}},
      {"off, by id, first lifted first",
       false,
       {{Finger(K::FingerDown, 7), 1},
        {Finger(K::FingerDown, 9), 1},
        {Finger(K::FingerUp, 7), 1},
        {Finger(K::FingerUp, 9), 0}}},
      {"on, by id, repeated down and unknown up",
       true,
       {{Finger(K::FingerDown, 7), 1},
        {Finger(K::FingerDown, 7), 1},
        {Finger(K::FingerDown, 9), 2},
        {Finger(K::FingerUp, 42), 2},
        {Finger(K::FingerUp, 9), 1},
        {Finger(K::FingerUp, 9), 1},
        {Finger(K::FingerUp, 7), 0}}},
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

// The cap applies to what is read, not to what is kept: the count goes from 1 to 2 with no event
// in between.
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
  // The first frame gives the same result either way; the switch only shows once a finger presses
  // while another is down.
  for (bool multiTouch : {false, true}) {
    SCOPED_TRACE(multiTouch ? "on" : "off");
    Input in;
    in.multiTouchEnabled = multiTouch;
    in.BeginFrame();
    // Comes before its FingerDown, so no finger counts as down yet and the press is let through.
    in.Apply({K::PointerDown, {10, 10}});
    in.Apply(Finger(K::FingerDown, 1));
    in.Apply(Finger(K::FingerDown, 2));
    in.Apply({K::PointerMove, {12, 10}});
    in.Apply({K::PointerUp, {12, 10}});
    in.Apply(Finger(K::FingerUp, 1));
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_EQ(in.events().size(), 6u);

    // Finger 2 still down; finger 3 presses, drags and lifts.
    in.BeginFrame();
    // Finger 2 is still down from the last frame, which marks this press as a later finger's. With
    // multi-touch off it is dropped together with its move and release.
    in.Apply({K::PointerDown, {300, 300}});
    in.Apply(Finger(K::FingerDown, 3));
    in.Apply({K::PointerMove, {310, 300}});
    in.Apply({K::PointerUp, {310, 300}});
    in.Apply(Finger(K::FingerUp, 3));
    int pointerEvents = 0;
    for (const auto& e : in.events())
      if (e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp)
        ++pointerEvents;
    if (multiTouch) {
      EXPECT_TRUE(in.pointerWentDown());
      EXPECT_EQ(in.pointerPosition(), (Vec2{310, 300}));
      EXPECT_EQ(pointerEvents, 3);
    } else {
      EXPECT_FALSE(in.pointerWentDown());
      EXPECT_FALSE(in.pointerWentUp());
      EXPECT_FALSE(in.pointerHeld());
      // Still the place of the first frame's release: a dropped move leaves no trace in the
      // position either.
      EXPECT_EQ(in.pointerPosition(), (Vec2{12, 10}));
      EXPECT_EQ(pointerEvents, 0);
    }

    // With every finger up the next press is the first finger again.
    in.Apply(Finger(K::FingerUp, 2));
    // The last finger was lifted before this, so the press below meets no finger down; the new
    // frame also clears the flags, so they speak of this press alone.
    in.BeginFrame();
    in.Apply({K::PointerDown, {50, 60}});
    in.Apply(Finger(K::FingerDown, 4));
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vec2{50, 60}));
  }
}

// A mouse sends no finger events, so there is no held finger for a press to be dropped against.
// The second round would fail if the first press had been remembered as a finger.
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
  const EngineOptions o = test::HeadlessOptions({.dataDir = dir, .audio = true});
  auto eng = std::make_unique<Engine>(o);
  ASSERT_TRUE(eng->ok());
  eng->input().multiTouchEnabled = false;
  // SDL_PushEvent returns 1 when the event was queued. A failed ASSERT_EQ here leaves only the
  // lambda; the test itself goes on.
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
  // The engine is given this folder as its dataDir, so it goes before the folder does.
  eng.reset();
  std::filesystem::remove_all(dir);
}

// The first finger down holds the pointer until it lifts; other fingers only count.
TEST(TouchPointerTest, FirstFingerPressesMovesAndReleasesThePointer) {
  using P = TouchPointer::Phase;
  struct In {
    P phase;
    std::int64_t finger;
    Vec2 at;
  };
  struct Out {
    K kind;
    std::int64_t finger;  // kNoFinger for pointer events
    Vec2 at;
  };
  constexpr auto none = InputEvent::kNoFinger;
  struct Case {
    const char* name;
    std::vector<In> in;
    std::vector<Out> out;
  };
  // A finger that presses or lifts the pointer gives two events, pointer first and finger second;
  // Input needs that order to tell a first press from a later one. The tap's release lands at its
  // own place, {11, 21}, with no move sent. After finger 1 lifts, finger 2 doesn't inherit the
  // pointer, so its move gives nothing, but a new finger 7 does press it. An up of an unknown
  // finger is still passed on; Input leaves its count alone.
  const std::vector<Case> cases = {
      {"tap",
       {{P::Down, 3, {10, 20}}, {P::Up, 3, {11, 21}}},
       {{K::PointerDown, none, {10, 20}},
        {K::FingerDown, 3, {}},
        {K::PointerUp, none, {11, 21}},
        {K::FingerUp, 3, {}}}},
      {"drag",
       {{P::Down, 1, {0, 0}}, {P::Move, 1, {5, 0}}, {P::Move, 1, {9, 2}}, {P::Up, 1, {9, 2}}},
       {{K::PointerDown, none, {0, 0}},
        {K::FingerDown, 1, {}},
        {K::PointerMove, none, {5, 0}},
        {K::PointerMove, none, {9, 2}},
        {K::PointerUp, none, {9, 2}},
        {K::FingerUp, 1, {}}}},
      {"a second finger neither moves nor releases the pointer",
       {{P::Down, 1, {1, 1}},
        {P::Down, 2, {50, 50}},
        {P::Move, 2, {60, 60}},
        {P::Up, 2, {60, 60}},
        {P::Move, 1, {2, 2}},
        {P::Up, 1, {2, 2}}},
       {{K::PointerDown, none, {1, 1}},
        {K::FingerDown, 1, {}},
        {K::FingerDown, 2, {}},
        {K::FingerUp, 2, {}},
        {K::PointerMove, none, {2, 2}},
        {K::PointerUp, none, {2, 2}},
        {K::FingerUp, 1, {}}}},
      {"a finger down after the first lifted takes the pointer over",
       {{P::Down, 1, {1, 1}},
        {P::Down, 2, {5, 5}},
        {P::Up, 1, {1, 1}},
        {P::Move, 2, {6, 6}},
        {P::Down, 7, {8, 8}}},
       {{K::PointerDown, none, {1, 1}},
        {K::FingerDown, 1, {}},
        {K::FingerDown, 2, {}},
        {K::PointerUp, none, {1, 1}},
        {K::FingerUp, 1, {}},
        {K::PointerDown, none, {8, 8}},
        {K::FingerDown, 7, {}}}},
      {"a repeated down and a stray up change nothing",
       {{P::Down, 4, {1, 1}}, {P::Down, 4, {2, 2}}, {P::Up, 9, {3, 3}}, {P::Move, 9, {3, 3}}},
       {{K::PointerDown, none, {1, 1}}, {K::FingerDown, 4, {}}, {K::FingerUp, 9, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, since it remembers between calls which finger holds the pointer.
    TouchPointer touch;
    std::vector<InputEvent> got;
    for (const In& i : c.in) {
      auto more = touch.Translate(i.phase, i.finger, i.at);
      got.insert(got.end(), more.begin(), more.end());
    }
    ASSERT_EQ(got.size(), c.out.size());
    for (size_t k = 0; k < got.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(got[k].kind, c.out[k].kind);
      EXPECT_EQ(got[k].finger, c.out[k].finger);
      EXPECT_EQ(got[k].position, c.out[k].at);
    }
  }
}

// A tap or a drag on a touch screen reaches the game as the same pointer events as with the
// mouse, once each, even with the mouse events that a system's touch emulation adds (SDL
// marks those, and sends each before its finger event).
TEST(InputTouchTest, SdlFingerGesturesGiveTheMousesPointerEventsOnce) {
  auto dir = std::filesystem::temp_directory_path() / "engine-input-sdl-gestures";
  std::filesystem::remove_all(dir);
  const EngineOptions o = test::HeadlessOptions({.dataDir = dir, .audio = true});
  auto eng = std::make_unique<Engine>(o);
  ASSERT_TRUE(eng->ok());
  // Finger positions are fractions of the window and mouse positions are pixels, so the paths are
  // scaled for the mouse.
  const float w = static_cast<float>(o.width), h = static_cast<float>(o.height);
  auto pushMouse = [](Uint32 type, Uint32 which, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = static_cast<Sint32>(x);
      e.motion.y = static_cast<Sint32>(y);
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(x);
      e.button.y = static_cast<Sint32>(y);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  auto pushFinger = [](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 5;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  // Runs the frame that takes in the queued events, then keeps the pointer ones; finger events
  // have no counterpart in the mouse run.
  auto pointerEvents = [&] {
    eng->Frame();
    std::vector<InputEvent> got;
    for (const InputEvent& e : eng->input().events())
      if (e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp)
        got.push_back(e);
    return got;
  };
  struct Gesture {
    const char* name;
    std::vector<Vec2> path;  // fractions of the window: down, moves, up
  };
  const std::vector<Gesture> gestures = {
      {"tap", {{0.5f, 0.25f}, {0.5f, 0.25f}}},
      {"drag along a row", {{0.2f, 0.5f}, {0.3f, 0.5f}, {0.45f, 0.51f}, {0.6f, 0.5f}}},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    const size_t last = g.path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
      const Uint32 type = i == 0      ? SDL_MOUSEBUTTONDOWN
                          : i == last ? SDL_MOUSEBUTTONUP
                                      : SDL_MOUSEMOTION;
      pushMouse(type, 0, g.path[i].x * w, g.path[i].y * h);
    }
    // The mouse run is the measure for both finger runs: one event for each point, 2 for the tap
    // and 4 for the drag.
    const std::vector<InputEvent> byMouse = pointerEvents();
    ASSERT_EQ(byMouse.size(), g.path.size());

    for (bool emulated : {false, true}) {
      SCOPED_TRACE(emulated ? "with the system's mouse emulation" : "fingers alone");
      for (size_t i = 0; i <= last; ++i) {
        const Uint32 mouse = i == 0      ? SDL_MOUSEBUTTONDOWN
                             : i == last ? SDL_MOUSEBUTTONUP
                                         : SDL_MOUSEMOTION;
        const Uint32 finger = i == 0 ? SDL_FINGERDOWN : i == last ? SDL_FINGERUP : SDL_FINGERMOTION;
        // SDL_TOUCH_MOUSEID marks the mouse event as made from a touch. Were it counted as well,
        // the drag would give 8 pointer events instead of 4.
        if (emulated) pushMouse(mouse, SDL_TOUCH_MOUSEID, g.path[i].x * w, g.path[i].y * h);
        pushFinger(finger, g.path[i].x, g.path[i].y);
      }
      const std::vector<InputEvent> byFinger = pointerEvents();
      ASSERT_EQ(byFinger.size(), byMouse.size());
      for (size_t i = 0; i < byMouse.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(byFinger[i].kind, byMouse[i].kind);
        // The cast to Sint32 cut the mouse position to whole pixels, so up to one pixel of
        // difference is allowed.
        EXPECT_NEAR(byFinger[i].position.x, byMouse[i].position.x, 1.0f);
        EXPECT_NEAR(byFinger[i].position.y, byMouse[i].position.y, 1.0f);
      }
    }
    EXPECT_FALSE(eng->input().pointerHeld());
    EXPECT_EQ(eng->input().touchCount(), 0);
  }
  eng.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace

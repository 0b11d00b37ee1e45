// Scroll views: dragging, velocity, inertia, edges, clipping, buttons in a scrolling row and
// the mouse wheel.
#include <cmath>

#include "engine/ui_event_trigger.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

// A 600 x 200 horizontal scroll view at (0, 500) with a masked viewport (itself).
class UiScrollTest : public UiTest {
 protected:
  void Build(ScrollRect::MovementType type, float contentWidth, float startX) {
    Image* view = ImageBox("scroll", {0, 500, 600, 200}, {0.25f, 0.25f, 0.25f, 1});
    view->gameObject().AddComponent<Mask>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = type;
    content = Box("content", {startX, 0, contentWidth, 200}, &view->gameObject());
    scroll->content = content;
  }
  float x() const { return content->transform().anchoredPosition().x; }

  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
};

TEST_F(UiScrollTest, ContentFollowsThePointerAndVelocityIsMeasuredFromItsMotion) {
  struct Case {
    const char* what;
    float step;  // pointer pixels per frame (positive: to the right)
  };
  for (Case c : {Case{"to the left", -20}, Case{"to the right", 20}}) {
    SCOPED_TRACE(c.what);
    Build(ScrollRect::MovementType::Elastic, 4000, -1500);
    const float dt = 1.0f / 60;
    Vec2 at{300, 600};
    Press(at);
    Frames();
    float expected = 0;
    for (int i = 1; i <= 12; ++i) {
      at.x += c.step;
      Move(at);
      Frames();
      // The drag begins on the first move (past the threshold) and measures from there.
      float moved = i == 1 ? 0 : c.step;
      expected += (moved / dt - expected) * std::min(1.0f, dt * 10);
      EXPECT_NEAR(scroll->velocity().x, expected, 0.5f) << "frame " << i;
    }
    EXPECT_NEAR(x(), -1500 + 11 * c.step, 0.01f);
    EXPECT_GT(scroll->velocity().x * c.step, 0) << "velocity has the sign of the motion";
    EXPECT_TRUE(scroll->dragging());
    Release(at);
    Frames();
    EXPECT_FALSE(scroll->dragging());
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

TEST_F(UiScrollTest, InertiaGlidesOnAndDecaysByTheRateAfterRelease) {
  Build(ScrollRect::MovementType::Elastic, 6000, -2000);
  DragGesture({500, 600}, {200, 600}, 10, false);
  Release({200, 600});
  Frames();
  float v = scroll->velocity().x, last = x();
  ASSERT_LT(v, -1000);
  const float keep = std::pow(0.135f, 1.0f / 60);
  for (int i = 0; i < 30; ++i) {
    Frames();
    EXPECT_NEAR(scroll->velocity().x, v * keep, std::fabs(v) * 1e-4f) << "frame " << i;
    v = scroll->velocity().x;
    EXPECT_NEAR(x() - last, v / 60, 0.01f) << "moves by the velocity";
    last = x();
  }
  Frames(300);
  EXPECT_EQ(scroll->velocity().x, 0) << "stops once slower than one unit a second";
  float rest = x();
  Frames(5);
  EXPECT_EQ(x(), rest);
}

TEST_F(UiScrollTest, StopMovementOrATouchEndsTheGlide) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "a touch" : "StopMovement");
    Build(ScrollRect::MovementType::Elastic, 6000, -2000);
    DragGesture({500, 600}, {200, 600}, 10);
    Frames(3);
    ASSERT_NE(scroll->velocity().x, 0);
    if (touch)
      Press({300, 600});
    else
      scroll->StopMovement();
    Frames();
    float held = x();
    Frames(10);
    EXPECT_EQ(x(), held);
    EXPECT_EQ(scroll->velocity().x, 0);
    if (touch) {
      Release({300, 600});
      Frames();
    }
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

TEST_F(UiScrollTest, MovementTypeDecidesWhatHappensPastTheEdges) {
  struct Case {
    ScrollRect::MovementType type;
    const char* what;
  };
  using M = ScrollRect::MovementType;
  for (Case c : {Case{M::Unrestricted, "unrestricted"}, Case{M::Elastic, "elastic"},
                 Case{M::Clamped, "clamped"}}) {
    SCOPED_TRACE(c.what);
    Build(c.type, 2000, 0);  // the content's left edge at the view's left edge
    DragGesture({100, 600}, {300, 600}, 10, false);  // pulls it 180 past that edge
    float held = x();
    Release({300, 600});
    Frames(90);
    switch (c.type) {
      case M::Unrestricted:
        EXPECT_NEAR(held, 180, 0.01f);
        EXPECT_GT(x(), 180) << "glides on";
        break;
      case M::Elastic:
        EXPECT_GT(held, 20);
        EXPECT_LT(held, 150) << "pulled less far than the pointer went";
        EXPECT_NEAR(x(), 0, 0.5f) << "springs back to the edge";
        break;
      case M::Clamped:
        EXPECT_EQ(held, 0);
        EXPECT_EQ(x(), 0);
        break;
    }
    if (c.type == M::Clamped) {  // and the other end
      scroll->SetHorizontalNormalizedPosition(1);
      EXPECT_NEAR(x(), -1400, 0.01f);
      DragGesture({400, 600}, {100, 600}, 10);
      Frames(30);
      EXPECT_NEAR(x(), -1400, 0.01f);
    }
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

TEST_F(UiScrollTest, NormalizedPositionMapsTheEndsOfTheContent) {
  Build(ScrollRect::MovementType::Elastic, 2000, 0);
  struct Case {
    float n, x;
  };
  for (Case c : {Case{0, 0}, Case{1, -1400}, Case{0.5f, -700}, Case{0.25f, -350}}) {
    SCOPED_TRACE(c.n);
    scroll->SetHorizontalNormalizedPosition(c.n);
    EXPECT_NEAR(x(), c.x, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.n, 1e-4f);
  }
}

TEST_F(UiScrollTest, ClippedChildrenTakeNoClicksOutsideTheViewport) {
  Build(ScrollRect::MovementType::Elastic, 2000, 0);
  ButtonBox("far", {700, 50, 100, 100}, content);  // right of the 600-wide view
  Frames();
  std::vector<uint8_t> px = Render();
  EXPECT_TRUE(Near(PixelAt(px, {750, 600}), {0, 0, 0})) << "clipped away";
  EXPECT_TRUE(Near(PixelAt(px, {300, 600}), {64, 64, 64})) << PixelAt(px, {300, 600});
  Tap({750, 600});
  EXPECT_TRUE(clicks.empty());
  content->transform().SetAnchoredPosition({-300, 0});
  Frames();
  px = Render();
  EXPECT_TRUE(Near(PixelAt(px, {450, 600}), {255, 255, 255}));
  Tap({450, 600});
  EXPECT_EQ(clicks, std::vector<std::string>{"far"});
}

TEST_F(UiScrollTest, PressOnAButtonThenADragScrollsTheRowWithoutAClick) {
  Build(ScrollRect::MovementType::Elastic, 10, 0);
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 20;
  row->childAlignment = TextAnchor::MiddleLeft;
  content->AddComponent<ContentSizeFitter>()->horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 10; ++i)
    ButtonBox("dressBtn_" + std::to_string(i), {0, 0, 150, 150}, content);
  Frames();
  EXPECT_FLOAT_EQ(content->transform().rectSize().x, 10 * 150 + 9 * 20);

  DragGesture({250, 600}, {50, 600}, 10);  // starts on dressBtn_1
  EXPECT_TRUE(clicks.empty());
  EXPECT_LT(x(), -150);
  EXPECT_NE(world().Find("dressBtn_1")->GetComponent<Button>()->state(), Selectable::State::Pressed)
      << "the drag took the press over";
  scroll->StopMovement();
  content->transform().SetAnchoredPosition({0, 0});
  Frames();
  Tap({250, 600});
  EXPECT_EQ(clicks, std::vector<std::string>{"dressBtn_1"});
  EXPECT_EQ(selected()->name(), "dressBtn_1");
}

TEST_F(UiScrollTest, DragListenersOnTheScrollViewSeeTheReleaseVelocity) {
  struct Case {
    const char* what;
    float step;
    bool fast;  // beyond 350 units a second to the left
  };
  for (Case c : {Case{"a flick", -60, true}, Case{"a slow push", -4, false}}) {
    SCOPED_TRACE(c.what);
    Build(ScrollRect::MovementType::Elastic, 6000, -2000);
    auto* trigger = scroll->gameObject().AddComponent<EventTrigger>();
    float atEnd = 0;
    int begins = 0;
    trigger->Add(EventKind::BeginDrag, [&](const PointerEventData&) { ++begins; });
    trigger->Add(EventKind::EndDrag,
                 [&](const PointerEventData&) { atEnd = scroll->velocity().x; });
    Vec2 at{500, 600};
    Press(at);
    Frames();
    for (int i = 0; i < 8; ++i) {
      at.x += c.step;
      Move(at);
      Frames();
    }
    Release(at);
    Frames();
    EXPECT_EQ(begins, 1);
    EXPECT_LT(x(), -2000) << "the scroll view still scrolled";
    EXPECT_EQ(atEnd < -350, c.fast) << atEnd;
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

}  // namespace
// The wheel, notch by notch, over a card of the row: on and back along the row, stopping at
// both ends without going past them, whatever the view does with drags past its edges.
TEST_F(UiScrollTest, TheWheelScrollsARowBothWaysAndStopsAtItsEnds) {
  using M = ScrollRect::MovementType;
  for (M type : {M::Elastic, M::Clamped}) {
    SCOPED_TRACE(type == M::Elastic ? "elastic" : "clamped");
    Build(type, 2000, 0);
    ButtonBox("card", {0, 0, 2000, 200}, content);
    Frames();
    struct Step {
      const char* what;
      float notches, sideways;
      float x;  // where the content comes to rest
    };
    const Step steps[] = {
        {"toward the person: on", -1, 0, -120},
        {"sideways to the right: on", 0, 1, -240},
        {"away from the person: back", 1, 0, -120},
        {"a touchpad's fractions", -0.25f, 0, -150},
        {"far on: stops at the right end", -100, 0, -1400},
        {"on at the end: stays", -3, 0, -1400},
        {"far back: stops at the left end", 100, 0, 0},
        {"back at the start: stays", 2, 0, 0},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      Wheel({300, 600}, s.notches, s.sideways);
      for (int i = 0; i < 40; ++i) {
        Frames();
        EXPECT_LE(x(), 0.001f) << "frame " << i;
        EXPECT_GE(x(), -1400.001f) << "frame " << i;
      }
      EXPECT_NEAR(x(), s.x, 0.5f);
      Frames(30);
      EXPECT_NEAR(x(), s.x, 0.5f) << "and rests there";
    }
    EXPECT_TRUE(clicks.empty()) << "the wheel presses no card";
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

TEST_F(UiScrollTest, TheWheelGlidesThereQuicklyAndUnrestrictedRowsHaveNoEnds) {
  Build(ScrollRect::MovementType::Unrestricted, 2000, 0);
  Wheel({300, 600}, -2);
  Frames();
  float first = x();
  EXPECT_LT(first, -20) << "starts on the frame of the turn";
  EXPECT_GT(first, -240) << "but glides rather than jumps";
  Frames(11);
  EXPECT_NEAR(x(), -240, 240 * 0.05f) << "most of the way after 0.2 s";
  Wheel({300, 600}, -20);
  Frames(60);
  EXPECT_NEAR(x(), -2640, 0.5f) << "past the content's end";
  // Turned back mid-way: the rest of the way on is dropped and the notch back counts whole.
  Wheel({300, 600}, -2);
  Frames();
  const float turnedAt = x();
  Wheel({300, 600}, 1);
  Frames(60);
  EXPECT_NEAR(x(), turnedAt + 120, 0.5f);
}

TEST_F(UiScrollTest, AVerticalViewTakesBothWheelDirectionsTooAndAViewOnBothAxesEachItsOwn) {
  struct Case {
    bool horizontal, vertical;
    float notches, sideways;
    Vec2 moved;  // of the content, canvas units, y up
  };
  const Case cases[] = {
      {false, true, -1, 0, {0, 120}},  // toward the person: the list moves up
      {false, true, 0, 1, {0, 120}},   // to the right: on as well
      {false, true, 1, 0, {0, 0}},     // back from the top: stays
      {true, true, -1, 1, {-120, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.horizontal << c.vertical << " " << c.notches << " " << c.sideways);
    Image* view = ImageBox("scroll", {0, 500, 600, 200}, {0.25f, 0.25f, 0.25f, 1});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = c.horizontal;
    scroll->vertical = c.vertical;
    // 2000 x 2000 with its top-left corner at the view's.
    content = Box("content", {0, -1800, 2000, 2000}, &view->gameObject());
    scroll->content = content;
    Frames();
    Vec2 start = content->transform().anchoredPosition();
    Wheel({300, 600}, c.notches, c.sideways);
    Frames(60);
    Vec2 moved = content->transform().anchoredPosition() - start;
    EXPECT_NEAR(moved.x, c.moved.x, 0.5f);
    EXPECT_NEAR(moved.y, c.moved.y, 0.5f);
    world().Destroy(world().Find("scroll"));
    Frames();
  }
}

// Only the view under the pointer turns; a drag, a glide or the spring back past an edge
// each keep or take their say.
TEST_F(UiScrollTest, TheWheelReachesTheViewUnderThePointerAndGivesWayToDragsAndSprings) {
  Build(ScrollRect::MovementType::Elastic, 4000, -1000);
  Frames();
  Wheel({300, 900}, -3);  // above the view
  Wheel({700, 600}, -3);  // right of it
  Frames(30);
  EXPECT_EQ(x(), -1000);

  // While dragged, the pointer alone moves the row.
  Press({300, 600});
  Move({250, 600});
  Frames();
  float held = x();
  Wheel({250, 600}, -5);
  Frames(20);
  EXPECT_EQ(x(), held);
  Release({250, 600});
  Frames();

  // A flick's glide gives way to the wheel: it stops, and the turn's way is gone through.
  scroll->StopMovement();
  content->transform().SetAnchoredPosition({-1000, 0});
  DragGesture({500, 600}, {200, 600}, 10);
  ASSERT_LT(scroll->velocity().x, -1000);
  float flicked = x();
  Wheel({300, 600}, 1);
  Frames();
  EXPECT_EQ(scroll->velocity().x, 0);
  Frames(60);
  EXPECT_NEAR(x(), flicked + 120, 30) << "the glide's last frame and the notch back";

  // Pulled past the left edge and let go: the spring brings it back, a wheel turn further
  // out doesn't hold it there.
  scroll->StopMovement();
  content->transform().SetAnchoredPosition({0, 0});
  DragGesture({100, 600}, {300, 600}, 10, false);
  ASSERT_GT(x(), 20);
  Release({300, 600});
  Wheel({300, 600}, 5);
  Frames(90);
  EXPECT_NEAR(x(), 0, 0.5f);

  // A view that leaves the wheel to others: a listener of its own hears the turn.
  scroll->scrollSensitivity = 0;
  auto* trigger = scroll->gameObject().AddComponent<EventTrigger>();
  std::vector<Vec2> heard;
  trigger->Add(EventKind::Scroll,
               [&](const PointerEventData& d) { heard.push_back(d.scrollDelta); });
  Wheel({300, 600}, -0.5f, 2);
  Frames(30);
  EXPECT_NEAR(x(), 0, 0.01f) << "the view itself stays";
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (Vec2{2, -0.5f}));
  EXPECT_EQ(eventSystem->pointerData().scrollDelta, Vec2{}) << "only while it is sent";
}

TEST_F(UiScrollTest, WheelTurnsThatAreNoNumbersMoveNothing) {
  Build(ScrollRect::MovementType::Unrestricted, 2000, -100);
  Frames();
  const float bad[] = {std::nanf(""), INFINITY, -INFINITY};
  for (float b : bad) {
    Wheel({300, 600}, b);
    Wheel({300, 600}, 0, b);
  }
  Frames(30);
  EXPECT_EQ(x(), -100);
  Wheel({300, 600}, -1);
  Frames(60);
  EXPECT_NEAR(x(), -220, 0.5f) << "and the next good turn still works";
}

}  // namespace uitest

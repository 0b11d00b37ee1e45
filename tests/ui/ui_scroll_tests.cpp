// Scroll views: dragging, velocity, inertia, edges, clipping and buttons in a scrolling row.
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
}  // namespace uitest

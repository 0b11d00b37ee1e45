// Pointer dispatch: what is hit, where events go, clicks, drags, selection, filters.
#include <optional>

#include "engine/ui_event_trigger.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/ui_text.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

// No object gives an empty name, so the tables below can write "" for nothing hit or nothing
// selected.
std::string NameOf(const GameObject* o) {
  return o ? o->name() : "";
}

// Refuses (or accepts) every hit on its object and below, counting the questions.
struct Filter : Behaviour<Filter>, HitTestFilter {
  bool accept = false;
  int asked = 0;
  // The count goes up before the answer, so refusals are counted too. The location plays no part:
  // the answer is the same all over the object.
  bool IsRaycastLocationValid(Vec2) override {
    ++asked;
    return accept;
  }
};

using UiEventTest = UiTest;

// Child positions are relative, so "icon" covers 120 to 180 on the canvas. "back" and "front"
// overlap between x = 300 and 400, and the point (350, 200) lies in that overlap.
TEST_F(UiEventTest, TopMostGraphicTakesThePointerAndItBubblesToTheNearestButton) {
  ButtonBox("back", {100, 100, 300, 200});
  ImageBox("icon", {20, 20, 60, 60}, {0, 0, 1, 1}, world().Find("back"));
  ButtonBox("front", {300, 150, 200, 100});  // drawn after "back", so on top of it
  struct Case {
    const char* what;
    Vec2 at;
    const char* hit;      // the graphic's object
    const char* clicked;  // and the button that handles it ("" for none)
  };
  const Case cases[] = {
      {"a child image bubbles to its button", {150, 150}, "icon", "back"},
      {"the button's own image", {250, 270}, "back", "back"},
      {"a later sibling lies on top", {350, 200}, "front", "front"},
      {"only the front one", {450, 200}, "front", "front"},
      {"nothing there", {600, 600}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    // Raycast works in screen coordinates, while Tap takes canvas ones, hence the conversion here
    // alone. The hit names the graphic itself. The click and the selection go to the button found
    // from it upwards.
    EXPECT_EQ(NameOf(eventSystem->Raycast(eng->CanvasToScreen(c.at)).gameObject.get()), c.hit);
    Tap(c.at);
    std::vector<std::string> want;
    // An empty string starts with its terminator, so this adds nothing when no click is expected.
    if (*c.clicked) want.push_back(c.clicked);
    EXPECT_EQ(clicks, want);
    EXPECT_EQ(NameOf(selected()), c.clicked);
  }
}

// A click needs the press and the release on the same control, with no drag taken in between. The
// table runs twice because the second condition depends on whether anything above the button
// handles drags.
TEST_F(UiEventTest, ClickOnlyWithoutDragAndOverTheSameControl) {
  struct Gesture {
    const char* what;
    std::vector<std::pair<InputEvent::Kind, Vec2>> steps;  // one per frame
    bool clickAlone;                                       // the button on its own
    bool clickInScroll;  // the button inside a scroll view (a drag handler above it)
  };
  using K = InputEvent::Kind;
  const Vec2 c{250, 200};
  // A move of 5 stays under the drag threshold and one of 20 passes it. Alone, the button still
  // clicks after the long move, since nobody takes the drag. In a scroll view the same move
  // becomes scrolling and the click is lost.
  const Gesture gestures[] = {
      {"tap", {{K::PointerDown, c}, {K::PointerUp, c}}, true, true},
      {"a wobble under the threshold",
       {{K::PointerDown, c}, {K::PointerMove, c + Vec2{5, 0}}, {K::PointerUp, c + Vec2{5, 0}}},
       true,
       true},
      {"a long move inside the button",
       {{K::PointerDown, c},
        {K::PointerMove, c + Vec2{20, 0}},
        {K::PointerMove, c + Vec2{40, 0}},
        {K::PointerUp, c + Vec2{40, 0}}},
       true,
       false},
      {"released elsewhere",
       {{K::PointerDown, c}, {K::PointerMove, {700, 700}}, {K::PointerUp, {700, 700}}},
       false,
       false},
      {"pressed elsewhere, released on it",
       {{K::PointerDown, {700, 700}}, {K::PointerMove, c}, {K::PointerUp, c}},
       false,
       false},
  };
  for (bool inScroll : {false, true}) {
    GameObject* parent = canvasObject;
    if (inScroll) {
      Image* view = ImageBox("scroll", {50, 50, 600, 400}, {0, 0, 0, 0});
      auto* scroll = view->gameObject().AddComponent<ScrollRect>();
      scroll->content = Box("content", {0, 0, 600, 400}, &view->gameObject());
      scroll->movementType = ScrollRect::MovementType::Unrestricted;
      parent = scroll->content.get();
    }
    Button* b = ButtonBox("button", {100, 100, 300, 200}, parent);
    // The view starts at 50, so an offset of 50 inside it puts the button back at 100, and the
    // same gesture points work for both rounds.
    if (inScroll) b->transform().SetAnchoredPosition({50, 50});  // same place on screen
    for (const Gesture& g : gestures) {
      SCOPED_TRACE(std::string(g.what) + (inScroll ? " in a scroll view" : " alone"));
      clicks.clear();
      for (auto [kind, at] : g.steps) {
        Inject(kind, at);
        // A frame after each event lets every step be handled by itself, so the moves are not
        // merged with the press or the release.
        Frames();
      }
      EXPECT_EQ(clicks.size(), (inScroll ? g.clickInScroll : g.clickAlone) ? 1u : 0u);
      EXPECT_NE(b->state(), Selectable::State::Pressed) << "the press always ends";
      // The long moves scroll the content, and the button with it. Without putting it back, the
      // next gesture would aim at a place the button has left.
      if (inScroll) world().Find("content")->transform().SetAnchoredPosition({});
    }
    // Destroying the view takes its content and button along. On its own, the button is removed
    // directly, so that it doesn't lie under the scroll view in the second round.
    world().Destroy(inScroll ? world().Find("scroll") : &b->gameObject());
    Frames();
  }
}

// "locked" covers 200 to 300 and its badge 210 to 240. At (215, 215) both graphics lie under the
// pointer and the filter on "locked" is asked for each, which makes two questions. At (280, 280)
// there is only the button's own image. After a refusal the search goes on to "under".
TEST_F(UiEventTest, HitTestFilterRefusingLetsThePointerThroughToTheGraphicBelow) {
  ButtonBox("under", {100, 100, 400, 300});
  Button* locked = ButtonBox("locked", {200, 200, 100, 100});
  ImageBox("badge", {10, 10, 30, 30}, {1, 0, 0, 1}, &locked->gameObject());
  Filter* filter = locked->gameObject().AddComponent<Filter>();
  struct Case {
    const char* what;
    bool accept;
    bool enabled;
    Vec2 at;
    const char* hit;
    int asked;  // per hit test
  };
  const Case cases[] = {
      {"refused on the button's image", false, true, {280, 280}, "under", 1},
      {"asked for the child's graphic, then the button's own", false, true, {215, 215}, "under", 2},
      {"accepted", true, true, {280, 280}, "locked", 1},
      {"a disabled filter isn't asked", false, false, {280, 280}, "locked", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    filter->accept = c.accept;
    filter->SetEnabled(c.enabled);
    filter->asked = 0;
    RaycastResult r = eventSystem->Raycast(eng->CanvasToScreen(c.at));
    // This check comes before the tap, whose own hit tests would raise the count further.
    EXPECT_EQ(filter->asked, c.asked);
    // The raycast may return a child's graphic, so the comparison is made on the button that it
    // belongs to.
    Button* hitButton = r.gameObject ? r.gameObject->GetComponentInParent<Button>() : nullptr;
    EXPECT_EQ(NameOf(hitButton ? &hitButton->gameObject() : nullptr), c.hit);
    clicks.clear();
    Tap(c.at);
    EXPECT_EQ(clicks, std::vector<std::string>{c.hit});
  }
}

// The sprite has one pixel per unit, so x = 220 falls on opaque pixel 20 and x = 280 on clear
// pixel 80.
TEST_F(UiEventTest, AlphaThresholdLetsTransparentPixelsThrough) {
  ButtonBox("under", {100, 100, 400, 400});
  // Left half opaque, right half clear.
  auto sprite = MakeSprite(100, 100, [](int x, int) { return x < 50 ? 0xFFFFFFFFu : 0xFFFFFF00u; });
  Button* shape = ButtonBox("shape", {200, 200, 100, 100});
  Image* img = shape->gameObject().GetComponent<Image>();
  img->sprite = sprite;
  struct Case {
    float threshold;
    Vec2 at;
    const char* clicked;
  };
  // A threshold of 0 lets the whole rect take the pointer, clear pixels included. The comparison
  // is inclusive: full alpha still passes at 1.0. No pixel can reach 1.5, so that value lets
  // everything through.
  const Case cases[] = {
      {0, {280, 250}, "shape"},    {0.5f, {220, 250}, "shape"}, {0.5f, {280, 250}, "under"},
      {1.0f, {220, 250}, "shape"}, {1.5f, {220, 250}, "under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " at x " << c.at.x);
    img->alphaHitTestMinimumThreshold = c.threshold;
    clicks.clear();
    Tap(c.at);
    EXPECT_EQ(clicks, std::vector<std::string>{c.clicked});
  }
}

// The listener gets no argument and learns which button was clicked from the selection alone. So
// the selection has to be in place before the click is sent.
TEST_F(UiEventTest, PressSelectsThePressedControlForASharedHandler) {
  std::vector<std::string> seen;
  auto shared = [&] { seen.push_back(NameOf(selected())); };
  for (const char* name : {"dressBtn_3", "dressBtn_4"}) {
    // Index 9 is the digit after "dressBtn_", and it sets the two buttons side by side.
    Button* b = ButtonBox(name, {name[9] == '3' ? 100.0f : 300.0f, 100, 150, 150});
    b->onClick.AddListener(shared);
  }
  Button* off = ButtonBox("off", {500, 100, 150, 150});
  off->interactable = false;

  Press({150, 150});
  Frames();
  EXPECT_EQ(NameOf(selected()), "dressBtn_3") << "selected at the press, before the release";
  Release({150, 150});
  Frames();
  Tap({350, 150});
  EXPECT_EQ(seen, (std::vector<std::string>{"dressBtn_3", "dressBtn_4"}));

  // The press also clears the earlier selection of "dressBtn_4" instead of leaving it, and no
  // click is logged.
  Tap({550, 150});
  EXPECT_EQ(selected(), nullptr) << "a control that isn't interactable isn't selected";
  EXPECT_EQ(clicks, (std::vector<std::string>{"dressBtn_3", "dressBtn_4"}));

  // The selection is set from code this time, so the empty press has something to clear.
  eventSystem->SetSelectedGameObject(world().Find("dressBtn_4"));
  Tap({700, 1000});
  EXPECT_EQ(selected(), nullptr) << "a press on nothing clears the selection";
}

// Taps made while the object is inactive are dropped, not kept for later: after switching on, one
// tap gives exactly one click.
TEST_F(UiEventTest, SwitchedOffEventSystemTakesNoInputAndEndsThePressInProgress) {
  Button* b = ButtonBox("b", {100, 100, 200, 200});
  GameObject* es = world().Find("EventSystem");
  es->SetActive(false);
  Tap({200, 200});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(selected(), nullptr);
  es->SetActive(true);
  Tap({200, 200});
  EXPECT_EQ(clicks.size(), 1u);

  clicks.clear();
  Press({200, 200});
  Frames();
  EXPECT_EQ(b->state(), Selectable::State::Pressed);
  // No frame runs between this and the check, so the press has to be ended during deactivation
  // itself. Otherwise the button would stay pressed for as long as input is off.
  es->SetActive(false);
  EXPECT_NE(b->state(), Selectable::State::Pressed) << "the button got its pointer-up";
  es->SetActive(true);
  // The release arrives with the system on again, but the press it belonged to is already over, so
  // it must not count as a click. The tap after it shows that a new press works as usual.
  Release({200, 200});
  Frames();
  EXPECT_TRUE(clicks.empty()) << "a press cut off by switching input off never clicks";
  Tap({200, 200});
  EXPECT_EQ(clicks.size(), 1u);
}

// The cover and the label are siblings of the button, drawn over it. Once one of them takes the
// pointer, the event bubbles up its own parents and never reaches the button, so there is no
// click.
TEST_F(UiEventTest, GraphicsThatAreNoRaycastTargetsLetThePointerThrough) {
  ButtonBox("b", {100, 100, 300, 300});
  Image* cover = ImageBox("cover", {100, 100, 300, 300}, {1, 0, 0, 0.5f});
  Text* label = Box("label", {100, 100, 300, 300})->AddComponent<Text>();
  label->text = "Label";
  struct Case {
    bool coverTarget, labelTarget;
    size_t clicks;
  };
  for (Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "cover " << c.coverTarget << " label " << c.labelTarget);
    cover->raycastTarget = c.coverTarget;
    label->raycastTarget = c.labelTarget;
    clicks.clear();
    Tap({200, 200});
    EXPECT_EQ(clicks.size(), c.clicks);
  }
  EXPECT_FALSE(Text().raycastTarget) << "texts don't take the pointer unless asked";
}

// The drag of 60 units runs in three steps and gives three drag events, with the begin sent before
// the first of them. At the release, the up comes before the end of the drag.
TEST_F(UiEventTest, EventTriggerGetsTheWholeGestureInOrderAndOnlyWhatItListensFor) {
  std::vector<std::string> log;
  GameObject* wheel = &ImageBox("wheel", {100, 100, 400, 400}, {1, 1, 1, 1})->gameObject();
  auto* trigger = wheel->AddComponent<EventTrigger>();
  const std::pair<EventKind, const char*> kinds[] = {
      {EventKind::PointerDown, "down"}, {EventKind::PointerUp, "up"},
      {EventKind::BeginDrag, "begin"},  {EventKind::Drag, "drag"},
      {EventKind::EndDrag, "end"},      {EventKind::PointerClick, "click"}};
  // The name is copied into the lambda through an init-capture, because before C++20 a structured
  // binding can't be captured by name.
  for (auto [kind, name] : kinds)
    trigger->Add(kind,
                 [&log, n = std::string(name)](const PointerEventData&) { log.push_back(n); });
  DragGesture({200, 200}, {260, 200}, 3);
  // The trigger took both the press and the drag, so it keeps the press until the release,
  // and a dragged press never clicks.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
  log.clear();
  Tap({200, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

  // Only a down listener, on a button's child: the click goes on to the button.
  Button* b = ButtonBox("b", {600, 100, 100, 100});
  auto* childTrigger = ImageBox("child", {10, 10, 50, 50}, {1, 1, 1, 1}, &b->gameObject())
                           ->gameObject()
                           .AddComponent<EventTrigger>();
  childTrigger->Add(EventKind::PointerDown,
                    [&log](const PointerEventData&) { log.push_back("child down"); });
  log.clear();
  clicks.clear();
  // The child covers 610 to 660 by 110 to 160, so this tap lands on it and not on the button's own
  // image.
  Tap({620, 120});
  EXPECT_EQ(log, std::vector<std::string>{"child down"});
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

// The state and the tint are checked together at each step, since the tint has to follow the
// state.
TEST_F(UiEventTest, HoverHighlightsAndPressTintsTheButton) {
  Button* b = ButtonBox("b", {100, 100, 200, 200});
  Image* img = b->gameObject().GetComponent<Image>();
  Move({200, 200});
  Frames();
  EXPECT_EQ(b->state(), Selectable::State::Highlighted);
  EXPECT_EQ(img->tint(), b->colors.highlightedColor);
  Press({200, 200});
  Frames();
  EXPECT_EQ(b->state(), Selectable::State::Pressed);
  EXPECT_EQ(img->tint(), b->colors.pressedColor);
  // The pointer leaves while the button is held. After a release out there the button is back to
  // normal, not highlighted, as nothing hovers over it any more.
  Move({600, 600});
  Frames();
  Release({600, 600});
  Frames();
  EXPECT_EQ(b->state(), Selectable::State::Normal);
  EXPECT_EQ(img->tint(), b->colors.normalColor);
  // This is a plain field, so the change shows only once a frame has run.
  b->interactable = false;
  Frames();
  EXPECT_EQ(img->tint(), b->colors.disabledColor);
}

// The rule matches the drawing order, so the canvas seen on top is the one that gets the tap. On
// equal orders that is the one made later, and negative orders sort below as well.
TEST_F(UiEventTest, HigherSortingOrderCanvasIsTriedFirst) {
  ButtonBox("main", {100, 100, 200, 200});
  GameObject* overlay = world().CreateUIObject("Overlay");
  Canvas* oc = overlay->AddComponent<Canvas>();
  oc->Refresh();
  ButtonBox("over", {100, 100, 200, 200}, overlay);
  struct Case {
    int mainOrder, overlayOrder;
    const char* clicked;
  };
  for (Case c : {Case{0, 0, "over"}, Case{2, 1, "main"}, Case{0, 1, "over"}, Case{1, -1, "main"}}) {
    SCOPED_TRACE(testing::Message() << c.mainOrder << " vs " << c.overlayOrder);
    canvas->SetSortingOrder(c.mainOrder);
    oc->SetSortingOrder(c.overlayOrder);
    clicks.clear();
    Tap({200, 200});
    EXPECT_EQ(clicks, std::vector<std::string>{c.clicked});
  }
}

// The canvas keeps a height of 1336 units and its width follows the screen's shape: 376 x 668
// pixels still give 752 units, and 900 x 1336 give 900.
TEST_F(UiEventTest, CanvasSpansTheScreenAtEverySize) {
  struct Size {
    int w, h;
  };
  for (Size s : {Size{752, 1336}, Size{376, 668}, Size{900, 1336}}) {
    SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
    // Each size needs a fresh start, so the button is built again inside the loop and no pointer
    // is carried over from the round before.
    Stop();
    Start(s.w, s.h);
    float cw = eng->canvasWidth();
    EXPECT_NEAR(cw, 1336.0f * static_cast<float>(s.w) / static_cast<float>(s.h), 0.01f);
    // Pinned to the canvas's lower-right corner.
    Button* b = ButtonBox("corner", {0, 0, 100, 100});
    Transform& t = b->transform();
    // With anchors and pivot all at (1, 0) and no offset, the button's lower-right corner lies on
    // the canvas's own, whatever the width.
    t.SetAnchors({1, 0}, {1, 0});
    t.SetPivot({1, 0});
    t.SetAnchoredPosition({0, 0});
    // The corners are read before any frame has run, so the layout has to be brought up to date by
    // hand.
    Canvas::ForceUpdateCanvases();
    Vec2 corners[4];
    t.GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, cw, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    clicks.clear();
    // The button is 100 wide: 10 units from the right edge hits it and 150 misses it. One click in
    // all shows that screen and canvas positions agree at this size.
    Tap({cw - 10, 10});
    Tap({cw - 150, 10});
    EXPECT_EQ(clicks, std::vector<std::string>{"corner"});
  }
}

}  // namespace
}  // namespace uitest

// The paged scroller: set-up and start page, swipes through the input path and by release
// speed, page snapping and the glide, loop and non-loop ends, arrow keys, the counter, the
// pointers, the page-change message and the mouse wheel.
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/ui_text.hpp"
#include "game/ui/scroll_panel.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using game::ScrollPanel;

// Receives the page-change message.
class PageListener : public Behaviour<PageListener> {
 public:
  // Binds the message name to the method; the string must match the one the panel sends, or pages
  // stays empty.
  PageListener() { Receive("OnChangeGroup", &PageListener::OnChangeGroup); }
  void OnChangeGroup(int page) { pages.push_back(page); }
  // Keeps repeats and order, so tests can tell one message from two and see a message for an
  // unchanged page.
  std::vector<int> pages;
};

// A 600 x 300 view at (76, 500) over `pages` pages of the view's width, each named by index.
class ScrollPanelTest : public uitest::UiTest {
 protected:
  // Builds the view, its content and pages first, then fills in the panel's fields, and only then
  // runs frames, so the panel starts with everything in place. A negative pointerCount means one
  // dot a page. Tests that call it in a loop destroy the old view first and use the members again
  // only after the next call.
  void Build(int pages, int startPage = 0, bool loop = false, int pointerCount = -1) {
    view = ImageBox("view", {76, 500, 600, 300}, {0.2f, 0.2f, 0.2f, 1});
    // Its pivot in the middle, where the pages come to rest.
    view->gameObject().transform().SetPivot({0.5f, 0.5f});
    view->gameObject().transform().SetAnchoredPosition({376, 650});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    // The pages lie in a single row, so only x may move.
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    GameObject* viewport = world().CreateUIObject("Viewport", &view->gameObject());
    viewport->transform().Stretch();
    content = world().CreateUIObject("Content", viewport);
    Transform& ct = content->transform();
    // Anchored and pivoted at the left edge, the content shows page 0 at x = 0 and page p at x =
    // -600p.
    ct.SetAnchors({0, 0.5f}, {0, 0.5f});
    ct.SetPivot({0, 0.5f});
    ct.SetSizeDelta({600.0f * static_cast<float>(pages), 300});
    scroll->viewport = viewport;
    scroll->content = content;
    for (int p = 0; p < pages; ++p) {
      // The name is more than a label: at a release the panel reads the page's index from it.
      GameObject* page = world().CreateUIObject(std::to_string(p), content);
      Transform& pt = page->transform();
      pt.SetAnchors({0, 0.5f}, {0, 0.5f});
      pt.SetSizeDelta({600, 300});
      // Page p's centre lies at 600p + 300, so page 1 is at 900. With the content at -600 that
      // comes to 300, the middle of the 600-wide view.
      pt.SetAnchoredPosition({600.0f * static_cast<float>(p) + 300, 0});
      page->AddComponent<Image>()->SetColor({0.1f * static_cast<float>(p), 0.5f, 0.5f, 1});
    }
    next = ButtonBox("next", {600, 300, 100, 100});
    prev = ButtonBox("prev", {50, 300, 100, 100});
    counter = Box("counter", {300, 300, 150, 60})->AddComponent<Text>();
    on = MakeSprite(2, 2, [](int, int) { return 0xFF0000FFu; });
    off = MakeSprite(2, 2, [](int, int) { return 0x00FF00FFu; });
    listener = world().CreateObject("listener")->AddComponent<PageListener>();
    panel = view->gameObject().AddComponent<ScrollPanel>();
    panel->nextButton = &next->gameObject();
    panel->previousButton = &prev->gameObject();
    panel->currentGroupText = counter;
    panel->pointerEnabled = on;
    panel->pointerDisabled = off;
    panel->loop = loop;
    // Before the first frame this field serves as the start page; afterwards it holds the current
    // one.
    panel->currentGroupIndex = startPage;
    panel->callBackHolder = &listener->gameObject();
    int n = pointerCount < 0 ? pages : pointerCount;
    for (int i = 0; i < n; ++i) {
      Image* dot = ImageBox("dot" + std::to_string(i),
                            {300.0f + 30 * static_cast<float>(i), 250, 20, 20}, {1, 1, 1, 1});
      // All dots begin with the off sprite, so a lit one was lit by the panel.
      dot->sprite = off;
      panel->pointers.emplace_back(&dot->gameObject());
    }
    // The lambdas look up panel when clicked, so they act on the panel of the latest Build.
    next->onClick.AddListener([this] { panel->NextGroup(); });
    prev->onClick.AddListener([this] { panel->PreviousGroup(); });
    panel->BindDrag();
    // These frames let the panel start and its first glide land, so a test begins with the content
    // at rest.
    Frames(2);
  }
  // The content's x for page p to sit in the view.
  static float PageX(int p) { return -600.0f * static_cast<float>(p); }
  float X() const { return content->transform().anchoredPosition().x; }
  // At 8/60 of the way per frame a 600-unit glide needs about 34 frames to come within 5 units,
  // and a 1200-unit one about 39, so 90 leave a wide margin.
  void Settle() { Frames(90); }
  int Page() const { return panel->currentGroupIndex; }
  // Returns the indices of the lit dots, so comparing with a one-element list catches a missing
  // dot as well as a second one left on.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (size_t i = 0; i < panel->pointers.size(); ++i)
      if (panel->pointers[i]->GetComponent<Image>()->sprite == on)
        lit.push_back(static_cast<int>(i));
    return lit;
  }
  // Queues the press and the release without running a frame, so a test can put two keys into the
  // same frame.
  void Key(SDL_Keycode k) {
    eng->input().Inject({InputEvent::Kind::KeyDown, {}, k});
    eng->input().Inject({InputEvent::Kind::KeyUp, {}, k});
  }

  Image* view = nullptr;
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  Button *next = nullptr, *prev = nullptr;
  Text* counter = nullptr;
  std::shared_ptr<Sprite> on, off;
  PageListener* listener = nullptr;
  ScrollPanel* panel = nullptr;
};

TEST_F(ScrollPanelTest, StartsOnTheStartPageAtOnceWithCounterButtonsAndPointer) {
  struct Case {
    int pages, start, page;
    bool prevOn, nextOn;
    const char* text;
  };
  // With a single page the first and last page are the same, so both buttons are off.
  const Case cases[] = {
      {5, 0, 0, false, true, "1/5"},
      {5, 2, 2, true, true, "3/5"},
      {5, 4, 4, true, false, "5/5"},
      {1, 0, 0, false, false, "1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages from " + std::to_string(c.start));
    Build(c.pages, c.start);
    EXPECT_EQ(Page(), c.page);
    // A glide stops once it is within kSnapDistance and does not jump the rest, so positions are
    // compared with that tolerance.
    EXPECT_NEAR(X(), PageX(c.page), ScrollPanel::kSnapDistance) << "the first glide lands at once";
    EXPECT_FALSE(panel->isLerping);
    EXPECT_EQ(prev->interactable, c.prevOn);
    EXPECT_EQ(next->interactable, c.nextOn);
    EXPECT_EQ(counter->text, c.text);
    EXPECT_EQ(Lit(), std::vector<int>{c.page});
    EXPECT_EQ(panel->tempLerpSpeed, ScrollPanel::kFirstLerpSpeed);
    // Starting up sends the page-change message too, exactly once.
    EXPECT_EQ(listener->pages, std::vector<int>{c.page});
    world().Destroy(world().Find("view"));
    Frames();
  }
}

TEST_F(ScrollPanelTest, AStartPageOutsideThePagesIsClampedAndLogged) {
  for (auto [start, page] : {std::pair{7, 3}, std::pair{-2, 0}}) {
    SCOPED_TRACE(start);
    // Capturing must begin before Build, since the message is logged while the panel starts.
    engine::LogCapture log;
    Build(4, start);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(counter->text, std::to_string(page + 1) + "/4");
    EXPECT_NEAR(X(), PageX(page), ScrollPanel::kSnapDistance);
    EXPECT_EQ(log.Count("ScrollPanel: start page " + std::to_string(start) +
                        " is not one of the 4 pages; page " + std::to_string(page) + " instead"),
              1);
    world().Destroy(world().Find("view"));
    Frames();
  }
}

TEST_F(ScrollPanelTest, WithoutPagesItWarnsOnceAndDoesNothing) {
  engine::LogCapture log;
  Build(0);
  EXPECT_EQ(log.Count("No groups found"), 1);
  // With no pages there is no valid index to move to or announce, so each way in has to leave page
  // 0 and the message list as they are.
  panel->NextGroup();
  panel->PreviousGroup();
  panel->OnDragEnd();
  Key(SDLK_RIGHT);
  Frames(3);
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(listener->pages.empty());
}

TEST_F(ScrollPanelTest, ReleaseSpeedPastThresholdTurnsThePageOtherwiseTheNearestWins) {
  struct Case {
    float velocity;
    float offset;  // where the content rests at release, from page 2
    int page;
  };
  // The threshold is strict: 350 stays and 351 turns, with a negative speed meaning the next page.
  // At rest the halfway mark is 300 units, so -290 stays and -310 moves on. In the last case the
  // nearest page is 1, yet the result is 3: a fast release counts one page on from the current
  // page, not from the nearest, however high its speed.
  const Case cases[] = {
      {-351, 0, 3}, {-350, 0, 2}, {351, 0, 1}, {350, 0, 2},
      {0, -290, 2}, {0, -310, 3}, {0, 310, 1}, {-5000, 310, 3},
  };
  Build(5, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE("velocity " + std::to_string(c.velocity) + " offset " + std::to_string(c.offset));
    // The old page's dot is put out while currentGroupIndex still names it; the index is changed
    // only afterwards.
    panel->DisableCurrentPointer();
    panel->currentGroupIndex = 2;
    panel->GoToCurrentGroup();
    Settle();
    // Drops the messages of the reset, so the list holds only what the release sends.
    listener->pages.clear();
    panel->OnDragBegin();
    // Taking hold of the content stops a running glide, which would otherwise pull against the
    // drag.
    EXPECT_FALSE(panel->isLerping);
    // Position and speed are set by hand between begin and end, so the release sees exact values
    // that simulated pointer moves could not guarantee.
    content->transform().SetAnchoredPosition({PageX(2) + c.offset, 0});
    scroll->SetVelocity({c.velocity, 0});
    panel->OnDragEnd();
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(listener->pages, std::vector<int>{c.page});
    EXPECT_EQ(scroll->velocity().x, 0) << "the view's own glide stops";
    Settle();
    EXPECT_NEAR(X(), PageX(c.page), ScrollPanel::kSnapDistance);
    EXPECT_EQ(Lit(), std::vector<int>{c.page});
  }
}

TEST_F(ScrollPanelTest, OnATieTheEarlierPageWins) {
  Build(3, 0);
  panel->OnDragBegin();
  content->transform().SetAnchoredPosition({-300, 0});  // the view's middle between 0 and 1
  // Pages 0 and 1 rest at 0 and -600, both 300 units from here, and there is no speed to decide
  // it.
  panel->OnDragEnd();
  EXPECT_EQ(Page(), 0);
}

TEST_F(ScrollPanelTest, SwipesThroughTheInputPathPageAndASlowDragSnapsBack) {
  Build(4, 0);
  // A quick swipe to the left: the next page.
  DragGesture({600, 650}, {250, 650}, 6, false);
  // The gesture above leaves the pointer down, so the release is sent here.
  Release({250, 650});
  Frames();
  EXPECT_EQ(Page(), 1);
  Settle();
  EXPECT_NEAR(X(), PageX(1), ScrollPanel::kSnapDistance);
  // A quick swipe to the right: back.
  DragGesture({150, 650}, {500, 650}, 6);
  EXPECT_EQ(Page(), 0);
  Settle();
  // A slow drag a little past half a page: the page it shows most of.
  Press({600, 650});
  Frames();
  // 80 steps of 4 units make 320, past the half page of 300. At one step a frame that is about 240
  // units a second, below the 350 that would turn the page by speed.
  for (int i = 1; i <= 80; ++i) {
    Move({600.0f - 4.0f * static_cast<float>(i), 650});
    Frames();
  }
  Frames(20);  // hold still, so the release is slow
  Release({280, 650});
  Frames();
  EXPECT_EQ(Page(), 1);
  Settle();
  EXPECT_NEAR(X(), PageX(1), ScrollPanel::kSnapDistance);
  // A short slow drag: the same page again.
  Press({400, 650});
  Frames();
  // 40 steps of 2 units make 80, far less than half a page.
  for (int i = 1; i <= 40; ++i) {
    Move({400.0f + 2.0f * static_cast<float>(i), 650});
    Frames();
  }
  Frames(20);
  Release({480, 650});
  Frames();
  EXPECT_EQ(Page(), 1);
  Settle();
  EXPECT_NEAR(X(), PageX(1), ScrollPanel::kSnapDistance);
}

TEST_F(ScrollPanelTest, TheEndsStayOrWrapAndTheMessageGoesOutEitherWay) {
  struct Case {
    bool loop;
    bool forward;
    int start, page;
  };
  // At an end without loop the page stays, with loop it wraps from 2 to 0 or from 0 to 2.
  const Case cases[] = {
      {false, true, 2, 2},
      {false, false, 0, 0},
      {true, true, 2, 0},
      {true, false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.loop ? "loop " : "no loop ") + (c.forward ? "next" : "previous"));
    Build(3, c.start, c.loop);
    listener->pages.clear();
    if (c.forward)
      panel->NextGroup();
    else
      panel->PreviousGroup();
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(listener->pages, std::vector<int>{c.page});
    // A glide starts even when the page has not changed.
    EXPECT_TRUE(panel->isLerping);
    Settle();
    EXPECT_NEAR(X(), PageX(c.page), ScrollPanel::kSnapDistance);
    EXPECT_EQ(Lit(), std::vector<int>{c.page});
    // The buttons follow the page, not the loop: off at the ends.
    EXPECT_EQ(next->interactable, c.page != 2);
    EXPECT_EQ(prev->interactable, c.page != 0);
    world().Destroy(world().Find("view"));
    Frames();
  }
}

TEST_F(ScrollPanelTest, ButtonsAndArrowKeysTurnPagesAndBothKeysAtOnceMeanNext) {
  Build(4, 1);
  Tap({650, 350});  // next
  EXPECT_EQ(Page(), 2);
  Tap({100, 350});  // previous
  EXPECT_EQ(Page(), 1);
  Key(SDLK_RIGHT);
  Frames();
  EXPECT_EQ(Page(), 2);
  Key(SDLK_LEFT);
  Frames();
  EXPECT_EQ(Page(), 1);
  // Both presses wait for the same frame. Left goes in first, yet the page goes from 1 to 2, so
  // the two neither cancel out nor act in turn.
  Key(SDLK_LEFT);
  Key(SDLK_RIGHT);
  Frames();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(counter->text, "3/4");
  EXPECT_EQ(Lit(), std::vector<int>{2});
  // A button that is off takes no tap.
  Tap({650, 350});
  EXPECT_EQ(Page(), 3);
  EXPECT_FALSE(next->interactable);
  Tap({650, 350});
  EXPECT_EQ(Page(), 3);
}

// A notch a page, fractions adding up to notches, nothing past the ends, and the pages come
// to rest on a page: the view's own wheel glide stays out of it.
TEST_F(ScrollPanelTest, TheWheelTurnsAPageANotchAndRestsOnPages) {
  Build(4, 0);
  listener->pages.clear();
  struct Step {
    const char* what;
    float notches, sideways;
    int page;
  };
  // Three times -0.4 makes -1.2, so the third step is the first to pass a whole notch. The
  // fractions have to be kept across the 90 settling frames in between. From page 1, five notches
  // turn only the two pages that are left.
  const Step steps[] = {
      {"a notch toward the person", -1, 0, 1},
      {"a touchpad's 0.4", -0.4f, 0, 1},
      {"another 0.4", -0.4f, 0, 1},
      {"and one more make a notch", -0.4f, 0, 2},
      {"sideways to the left", 0, -1, 1},
      {"five notches on, past the last page", -5, 0, 3},
      {"a notch away from the person", 1, 0, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Wheel({376, 650}, s.notches, s.sideways);
    Frames();
    EXPECT_EQ(Page(), s.page);
    Settle();
    EXPECT_NEAR(X(), PageX(s.page), ScrollPanel::kSnapDistance);
  }
  // The five-notch step adds just 2 and 3. This differs from NextGroup, which sends its message at
  // an end even when the page stays.
  EXPECT_EQ(listener->pages, (std::vector<int>{1, 2, 1, 2, 3, 2}))
      << "one message a page turned, none past the end";
  EXPECT_EQ(counter->text, "3/4");
}

TEST_F(ScrollPanelTest, TheGlideCoversItsShareOfTheWayEachFrameAndStopsWithinFiveUnits) {
  Build(3, 0);
  panel->NextGroup();
  float remaining = std::fabs(X() - PageX(1));
  ASSERT_NEAR(remaining, 600, 0.01f);
  // Speed 8 times a frame of 1/60 s, about 0.133: of 600 units 520 remain after one frame and
  // about 451 after two.
  const float share = 8.0f / 60.0f;
  int frames = 0;
  // The frame limit keeps a glide that never stops from hanging the test.
  while (panel->isLerping && frames < 200) {
    Frames();
    ++frames;
    float now = std::fabs(X() - PageX(1));
    if (panel->isLerping) {
      EXPECT_NEAR(now, remaining * (1 - share), 0.05f) << "frame " << frames;
    }
    remaining = now;
  }
  EXPECT_FALSE(panel->isLerping);
  EXPECT_LE(remaining, ScrollPanel::kSnapDistance);
  // The frame before still had more than 5 units to go, and one step leaves 52/60 of that, so at
  // least about 4.33 must remain. Less would mean the glide ran on after coming within the
  // distance.
  EXPECT_GT(remaining, ScrollPanel::kSnapDistance * (1 - share) - 0.01f) << "stops at once";
  float rest = X();
  Frames(10);
  EXPECT_EQ(X(), rest) << "and stays where it stopped";
}

TEST_F(ScrollPanelTest, PageNamesThatAreNoPageIndexAreReadByPlaceOrClamped) {
  struct Case {
    const char* name;
    int page;
    const char* logged;
  };
  // The third page is renamed and then brought to rest in view, so its name decides the outcome.
  // Text, a minus sign or a leading space falls back to its place, 2, and 9 is cut to the last
  // page, 3. The valid "0" is believed even though it is not the page's place.
  const Case cases[] = {
      {"x", 2, "ScrollPanel: page name \"x\" is no page index; page 2 by its place"},
      {"-1", 2, "ScrollPanel: page name \"-1\" is no page index; page 2 by its place"},
      {" 2", 2, "ScrollPanel: page name \" 2\" is no page index; page 2 by its place"},
      {"9", 3, "ScrollPanel: page name \"9\" is past the last page; page 3 instead"},
      {"0", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(4, 0);
    content->child(2)->SetName(c.name);
    engine::LogCapture log;
    panel->OnDragBegin();
    content->transform().SetAnchoredPosition({PageX(2), 0});
    panel->OnDragEnd();
    EXPECT_EQ(Page(), c.page);
    if (c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1);
    }
    world().Destroy(world().Find("view"));
    Frames();
  }
}

TEST_F(ScrollPanelTest, FewerPointersThanPagesSkipTheMissingOnes) {
  // Four pages but two dots: pages 2 and 3 have none to light.
  Build(4, 0, false, 2);
  panel->NextGroup();
  EXPECT_EQ(Lit(), std::vector<int>{1});
  panel->NextGroup();
  panel->NextGroup();
  EXPECT_EQ(Page(), 3);
  // Leaving page 1 still puts its dot out, so none is lit here, and coming back to page 1 lights
  // it again.
  EXPECT_TRUE(Lit().empty());
  panel->PreviousGroup();
  panel->PreviousGroup();
  EXPECT_EQ(Lit(), std::vector<int>{1});
}

TEST_F(ScrollPanelTest, EnableChildernShowsOrHidesTheDirectChildren) {
  Build(3, 0);
  GameObject* page = content->child(1);
  GameObject* a = world().CreateUIObject("a", page);
  GameObject* b = world().CreateUIObject("b", page);
  GameObject* deep = world().CreateUIObject("deep", a);
  ScrollPanel::EnableChildern(page, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // A grandchild keeps its own active flag, since only the direct children are switched.
  EXPECT_TRUE(deep->activeSelf());
  ScrollPanel::EnableChildern(page, true);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  ScrollPanel::EnableChildern(nullptr, false);  // nothing to do
}

}  // namespace

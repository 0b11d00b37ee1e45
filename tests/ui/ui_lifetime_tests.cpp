// Handlers that destroy objects, switch scenes or switch input off while events are being
// dispatched, and copies of controls made with Instantiate.
#include "engine/ui_event_trigger.hpp"
#include "engine/ui_scroll.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

using UiLifetimeTest = UiTest;

// Both buttons cover the same area, and the later one gets the first tap. ButtonBox adds its
// counting listener first, so "b" is logged before the panel goes. The second tap can only reach
// "behind" if nothing of the panel still takes the pointer.
TEST_F(UiLifetimeTest, ClickListenerMayDestroyItsButtonAndItsParent) {
  ButtonBox("behind", {100, 100, 200, 200});
  GameObject* panel = Box("panel", {0, 0, 752, 1336});
  Button* b = ButtonBox("b", {100, 100, 200, 200}, panel);
  b->onClick.AddListener([this, panel] { world().Destroy(panel); });
  Tap({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
  EXPECT_EQ(world().Find("panel"), nullptr);
  Tap({200, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"b", "behind"}));
}

TEST_F(UiLifetimeTest, SelectedObjectReadsAsNullOnceDestroyed) {
  Button* b = ButtonBox("b", {100, 100, 200, 200});
  Tap({200, 200});
  // Makes sure there was a selection, so that the null further down comes from the destruction.
  ASSERT_EQ(selected(), &b->gameObject());
  world().Destroy(&b->gameObject());
  Frames();
  EXPECT_EQ(selected(), nullptr);
}

// The next scene: a canvas, an event system and one button that logs "next".
void RegisterNextScene(std::vector<std::string>& clicks) {
  SceneRegistry::Get().Register("UiTestNext", [&clicks](World& w) {
    GameObject* c = w.CreateUIObject("Canvas");
    c->AddComponent<Canvas>();
    w.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* bo = w.CreateUIObject("next", c);
    bo->transform().SetAnchors({0, 0}, {0, 0});
    bo->transform().SetPivot({0, 0});
    bo->transform().SetSizeDelta({200, 200});
    // Covers 400 to 600 on both axes, clear of the spots the tests tap first, so a press meant for
    // the old scene can't land on this button.
    bo->transform().SetAnchoredPosition({400, 400});
    bo->AddComponent<Image>();
    bo->AddComponent<Button>()->onClick.AddListener([&clicks] { clicks.push_back("next"); });
  });
}

TEST_F(UiLifetimeTest, ClickListenerMaySwitchScenes) {
  RegisterNextScene(clicks);
  for (bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "loaded at once" : "loaded at the end of the frame");
    clicks.clear();
    // The second round runs in the scene that the first one loaded. The fixture's `canvasObject`
    // belongs to the scene before it, so the canvas is looked up by name.
    Button* b = ButtonBox("b", {100, 100, 200, 200}, world().Find("Canvas"));
    b->onClick.AddListener([this, atOnce] {
      if (atOnce)
        world().LoadSceneNow("UiTestNext");
      else
        world().LoadScene("UiTestNext");
    });
    // Runs after the listener that switches scenes. With LoadSceneNow its button's scene has
    // already been replaced by then, yet the remaining listeners must still be called.
    b->onClick.AddListener([this] { clicks.push_back("later listener"); });
    Tap({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "later listener"}));
    ASSERT_NE(world().Find("next"), nullptr);
    EXPECT_EQ(world().Find("b"), nullptr);
    Tap({500, 500});
    EXPECT_EQ(clicks.back(), "next");
  }
}

// The switch happens in the middle of the search for what lies under the pointer. The filter then
// accepts the hit, but neither its own button nor "under", which also covers the point, may
// receive a click, as both went with the old scene.
TEST_F(UiLifetimeTest, HitTestFilterMaySwitchScenesWhileAsked) {
  RegisterNextScene(clicks);
  struct SceneSwitcher : Behaviour<SceneSwitcher>, HitTestFilter {
    bool IsRaycastLocationValid(Vec2) override {
      gameObject().world().LoadSceneNow("UiTestNext");
      return true;
    }
  };
  ButtonBox("under", {100, 100, 300, 300});
  ButtonBox("b", {150, 150, 200, 200})->gameObject().AddComponent<SceneSwitcher>();
  Tap({200, 200});
  EXPECT_TRUE(clicks.empty());
  ASSERT_NE(world().Find("next"), nullptr);
  Tap({500, 500});
  EXPECT_EQ(clicks, std::vector<std::string>{"next"});
}

TEST_F(UiLifetimeTest, DownHandlerSwitchingInputOffStillReleasesTheButton) {
  Button* b = ButtonBox("b", {100, 100, 200, 200});
  auto* trigger = b->gameObject().AddComponent<EventTrigger>();
  GameObject* es = world().Find("EventSystem");
  // The event system is switched off from inside its own dispatch of the press.
  trigger->Add(EventKind::PointerDown, [es](const PointerEventData&) { es->SetActive(false); });
  Press({200, 200});
  Frames();
  EXPECT_FALSE(es->activeSelf());
  // The pointer is still down here, but with no event system to deliver the release, the button
  // would otherwise stay pressed.
  EXPECT_NE(b->state(), Selectable::State::Pressed);
  Release({200, 200});
  Frames();
  EXPECT_TRUE(clicks.empty());
  // Without this the next press would switch the event system off again and the tap would never
  // become a click.
  trigger->ClearAll();
  es->SetActive(true);
  Tap({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

TEST_F(UiLifetimeTest, DragHandlerMayDestroyTheScrolledContent) {
  Image* view = ImageBox("scroll", {0, 0, 600, 400}, {0, 0, 0, 0});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  GameObject* content = Box("content", {0, 0, 1200, 400}, &view->gameObject());
  scroll->content = content;
  auto* trigger = view->gameObject().AddComponent<EventTrigger>();
  int drags = 0, ends = 0;
  // The trigger sits on the view, not on the content, so events go on after the content is
  // destroyed on the second of the eight moves: all 8 drags and the one end must arrive.
  trigger->Add(EventKind::Drag, [&](const PointerEventData&) {
    if (++drags == 2) world().Destroy(content);
  });
  trigger->Add(EventKind::EndDrag, [&](const PointerEventData&) { ++ends; });
  DragGesture({500, 200}, {100, 200}, 8);
  // Gives the scroll view some frames after the release to run without its content.
  Frames(5);
  EXPECT_EQ(world().Find("content"), nullptr);
  EXPECT_EQ(drags, 8);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(UiLifetimeTest, CopiesOfControlsPointIntoTheirOwnTree) {
  // A template, inactive, like the ones scenes keep for their option rows.
  GameObject* templ = Box("template", {0, 0, 600, 300});
  Image* templImage = templ->AddComponent<Image>();
  auto* scroll = templ->AddComponent<ScrollRect>();
  scroll->content = Box("content", {0, 0, 600, 300}, templ);
  Button* templButton = ButtonBox("btn", {50, 50, 100, 100}, scroll->content.get());
  // Set explicitly so that the copy has a reference to remap, besides the scroll view's `content`.
  templButton->targetGraphic = templButton->gameObject().GetComponent<Image>();
  templButton->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  (void)templImage;
  templ->SetActive(false);

  // References within the template must lead to the matching objects in the copy. The copy appears
  // in the same place, and the template, being inactive, takes no presses.
  GameObject* copy = world().Instantiate(*templ, canvasObject);
  copy->SetActive(true);
  auto* copyScroll = copy->GetComponent<ScrollRect>();
  ASSERT_NE(copyScroll, nullptr);
  EXPECT_EQ(copyScroll->content.get(), copy->Find("content"));
  Button* copyButton = copy->Find("content/btn")->GetComponent<Button>();
  EXPECT_EQ(copyButton->targetGraphic.get(), copy->Find("content/btn")->GetComponent<Image>());

  Press({100, 100});
  Frames();
  // ButtonBox sets the fade to 0, so the tint is complete in the frame of the press. Had the copy
  // kept the old reference, the template's image would be grey and this one white.
  EXPECT_EQ(copyButton->targetGraphic->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(templButton->gameObject().GetComponent<Image>()->tint(), Color::White());
  Release({100, 100});
  Frames();
  EXPECT_EQ(clicks, std::vector<std::string>{"btn"}) << "listeners come along with the copy";
}

}  // namespace
}  // namespace uitest

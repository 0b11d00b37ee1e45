// The mouse wheel in the scenes as they are built: an option row scrolls along with a
// vertical wheel and stops at both of its ends, and the menu's pages turn a page a notch.
#include <algorithm>
#include <string>

#include "engine/ui_scroll.hpp"
#include "engine/ui_text.hpp"
#include "game/base/scene_names.hpp"
#include "game/ui/scroll_panel.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;
namespace scenes = game::scenes;

class WheelRowTest : public ChainTest {
 protected:
  // The wheel at a canvas point (x from the left, y from the top).
  void Wheel(float x, float yTop, float notches) {
    eng->input().Inject(engine::InputEvent::WheelAt(Screen(x, yTop), {0, notches}));
    Frames(1);
  }
  // Where a card of the row is, as the wheel's place.
  static engine::Vec2 Middle(const engine::GameObject& o) {
    engine::Vec2 p = o.transform().position().xy();
    return {p.x, static_cast<float>(engine::kCanvasHeight) - p.y};
  }
};

TEST_F(WheelRowTest, AnOptionRowScrollsOnTheWheelAndStopsAtItsEnds) {
  for (const char* scene : {scenes::kDress, scenes::kShoes, scenes::kBag}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    engine::GameObject* content = world().Find("Content");
    ASSERT_NE(content, nullptr);
    auto* scroll = content->GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Frames(30);
    ASSERT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
    // Over the second card: the first may sit under the tutorial's hand.
    const engine::Vec2 at = Middle(*content->child(1));
    const float start = content->transform().anchoredPosition().x;

    Wheel(at.x, at.y, -1);  // toward the child: on along the row
    Frames(40);
    EXPECT_NEAR(content->transform().anchoredPosition().x, start - scroll->scrollSensitivity, 1);

    Wheel(at.x, at.y, -400);  // far on: the row's last card ends at the view's right edge
    float least = content->transform().anchoredPosition().x;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      least = std::min(least, content->transform().anchoredPosition().x);
    }
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3);
    const float end = content->transform().anchoredPosition().x;
    EXPECT_GE(least, end - 0.01f) << "never past the end on the way";
    Wheel(at.x, at.y, -3);
    Frames(40);
    EXPECT_NEAR(content->transform().anchoredPosition().x, end, 0.01f) << "and stays there";

    Wheel(at.x, at.y, 400);  // all the way back
    Frames(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
    EXPECT_NEAR(content->transform().anchoredPosition().x, start, 0.01f);
    EXPECT_EQ(world().activeSceneName(), scene) << "the wheel pressed nothing";
  }
}

TEST_F(WheelRowTest, TheMenuPagesTurnANotchAPage) {
  game::RegisterScenes();
  Enter(scenes::kMain);
  auto* pager = world().FindObjectOfType<game::ScrollPanel>();
  ASSERT_NE(pager, nullptr);
  auto counter = [&] { return world().Find("PageCounter")->GetComponent<engine::Text>()->text; };
  Wheel(376, 720, -1);
  Frames(90);
  EXPECT_EQ(counter(), "2/4");
  Wheel(376, 720, -4);
  Frames(90);
  EXPECT_EQ(counter(), "4/4");
  Wheel(376, 720, 3);
  Frames(90);
  EXPECT_EQ(counter(), "1/4");
  // The entries rest in the middle: no half page shown.
  const float middle = eng->canvasWidth() / 2;
  const float princess = world().Find("Entry_Princess")->transform().position().x;
  const float fairy = world().Find("Entry_Fairy")->transform().position().x;
  EXPECT_NEAR((princess + fairy) / 2, middle, 5);
  EXPECT_EQ(world().activeSceneName(), scenes::kMain);
}

}  // namespace

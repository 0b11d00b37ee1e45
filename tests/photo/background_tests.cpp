// The background scene: the dressed princess it restores, its row, what a press does to the
// two layers, the stars, the stored choice and the princess's animations.
#include <algorithm>

#include "../support/row_checks.hpp"
#include "dressed_fixture.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_layout.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/random.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/dressup/skin_tone.hpp"

namespace {

using game::ChangeBG;
namespace look = game::look;

class BackgroundTest : public dressedtest::DressedTest {
 protected:
  void EnterBackground() {
    Enter(game::scenes::kBackground);
    bgScene = world().FindObjectOfType<ChangeBG>();
    ASSERT_NE(bgScene, nullptr);
  }
  engine::GameObject& Button(int b) { return *bgScene->bgBtns.at(static_cast<size_t>(b)); }
  // Scrolls the row so that background b is in view, then taps it.
  void Press(int b) { TapInRow(*bgScene->content, Button(b), 40); }
  const engine::Sprite* Back() { return bgScene->bg->sprite.get(); }
  const engine::Sprite* Front() { return bgScene->bgTemp->sprite.get(); }
  const engine::Sprite* Bg(int b) { return bgScene->bgs[static_cast<size_t>(b)].get(); }
  size_t SkeletonCount() {
    return bgScene->gameObject().GetComponentsInChildren<engine::SkeletonPlayer>().size();
  }
  ChangeBG* bgScene = nullptr;
};

TEST_F(BackgroundTest, StartsWithTheFullyDressedFairyTheSceneImageAndBackgroundZeroStored) {
  StoreFullLook();
  prefs().SetString(look::kBgType, "17");  // from an earlier pass
  EnterBackground();
  EXPECT_EQ(Skin(bgScene->dress), "dress7");
  EXPECT_EQ(Skin(bgScene->body), "s4");
  EXPECT_EQ(Skin(bgScene->wing), "wing5");
  EXPECT_EQ(Skin(bgScene->bag), "bagL3");
  EXPECT_EQ(Skin(bgScene->bagBelt), "bagL3");
  EXPECT_EQ(Skin(bgScene->glove), "glove6");
  for (auto* layer : {&bgScene->hair, &bgScene->hairBack, &bgScene->hairPanel})
    EXPECT_EQ(Skin(*layer), "hair12_P");
  // The shoes changed the body skin; the restore ran again, so arms and legs keep the tone.
  const engine::Color tone = game::tone::ForRace(2)->skin;
  EXPECT_TRUE(Near(SlotColor(Sk(bgScene->body), "legL1"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(bgScene->hand), "handR4"), tone));

  EXPECT_EQ(prefs().GetString(look::kBgType), "0");
  EXPECT_EQ(bgScene->nowBgType(), "");
  EXPECT_EQ(Back(), Front());  // the scene's own image on both layers
  EXPECT_FALSE(bgScene->fading());
  // Every animation of the body's data, for the random pick.
  EXPECT_GE(bgScene->anis.size(), 5u);
  EXPECT_NE(std::find(bgScene->anis.begin(), bgScene->anis.end(), "0_idle"), bgScene->anis.end());
}

TEST_F(BackgroundTest, ThePrincessOfTheFlowerRouteShowsNoWingsWhateverIsStored) {
  StoreFullLook();
  prefs().DeleteKey(look::kIsFairy);
  EnterBackground();
  EXPECT_NE(Skin(bgScene->wing), "wing5");
  EXPECT_EQ(Skin(bgScene->dress), "dress7");
}

TEST_F(BackgroundTest, TheRowHas31BackgroundsWithOddOnesLockedWhileAdsAreOn) {
  hostCalls.answers["isAdOpen"] = true;
  EnterBackground();
  ASSERT_EQ(bgScene->bgBtns.size(), 31u);
  ASSERT_EQ(bgScene->content->childCount(), 31u);
  for (int b = 0; b < 31; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Button(b).name(), "bg_" + std::to_string(b));
    EXPECT_EQ(bgScene->content->child(static_cast<size_t>(b)), &Button(b));
    EXPECT_EQ(Button(b).GetComponent<game::ItemLock>() != nullptr, b % 2 == 1);
    const engine::Vec2 size = Button(b).transform().sizeDelta();
    EXPECT_FLOAT_EQ(size.y, 150);
    EXPECT_NEAR(size.x, 150.0f / 1336 * 752, 0.5f);
  }
  const float s = bgScene->content->GetComponent<engine::HorizontalLayoutGroup>()->spacing;
  rowcheck::ExpectTrayLength(*bgScene->content, (s + 200) * 31);
  EXPECT_EQ(bgScene->content->transform().sizeDelta().y, 200);
}

TEST_F(BackgroundTest, APressFadesStoresBurstsStarsAndPlaysOneRandomAnimationThenIdle) {
  StoreFullLook();
  EnterBackground();
  game::rng::Seed(7);
  const engine::Sprite* start = Front();
  Press(2);
  EXPECT_EQ(bgScene->nowBgType(), "2");
  EXPECT_EQ(prefs().GetString(look::kBgType), "2");
  EXPECT_EQ(Back(), Bg(2));
  EXPECT_TRUE(bgScene->fading());
  EXPECT_TRUE(bgScene->startVFX->isPlaying());
  EXPECT_EQ(bgScene->heart->parent(), &Button(2));
  // One animation of the body's, the same on every skeleton of the princess, once.
  std::vector<std::string> playing = Playing(bgScene->gameObject());
  ASSERT_EQ(playing.size(), SkeletonCount());
  EXPECT_EQ(playing, All(playing.size(), playing.front()));
  EXPECT_EQ(playing.front().find("(loop)"), std::string::npos);
  EXPECT_NE(std::find(bgScene->anis.begin(), bgScene->anis.end(), playing.front()),
            bgScene->anis.end());

  Frames(60);
  EXPECT_EQ(Front(), start);  // the old one still dissolving
  Frames(70);
  EXPECT_EQ(Front(), Bg(2));
  EXPECT_FALSE(bgScene->fading());
  // Every pose lasts under 3 s; then all go back to the idle loop together.
  Frames(200);
  EXPECT_EQ(Playing(bgScene->gameObject()), All(SkeletonCount(), "0_idle (loop)"));
}

TEST_F(BackgroundTest, TheFirstPressOfBackgroundZeroChangesItAndASecondDoesNothing) {
  EnterBackground();
  Press(0);
  EXPECT_EQ(bgScene->nowBgType(), "0");
  EXPECT_TRUE(bgScene->fading());
  const std::vector<std::string> playing = Playing(bgScene->gameObject());
  Frames(130);
  ASSERT_FALSE(bgScene->fading());
  bgScene->startVFX->Stop(true, true);
  const auto* entry = bgScene->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0);
  Press(0);
  // No fade, no stars, no new animation.
  EXPECT_FALSE(bgScene->fading());
  EXPECT_FALSE(bgScene->startVFX->isPlaying());
  EXPECT_EQ(bgScene->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0), entry);
}

TEST_F(BackgroundTest, TwoQuickPressesStartTheSecondFadeFromTheFirstChoiceOpaque) {
  EnterBackground();
  Press(2);
  Frames(20);
  Press(3);
  EXPECT_EQ(bgScene->nowBgType(), "3");
  EXPECT_EQ(Front(), Bg(2));
  EXPECT_GT(bgScene->bgTemp->color().a, 0.97f);  // opaque at the cut, a frame of fade since
  EXPECT_EQ(Back(), Bg(3));
  EXPECT_EQ(prefs().GetString(look::kBgType), "3");
  Frames(125);
  EXPECT_EQ(Front(), Bg(3));
  EXPECT_FLOAT_EQ(bgScene->bgTemp->color().a, 1);
}

TEST_F(BackgroundTest, LeavingMidFadeKeepsTheChoiceAndEndsCleanly) {
  StoreFullLook();
  EnterBackground();
  Press(2);
  Frames(30);
  ASSERT_TRUE(bgScene->fading());
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(150);  // the fade's time runs out with its layers gone
  EXPECT_EQ(prefs().GetString(look::kBgType), "2");
}

TEST_F(BackgroundTest, AValueThatNamesNoBackgroundChangesNothing) {
  EnterBackground();
  engine::SetLogToStderr(false);
  engine::LogCapture log;
  for (const char* v : {"31", "-1", "x", "", "02"}) bgScene->SetNowBgType(v);
  EXPECT_EQ(log.Count("is not a background"), 5);
  EXPECT_EQ(bgScene->nowBgType(), "");
  EXPECT_EQ(prefs().GetString(look::kBgType), "0");
  EXPECT_FALSE(bgScene->fading());
}

}  // namespace

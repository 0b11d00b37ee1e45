// The two-layer background cross-fade on the generated backgrounds: what each layer shows
// during and after a fade, a change that cuts a fade short, and a fade whose layers go.
#include "engine/log.hpp"
#include "engine/ui_canvas.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using game::BgCrossFade;

struct Fade : BgCrossFade {};

class CrossFadeTest : public chaintest::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    engine::World::BuildScope scope(world());
    canvas = game::kit::MakeCanvas(world());
    game::photoset::Layers l =
        game::photoset::MakeBackgroundLayers(canvas, BgCrossFade::ImagePath(0));
    fade.bg = l.bg;
    fade.bgTemp = l.bgTemp;
  }
  void TearDown() override {
    fade.bgs = {};  // textures go before the renderer does
    ChainTest::TearDown();
  }
  void Load() {
    fade.LoadBackgrounds(world().services());
    // Every background is there, and none is held full-size before it is chosen.
    for (int b = 0; b < BgCrossFade::kBackgrounds; ++b) {
      ASSERT_TRUE(fade.available[b]) << b;
      ASSERT_FALSE(fade.bgs[b]) << b;
    }
  }
  const engine::Sprite* Back() { return fade.bg->sprite.get(); }
  const engine::Sprite* Front() { return fade.bgTemp->sprite.get(); }
  float FrontAlpha() { return fade.bgTemp->color().a; }
  const engine::Sprite* Bg(int b) { return fade.bgs[b].get(); }

  engine::GameObject* canvas = nullptr;
  Fade fade;
};

TEST_F(CrossFadeTest, TheOldBackgroundDissolvesIntoTheNewOneOverTwoSeconds) {
  Load();
  const engine::Sprite* start = Front();
  EXPECT_FALSE(fade.bg->enabled());  // hidden under the opaque front: not drawn
  ASSERT_TRUE(fade.CrossFadeTo(7));
  EXPECT_TRUE(fade.bg->enabled());
  EXPECT_EQ(Back(), Bg(7));
  EXPECT_EQ(Front(), start);  // the front still shows what was there
  EXPECT_TRUE(fade.fading());
  Frames(60);  // 1 s
  EXPECT_EQ(Front(), start);
  EXPECT_GT(FrontAlpha(), 0.05f);
  EXPECT_LT(FrontAlpha(), 0.95f);
  Frames(62);  // past 2 s
  EXPECT_FALSE(fade.fading());
  EXPECT_EQ(Back(), Bg(7));
  EXPECT_EQ(Front(), Bg(7));
  EXPECT_FALSE(fade.bg->enabled());
  const engine::Color c = fade.bgTemp->color();
  EXPECT_FLOAT_EQ(c.r * c.g * c.b * c.a, 1.0f);  // opaque white, ready for the next fade
}

TEST_F(CrossFadeTest, ASecondChangeStartsFromAnOpaqueFrontShowingTheFirstChoice) {
  Load();
  ASSERT_TRUE(fade.CrossFadeTo(3));
  Frames(45);
  ASSERT_LT(FrontAlpha(), 0.99f);
  ASSERT_TRUE(fade.CrossFadeTo(12));
  // The cut fade ended at once: its choice is on the front, opaque, and the new fade runs.
  EXPECT_EQ(Front(), Bg(3));
  EXPECT_FLOAT_EQ(FrontAlpha(), 1.0f);
  EXPECT_EQ(Back(), Bg(12));
  EXPECT_TRUE(fade.fading());
  EXPECT_TRUE(fade.bg->enabled());  // the cut fade's end step hid it; the new fade shows it
  Frames(2);
  EXPECT_EQ(Front(), Bg(3));
  EXPECT_LT(FrontAlpha(), 1.0f);
  Frames(125);
  EXPECT_EQ(Front(), Bg(12));
  EXPECT_EQ(Back(), Bg(12));
  EXPECT_FLOAT_EQ(FrontAlpha(), 1.0f);
}

TEST_F(CrossFadeTest, ChangesThatNameNoShownBackgroundChangeNothing) {
  Load();
  fade.available[4] = false;  // as when its image is missing
  const engine::Sprite* front = Front();
  const engine::Sprite* back = Back();
  engine::SetLogToStderr(false);
  engine::LogCapture log;
  for (int b : {-1, 31, 4}) {
    EXPECT_FALSE(fade.CrossFadeTo(b)) << b;
    EXPECT_FALSE(fade.fading()) << b;
  }
  EXPECT_EQ(Front(), front);
  EXPECT_EQ(Back(), back);
  EXPECT_EQ(log.Count("the background stays"), 3);
}

// A child may try every background: only the one shown and the one it fades from are held,
// the others' pictures are let go of (and their textures destroyed).
TEST_F(CrossFadeTest, OnlyThePicturesOnShowAreHeld) {
  Load();
  std::vector<std::weak_ptr<engine::Sprite>> seen;
  for (int b : {3, 12, 20, 7}) {
    ASSERT_TRUE(fade.CrossFadeTo(b)) << b;
    ASSERT_TRUE(fade.bgs[b]) << b;
    seen.push_back(fade.bgs[b]);
    Frames(130);  // the fade ends
  }
  ASSERT_TRUE(fade.CrossFadeTo(5));  // fades from 7: both held
  Frames(2);
  int held = 0;
  for (const auto& s : fade.bgs) held += s ? 1 : 0;
  EXPECT_EQ(held, 2);
  EXPECT_TRUE(fade.bgs[7] && fade.bgs[5]);
  for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_TRUE(seen[i].expired()) << i;
  // One let go of comes back when chosen again.
  ASSERT_TRUE(fade.CrossFadeTo(3));
  EXPECT_EQ(Back(), Bg(3));
  EXPECT_TRUE(Bg(3));
}

TEST_F(CrossFadeTest, LayersDestroyedMidFadeEndTheFadeWithoutItsEndStep) {
  Load();
  ASSERT_TRUE(fade.CrossFadeTo(9));
  Frames(30);
  world().Destroy(canvas);
  Frames(1);
  EXPECT_FALSE(fade.bgTemp);
  Frames(150);  // the fade's time runs out with nothing left to touch
  EXPECT_FALSE(fade.fading());
  // A change with the layers gone is harmless too.
  EXPECT_TRUE(fade.CrossFadeTo(2));
}

TEST(BgNumberTest, OnlyTheNumbersTheSceneWritesNameABackground) {
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {{"0", 0},
               {"30", 30},
               {"7", 7},
               {"31", std::nullopt},
               {"", std::nullopt},
               {"-1", std::nullopt},
               {"07", std::nullopt},
               {"3a", std::nullopt},
               {" 3", std::nullopt},
               {"99999999", std::nullopt},
               {"1.5", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(BgCrossFade::Parse(c.text), c.number) << c.text;
  EXPECT_EQ(BgCrossFade::ImagePath(30), "NewImage/BgChoose/bg30");
  EXPECT_EQ(BgCrossFade::ThumbPath(30), "NewImage/BgThumb/bg30");
}

}  // namespace

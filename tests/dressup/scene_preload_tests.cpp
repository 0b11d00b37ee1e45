// Every scene reached through a background load has all its pictures, atlas pages and the
// door's in before it shows: nothing is decoded on the main thread, on the first visit,
// while it plays, when its door closes or when a locked option's dialog opens.
#include "chain_fixture.hpp"
#include "engine/log.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/shell/load_scene.hpp"
#include "game/ui/scene_fade.hpp"

namespace {

class ScenePreloadTest : public chaintest::ChainTest,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    hostCalls.answers["isAdOpen"] = true;  // the badges and the dialog are part of it
    engine::SceneRegistry::Get().Register("PreloadTestStart", [](engine::World&) {});
    Enter("PreloadTestStart");
  }

  // The main-thread decodes of `frames` frames, with the log line that names the first.
  std::string DecodesDuring(int frames) {
    const size_t before = eng->mainThreadDecodes();
    engine::LogCapture log;
    Frames(frames);
    const size_t n = eng->mainThreadDecodes() - before;
    if (n == 0) return "";
    std::string said;
    for (const auto& l : log.lines())
      if (l.find("on the main thread") != std::string::npos) said = l;
    return std::to_string(n) + " decodes; " + said;
  }
};

TEST_P(ScenePreloadTest, NothingIsDecodedOnTheMainThread) {
  const char* scene = GetParam();
  // A look chosen before: the scene preloads the chosen face's atlas and hair style.
  prefs().SetInt(game::look::kFaceIndex, 3);
  prefs().SetString(game::look::kHairType, "5");
  prefs().SetString(game::look::kHairColor, "R");
  prefs().SetInt(game::look::kRaceIndex, 2);
  auto op = world().LoadSceneAsync(scene);
  ASSERT_TRUE(op);
  const size_t before = eng->mainThreadDecodes();
  ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 300)) << scene;
  EXPECT_EQ(eng->mainThreadDecodes(), before) << scene << ": while loading";
  EXPECT_EQ(DecodesDuring(90), "") << scene << ": its first frames";

  // A locked option's dialog, if the scene has locked options.
  game::ItemLock* lock = world().FindObjectOfType<game::ItemLock>();
  if (lock) TapObject(lock->gameObject());
  EXPECT_EQ(DecodesDuring(30), "") << scene << ": the dialog";
  if (lock) {
    EXPECT_TRUE(world().Find("AdsDialog_0")) << scene << ": no dialog opened";
  }

  // The door over it.
  if (auto* door = world().FindObjectOfType<game::LoadScene>()) {
    door->LoadSceneByName(game::scenes::kMain);
    EXPECT_EQ(DecodesDuring(10), "") << scene << ": the door";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePreloadTest,
                         ::testing::Values("Main", "Princess_0", "Princess_1", "Princess_2",
                                           "Princess_3", "Princess_3_Fairy", "Princess_4",
                                           "Princess_5", "Princess_6", "Princess_7", "Crown",
                                           "Necklace", "Earrings", "Pony", "Album"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace

namespace {

// The door's backings follow the doors: narrow while they open, one over the whole canvas
// (title and all) once they meet, at every screen shape.
// A chain test at the screen shape of its parameter (width, height).
class ShapedChainTest : public chaintest::ChainTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    screenWidth = GetParam().first;
    screenHeight = GetParam().second;
    ChainTest::SetUp();
  }
};

std::string ShapeName(const ::testing::TestParamInfo<std::pair<int, int>>& p) {
  return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
}

class DoorCoverTest : public ShapedChainTest {
 protected:
  void SetUp() override {
    ShapedChainTest::SetUp();
    Enter(game::scenes::kRaceFace);
  }
  engine::GameObject* Backing(const char* name) {
    engine::GameObject* o = nullptr;
    world().ForEachObject(
        [&](engine::GameObject& g) {
          if (!o && g.name() == name) o = &g;
        },
        true);
    return o;
  }
};

TEST_P(DoorCoverTest, OnceShutOneBackingCoversTheWholeCanvas) {
  auto* door = world().FindObjectOfType<game::LoadScene>();
  ASSERT_TRUE(door);
  door->LoadSceneByName(game::scenes::kMakeup);
  Frames(3);
  engine::GameObject* left = Backing("DoorBackingL");
  engine::GameObject* right = Backing("DoorBackingR");
  ASSERT_TRUE(left && right);
  // Barely started: each backing only as wide as its door.
  const float canvas = eng->canvasWidth();
  if (left->activeInHierarchy()) {
    EXPECT_LT(left->transform().rectSize().x, canvas / 4);
  }
  // Shut: before the next scene comes in, one backing is over all of the canvas.
  ASSERT_TRUE(FramesUntil(
      [&] { return left->activeInHierarchy() && left->transform().rectSize().x >= canvas; }, 120));
  EXPECT_EQ(world().activeSceneName(), game::scenes::kRaceFace);
  EXPECT_FALSE(right->activeInHierarchy());
  EXPECT_GE(left->transform().rectSize().y, 1336.0f);
  EXPECT_NEAR(left->transform().anchoredPosition().x, 0.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, DoorCoverTest,
                         ::testing::Values(std::pair{752, 1336}, std::pair{1080, 2340},
                                           std::pair{1536, 2048}),
                         ShapeName);

// The dress scene's next goes without the door: a veil rises over the whole screen, the next
// scene comes in only under the full veil, and the veil lifts over it and goes.
using SceneFadeTest = ShapedChainTest;

TEST_P(SceneFadeTest, TheDressScenesNextFadesThroughAVeilInsteadOfACut) {
  prefs().DeleteKey(game::look::kIsFairy);
  Enter(game::scenes::kDress);
  auto* dress = world().FindObjectOfType<game::ChangeDress>();
  ASSERT_TRUE(dress);
  dress->NextScene();
  Frames(1);
  engine::Ref<game::SceneFade> fade(world().FindObjectOfType<game::SceneFade>());
  ASSERT_TRUE(fade);
  engine::Canvas::ForceUpdateCanvases(world());
  const engine::Vec2 veil = fade->gameObject().child(0)->transform().rectSize();
  EXPECT_GE(veil.x, eng->canvasWidth());
  EXPECT_GE(veil.y, eng->canvasHeight());
  // Rising: the old scene stays until the veil is full.
  float last = fade->level();
  int frames = 0;
  while (world().activeSceneName() == game::scenes::kDress && frames++ < 300) {
    last = fade->level();
    Frames(1);
    ASSERT_TRUE(fade);
    EXPECT_GE(fade->level(), last - 1e-4f);
  }
  ASSERT_EQ(world().activeSceneName(), game::scenes::kShoes);
  EXPECT_NEAR(last, 1, 1e-4) << "the veil was full when the new scene came in";
  // Lifting over the new scene, which answers taps at once; then gone.
  const int lift = static_cast<int>(game::SceneFade::kOutSeconds * 60) + 5;
  for (int i = 0; i < lift && fade; ++i) {
    last = fade->level();
    Frames(1);
    if (fade) {
      EXPECT_LE(fade->level(), last + 1e-4f);
    }
  }
  EXPECT_FALSE(fade) << "the veil is gone once it has lifted";
  engine::GameObject* es = world().Find("EventSystem");
  ASSERT_NE(es, nullptr);
  EXPECT_TRUE(es->activeInHierarchy());
}

TEST_P(SceneFadeTest, AnUnknownSceneStartsNoVeil) {
  Enter(game::scenes::kDress);
  EXPECT_EQ(game::SceneFade::Change(world(), "NoSuchScene"), nullptr);
  Frames(1);
  EXPECT_EQ(world().FindObjectOfType<game::SceneFade>(), nullptr);
  EXPECT_EQ(world().activeSceneName(), game::scenes::kDress);
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneFadeTest,
                         ::testing::Values(std::pair{752, 1336}, std::pair{1080, 2340},
                                           std::pair{1536, 2048}, std::pair{1920, 1080}),
                         ShapeName);

using ChainTestBackgrounds = chaintest::ChainTest;

// The rows of backgrounds show thumbnails: a scene loads the 31 of them and one full picture
// (its start), and a chosen picture comes in the background, not decoded on this thread.
TEST_F(ChainTestBackgrounds, TheRowsLoadThumbnailsAndAChoiceDecodesNothingHere) {
  for (const char* scene : {"Princess_6", "Pony"}) {
    SCOPED_TRACE(scene);
    const std::vector<std::string> assets = engine::SceneRegistry::Get().AssetsOf(scene, world());
    int full = 0, thumbs = 0;
    for (const auto& a : assets) {
      full += a.rfind("NewImage/BgChoose/", 0) == 0;
      thumbs += a.rfind("NewImage/BgThumb/", 0) == 0;
    }
    EXPECT_EQ(full, 1);
    EXPECT_EQ(thumbs, game::BgCrossFade::kBackgrounds);
  }
  auto op = world().LoadSceneAsync("Princess_6");
  ASSERT_TRUE(op);
  ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 300));
  Frames(60);
  auto* c = world().FindObjectOfType<game::ChangeBG>();
  ASSERT_TRUE(c);
  const size_t before = eng->mainThreadDecodes();
  TapInRow(*c->content, *c->bgBtns[5]);
  Frames(3);
  EXPECT_EQ(eng->mainThreadDecodes(), before);
  ASSERT_TRUE(c->bg);
  EXPECT_EQ(c->bg->sprite, c->bgs[5]);
  EXPECT_TRUE(c->bgs[5]);
}

}  // namespace

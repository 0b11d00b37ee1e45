/*
 * Checks the skeleton player inside a headless engine, from loading its data to the pixels it
 * draws. The fixture writes a small atlas, skeleton and PNG into a temporary folder before it
 * starts the engine on them, and Make() builds a player that reads them. Tests then look at the
 * result from two sides: the posed bones, slots and track events through the player, and the drawn
 * colour through Pixel(). Frame() moves the animations on. Cases with broken data expect a log
 * message and an empty picture or player rather than a crash.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/skeleton_player.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

// A one-slot skeleton: a 200 x 200 white square centred 300 units above its root.
const char* kAtlas = R"({"format":"princess-atlas","version":1,
  "pages":[{"file":"sq.png","width":4,"height":4}],
  "regions":[{"name":"sq","x":0,"y":0,"width":4,"height":4}]})";
// The attachment's 200 x 200 stretches the 4 x 4 region, and its white lets a slot's colour show
// unchanged. The animation's offsets add to the setup pose, so "up" takes the body from y 300 to
// 400 in one second.
const char* kSkeleton = R"({"format":"princess-skeleton","version":1,"atlas":"Skel/sq_Atlas",
  "bones":[{"name":"root"},{"name":"body","parent":"root","y":300}],
  "slots":[{"name":"body","bone":"body","attachment":"sq"}],
  "skins":[{"name":"default","slots":[{"slot":"body","attachments":[
     {"name":"sq","width":200,"height":200}]}]}],
  "animations":[{"name":"up","duration":1,"bones":[{"bone":"body","translate":[
     {"time":0,"x":0,"y":0},{"time":1,"x":0,"y":100}]}]}]})";

class SkeletonComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("skel-comp-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets/Skel");
    std::ofstream(dir / "assets/Skel/sq_Atlas.json") << kAtlas;
    std::ofstream(dir / "assets/Skel/sq.json") << kSkeleton;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    IMG_SavePNG(s, (dir / "assets/Skel/sq.png").c_str());
    SDL_FreeSurface(s);
    eng =
        test::StartHeadless({.dataDir = dir / "data", .assetRoot = dir / "assets", .audio = true});
    ASSERT_TRUE(eng->ok());
  }
  // The engine is shut down before its asset and data folders are deleted.
  void TearDown() override {
    eng.reset();
    std::filesystem::remove_all(dir);
  }
  // Renders the whole canvas anew over black and picks one pixel from rows stored top first, three
  // bytes each: x 376 in row 836 begins at byte (836 * 752 + 376) * 3 = 1,887,144.
  std::array<uint8_t, 3> Pixel(int x, int yFromTop) {
    std::vector<uint8_t> rgb;
    EXPECT_TRUE(eng->RenderToRgb(752, 1336, 0xFFFFFFFFu, {0, 0, 0, 1}, rgb));
    size_t i = (static_cast<size_t>(yFromTop) * 752 + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // dataPath has to be set while the build scope is open. The player has loaded by the time Make()
  // returns, so tests can use its skeleton without running a frame.
  SkeletonPlayer* Make() {
    World::BuildScope scope(eng->world());
    GameObject* o = eng->world().CreateObject("princess");
    o->transform().SetLocalPosition({376, 100, 0});
    auto* s = o->AddComponent<SkeletonPlayer>();
    s->dataPath = "Skel/sq";
    return s;
  }
  std::filesystem::path dir;
  std::unique_ptr<Engine> eng;
};

TEST_F(SkeletonComponentTest, DrawsSlotColourTimesAttachmentWhereTheBoneIs) {
  SkeletonPlayer* s = Make();
  ASSERT_TRUE(s->valid());
  s->skeleton()->FindSlot("body")->color = {1, 0, 0, 1};
  // The square covers canvas y 300..500 above the object at y 100: rows 836..1036 from the top.
  auto inside = Pixel(376, 1336 - 500);
  // Canvas y 700 is well above the square's top edge at 500, so only the black background may
  // show.
  auto outside = Pixel(376, 1336 - 700);
  EXPECT_GE(inside[0], 250);
  EXPECT_LE(inside[1], 5);
  EXPECT_LE(outside[0], 5);
}

TEST_F(SkeletonComponentTest, InitializeGoesBackToTheSetupInFull) {
  SkeletonPlayer* s = Make();
  s->skeleton()->FindSlot("body")->color = {0, 1, 0, 0.5f};
  s->skeleton()->SetAttachment("body", "");
  ASSERT_TRUE(s->Initialize());
  // Looked up again after Initialize() instead of keeping a slot pointer from before it.
  auto* slot = s->skeleton()->FindSlot("body");
  EXPECT_EQ(slot->color.r, 1.0f);
  EXPECT_NE(slot->attachment, nullptr);
}

TEST_F(SkeletonComponentTest, AnimationAdvancesWithFramesAndReportsCompletion) {
  SkeletonPlayer* s = Make();
  int completions = 0;
  auto* entry = s->Play("up", false);
  ASSERT_NE(entry, nullptr);
  entry->AddListener([&](skeleton::TrackEntry&, skeleton::EventType t) {
    if (t == skeleton::EventType::kComplete) ++completions;
  });
  // At 60 frames a second this is about 1.17 seconds, enough to pass the end of the one-second
  // animation. It doesn't loop, so it completes once and the bone stays at its last height, 300 +
  // 100.
  for (int i = 0; i < 70; ++i) eng->Frame();
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(s->skeleton()->FindBone("body")->worldY, 400, 0.5);
}

TEST_F(SkeletonComponentTest, AListenerMayReinitialiseThePlayerItListensTo) {
  // The state that delivers the event must outlive the listener that replaces it; the
  // sanitizer run catches a use after free here.
  SkeletonPlayer* s = Make();
  int reinits = 0;
  auto* entry = s->Play("up", false);
  ASSERT_NE(entry, nullptr);
  entry->AddListener([&](skeleton::TrackEntry&, skeleton::EventType t) {
    if (t != skeleton::EventType::kComplete) return;
    ++reinits;
    ASSERT_TRUE(s->Initialize());
    ASSERT_TRUE(s->Initialize(true));  // twice in one delivery
    // The new entry gets no listener, so reinits stays at 1. Only the few frames left of the 70
    // play it, which leaves the bone short of 400.
    s->Play("up", false);
  });
  for (int i = 0; i < 70; ++i) eng->Frame();
  EXPECT_EQ(reinits, 1);
  ASSERT_TRUE(s->valid());
  EXPECT_LT(s->skeleton()->FindBone("body")->worldY, 400);  // playing again from the start

  // A reload that fails from inside a listener leaves an empty player, still no crash.
  entry = s->Play("up", false);
  entry->AddListener([&](skeleton::TrackEntry&, skeleton::EventType t) {
    if (t != skeleton::EventType::kComplete) return;
    // The path changes only inside the listener, so the player is still valid until the animation
    // completes and the forced reload finds no data.
    s->dataPath = "Skel/none";
    SetLogToStderr(false);
    EXPECT_FALSE(s->Initialize(true));
    SetLogToStderr(true);
  });
  for (int i = 0; i < 70; ++i) eng->Frame();
  EXPECT_FALSE(s->valid());
}

TEST_F(SkeletonComponentTest, MissingDataIsLoggedAndDrawsNothing) {
  LogCapture log;
  SetLogToStderr(false);
  SkeletonPlayer* s = nullptr;
  {
    World::BuildScope scope(eng->world());
    s = eng->world().CreateObject("x")->AddComponent<SkeletonPlayer>();
    s->dataPath = "Skel/none";
  }
  SetLogToStderr(true);
  EXPECT_FALSE(s->valid());
  EXPECT_TRUE(log.Contains("Skeleton data couldn't be loaded: \"Skel/none\""));
  eng->Frame();  // draws nothing, no crash
}

TEST_F(SkeletonComponentTest, APageThatIsMissingOrOfTheWrongSizeDrawsNothing) {
  struct Case {
    const char* what;
    int pngSize;  // 0: no PNG at all
    const char* logged;
  };
  for (const Case& c :
       {Case{"missing", 0, "sq"}, Case{"wrong size", 8, "is 8x8, the atlas says 4x4"}}) {
    SCOPED_TRACE(c.what);
    // Run by hand so that each case starts with a new engine that hasn't loaded the page yet. The
    // PNG is then removed or replaced before Make() builds the player that needs it; the
    // framework's own TearDown() cleans up after the last case.
    TearDown();
    SetUp();
    std::filesystem::remove(dir / "assets/Skel/sq.png");
    if (c.pngSize > 0) {
      SDL_Surface* png =
          SDL_CreateRGBSurfaceWithFormat(0, c.pngSize, c.pngSize, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(png, nullptr, 0xFFFFFFFFu);
      IMG_SavePNG(png, (dir / "assets/Skel/sq.png").c_str());
      SDL_FreeSurface(png);
    }
    LogCapture log;
    SetLogToStderr(false);
    SkeletonPlayer* s = Make();
    SetLogToStderr(true);
    ASSERT_TRUE(s->valid());  // the bones still pose and animate
    EXPECT_TRUE(log.Contains(c.logged));
    s->skeleton()->FindSlot("body")->color = {1, 0, 0, 1};
    // The same spot reads at least 250 in red when the page loads, as the drawing test shows, so a
    // low value means that the slot was skipped.
    EXPECT_LE(Pixel(376, 1336 - 500)[0], 5);  // no solid block in the slot's colour
  }
}

TEST_F(SkeletonComponentTest, UnknownAnimationIsLoggedAndIgnored) {
  SkeletonPlayer* s = Make();
  LogCapture log;
  SetLogToStderr(false);
  // An unknown name gives no track entry, so callers must check the result before adding a
  // listener to it.
  EXPECT_EQ(s->Play("nope", true), nullptr);
  SetLogToStderr(true);
  EXPECT_FALSE(log.lines().empty());
}

}  // namespace

/*
 * Drives AdManager, MainScript, LoadScene and HideBanner frame by frame and checks what they send
 * to the native host. A test builds its objects inside a BuildScope, runs frames or calls a
 * method, and counts the recorded lines by exact text. The host's answers are set before the call
 * or frame that asks for them. Rewarded videos also run the other way: a finish report makes the
 * hub run the one action it keeps pending. The logo test looks at no host calls and compares the
 * height with the easing curve.
 */
#include <cmath>
#include <string>

#include "game/ads/ad_manager.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/main_script.hpp"
#include "game_fixture.hpp"

using game::AdManager;
using gametest::GameTest;

namespace {

class HubTest : public GameTest {
 protected:
  AdManager* MakeHub(const char* name = "AdManager") {
    engine::World::BuildScope scope(world());
    return world().CreateObject(name)->AddComponent<AdManager>();
  }
};

TEST_F(HubTest, SecondHubDestroysItselfAndTheFirstStays) {
  AdManager* first = MakeHub();
  AdManager* second = MakeHub("AdManager2");
  // The first hub stays the instance even before the frame that removes the second object.
  EXPECT_EQ(AdManager::instance(world()), first);
  Frames(1);
  EXPECT_EQ(world().Find("AdManager2"), nullptr);
  EXPECT_NE(world().Find("AdManager"), nullptr);
  (void)second;
}

TEST_F(HubTest, StartFlagOnFirstFrameAndSplashRemovedOnTheThirdOnly) {
  AdManager* hub = MakeHub();
  EXPECT_FALSE(hub->startGame);
  Frames(1);
  EXPECT_TRUE(hub->startGame);
  Frames(1);
  EXPECT_EQ(hostCalls.Count("removeSplashView"), 0);
  Frames(1);
  EXPECT_EQ(hostCalls.Count("removeSplashView"), 1);
  // More frames show that the removal is sent once and not on each frame after the third.
  Frames(20);
  EXPECT_EQ(hostCalls.Count("removeSplashView"), 1);
}

TEST_F(HubTest, InitReachesTheHostOncePerRun) {
  AdManager* hub = MakeHub();
  hub->init();
  hub->init();
  hub->init();
  EXPECT_EQ(hostCalls.Count("initAds"), 1);
}

TEST_F(HubTest, RewardedVideoCallbacks) {
  AdManager* hub = MakeHub();
  std::vector<std::string> ran;
  // Nothing pending: a finish report is harmless.
  hub->OnVideoFinish("x");
  // No video ready: nothing plays, but the action stays pending.
  hostCalls.answers["isVideoReady"] = false;
  // A false result means only that no video started. The action is kept, and would run on a finish
  // report if the next request did not replace it.
  EXPECT_FALSE(hub->showRewardedAd("dress", [&] { ran.push_back("first"); }));
  EXPECT_EQ(hostCalls.Count("playVideo dress"), 0);
  hostCalls.answers["isVideoReady"] = true;
  // A second request replaces the first.
  EXPECT_TRUE(hub->showRewardedAd("shoes", [&] { ran.push_back("second"); }));
  EXPECT_EQ(hostCalls.Count("playVideo shoes"), 1);
  hub->OnVideoFinish("done");
  // The first report used up the action, so a repeated one must run nothing.
  hub->OnVideoFinish("done");
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(HubTest, AnActionThatAsksForAnotherVideoKeepsIt) {
  AdManager* hub = MakeHub();
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    // Asks for a new video from inside the running action. The hub has to clear its pending slot
    // before it runs the action; clearing it afterwards would lose this request. The first report
    // gives runs = 1 and asks again, the second gives 2 and asks no more.
    if (runs == 1) hub->showRewardedAd("more", again);
  };
  hub->showRewardedAd("first", again);
  hub->OnVideoFinish("");
  hub->OnVideoFinish("");
  EXPECT_EQ(runs, 2);
}

TEST_F(HubTest, HostCallbackArrivesByNameThroughTheObject) {
  MakeHub();
  int runs = 0;
  AdManager::instance(world())->showRewardedAd("x", [&] { ++runs; });
  // The host knows only names, so both the object and the method are found by string, with the
  // report as a std::string.
  world().Find("AdManager")->SendMessage("OnVideoFinish", std::string("finished"));
  EXPECT_EQ(runs, 1);
}

TEST_F(HubTest, MainStartsAdsAndBannerAndForwardsTheBackKeyOncePerPress) {
  MakeHub();
  {
    engine::World::BuildScope scope(world());
    world().CreateObject("main")->AddComponent<game::MainScript>();
  }
  Frames(1);
  EXPECT_EQ(hostCalls.Count("initAds"), 1);
  EXPECT_EQ(hostCalls.Count("showBanner"), 1);
  EXPECT_EQ(hostCalls.Count("setBannerBottom true"), 1);
  // One key-down with no key-up leaves the key held, so code that looked at the held state would
  // send "esc" on each of the three frames.
  eng->input().Inject({engine::InputEvent::Kind::KeyDown, {}, SDLK_ESCAPE});
  Frames(3);  // held down for three frames: one press
  eng->input().Inject({engine::InputEvent::Kind::KeyUp, {}, SDLK_ESCAPE});
  Frames(1);
  EXPECT_EQ(hostCalls.Count("esc"), 1);
}

TEST_F(HubTest, BannerStaysHiddenWhenAdsAreOff) {
  // Set before MainScript's first frame, which is when it chooses between showing and hiding the
  // banner.
  hostCalls.answers["isAdOpen"] = false;
  MakeHub();
  {
    engine::World::BuildScope scope(world());
    world().CreateObject("main")->AddComponent<game::MainScript>();
  }
  Frames(1);
  EXPECT_EQ(hostCalls.Count("hideBanner"), 1);
  EXPECT_EQ(hostCalls.Count("showBanner"), 0);
}

TEST_F(HubTest, FullAdButtonSendsAPassedLevelWithTheSceneName) {
  MakeHub();
  game::LoadScene* door = nullptr;
  {
    engine::World::BuildScope scope(world());
    door = world().CreateObject("door")->AddComponent<game::LoadScene>();
  }
  Frames(1);
  door->showFullAd("Crown");
  // Stops the test here if nothing was sent, since back() on an empty vector is undefined.
  ASSERT_FALSE(hostCalls.calls.empty());
  EXPECT_EQ(hostCalls.calls.back(), "gamePause 1 Crown");  // GAME_PASS is 1 on the wire
  EXPECT_EQ(hostCalls.Count("gamePause 1 Crown"), 1);
  EXPECT_FALSE(door->isLoading);  // only an ad: no transition starts
}

TEST_F(HubTest, FullAdButtonWithoutAHubSendsNothing) {
  game::LoadScene* door = nullptr;
  {
    engine::World::BuildScope scope(world());
    door = world().CreateObject("door")->AddComponent<game::LoadScene>();
  }
  // Makes sure no hub is left to answer, so the silence below comes from the missing hub.
  ASSERT_EQ(AdManager::instance(world()), nullptr);
  door->showFullAd("Crown");
  EXPECT_TRUE(hostCalls.calls.empty());
}

TEST_F(HubTest, HideBannerMovesTheBannerToTheTopOnceWhenItsSceneStarts) {
  auto addHideBanner = [&](const char* name) {
    engine::World::BuildScope scope(world());
    world().CreateObject(name)->AddComponent<game::HideBanner>();
  };
  addHideBanner("no hub yet");
  Frames(2);
  EXPECT_TRUE(hostCalls.calls.empty());
  MakeHub();
  addHideBanner("top banner");
  Frames(10);
  // Two HideBanner objects exist by now, yet one call is sent: the one that started without a hub
  // does not try again later.
  EXPECT_EQ(hostCalls.Count("setBannerBottom false"), 1);
  EXPECT_EQ(hostCalls.Count("setBannerBottom true"), 0);
  // Placement only: the banner's visibility is left alone.
  EXPECT_EQ(hostCalls.Count("showBanner"), 0);
  EXPECT_EQ(hostCalls.Count("hideBanner"), 0);
}

// Fixed frames of 1/60 s: 18 frames up by 100 with a sine-out ease, 18 back with sine-in.
TEST_F(HubTest, LogoBouncesAndComesBackToRestEveryCycle) {
  engine::GameObject* logo = nullptr;
  {
    engine::World::BuildScope scope(world());
    logo = world().CreateObject("logo");
    // Placed before the hub is created, so 500 is the rest height the bounce starts from. The logo
    // has no component of its own; the hub moves it.
    logo->transform().SetLocalPosition({40, 500, 0});
    world().CreateObject("AdManager")->AddComponent<AdManager>();
  }
  // 100 * sin(45 degrees) is about 70.71, so frame 9 of a cycle should be near 570.71.
  const float halfUp = 100 * std::sin(3.14159265f / 4);  // sine-out at half its time
  float x = 40;
  // Ten cycles of 36 frames, long enough for small rounding errors to add up if the bounce did not
  // return to rest.
  for (int frame = 1; frame <= 10 * 36; ++frame) {
    Frames(1);
    // 100 is 28 frames into the third cycle, so the move comes on the way down. From here x must
    // stay 80 while y keeps to the same curve.
    if (frame == 100) {
      // Someone else places the logo: the bounce only adds its own change.
      x = 80;
      engine::Vec3 p = logo->transform().localPosition();
      logo->transform().SetLocalPosition({x, p.y, p.z});
    }
    engine::Vec3 p = logo->transform().localPosition();
    SCOPED_TRACE("frame " + std::to_string(frame));
    // ASSERT ends the test at the first bad frame, where EXPECT would repeat the failure for the
    // frames after it.
    ASSERT_FLOAT_EQ(p.x, x);
    ASSERT_FLOAT_EQ(p.z, 0);
    ASSERT_GE(p.y, 500 - 0.01f);
    ASSERT_LE(p.y, 600 + 0.01f);
    switch (frame % 36) {
      case 0:
        ASSERT_NEAR(p.y, 500, 0.01f);  // back at rest: no drift however long it runs
        break;
      case 9:
        ASSERT_NEAR(p.y, 500 + halfUp, 0.05f);
        break;
      case 18:
        ASSERT_NEAR(p.y, 600, 0.01f);
        break;
      case 27:
        // Sine-in has covered only 1 - cos(45 degrees), about 29.29 of the 100, so the logo is at
        // 570.71 again, the same height as at frame 9.
        ASSERT_NEAR(p.y, 600 - (100 - halfUp), 0.05f);  // sine-in at half its time
        break;
      default:
        break;
    }
  }
}

}  // namespace

#include "game/ads/ad_manager.hpp"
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
  EXPECT_EQ(AdManager::instance(), first);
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
  EXPECT_FALSE(hub->showRewardedAd("dress", [&] { ran.push_back("first"); }));
  EXPECT_EQ(hostCalls.Count("playVideo dress"), 0);
  hostCalls.answers["isVideoReady"] = true;
  // A second request replaces the first.
  EXPECT_TRUE(hub->showRewardedAd("shoes", [&] { ran.push_back("second"); }));
  EXPECT_EQ(hostCalls.Count("playVideo shoes"), 1);
  hub->OnVideoFinish("done");
  hub->OnVideoFinish("done");
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(HubTest, AnActionThatAsksForAnotherVideoKeepsIt) {
  AdManager* hub = MakeHub();
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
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
  AdManager::instance()->showRewardedAd("x", [&] { ++runs; });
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
  eng->input().Inject({engine::InputEvent::Kind::KeyDown, {}, SDLK_ESCAPE});
  Frames(3);  // held down for three frames: one press
  eng->input().Inject({engine::InputEvent::Kind::KeyUp, {}, SDLK_ESCAPE});
  Frames(1);
  EXPECT_EQ(hostCalls.Count("esc"), 1);
}

TEST_F(HubTest, BannerStaysHiddenWhenAdsAreOff) {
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

}  // namespace

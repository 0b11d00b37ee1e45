// The ad network wrapper over the in-game ad network: event order, input while an ad is up,
// and what happens when loads fail or a close never comes.
#include <memory>
#include <vector>

#include "../game/game_fixture.hpp"
#include "adnetwork/ad_network.hpp"
#include "engine/log.hpp"
#include "engine/ui_event_system.hpp"
#include "game/ads/ad_network.hpp"

namespace {

using game::AdmobAds;

// Drives the wrapper against a network that runs on the engine's frames, so each load, reward and
// close happens only when a test steps frames. The fixture owns both: the network is built first
// and published through the world's services, from which the wrapper is made. Tests call the
// wrapper, step time, then check three things: what the network is showing, whether the
// EventSystem is enabled, and which lines reached the log. The last test skips the wrapper and
// talks to the network directly.
class WrapperTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    adnetwork::Settings s;
    // Short times keep the tests quick: a wait of 0.2 s covers a load, and a video earns its
    // reward after half a second.
    s.loadSeconds = 0.1f;
    s.rewardSeconds = 0.5f;
    network = std::make_unique<adnetwork::Network>(*eng, s);
    world().services().adNetwork = network.get();
    ads = std::make_unique<AdmobAds>(world().services());
    engine::World::BuildScope scope(world());
    events = world().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  }
  void TearDown() override {
    // The wrapper goes first, while the network it took its ads from is still alive; the network
    // goes before the base fixture, because it was built on the engine.
    ads.reset();
    network.reset();
    GameTest::TearDown();
  }
  // Counts 60 frames to the second and adds one, so a wait ends just past its time: 0.2 s is 13
  // frames, about 0.217 s.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // Presses the centre of the network's close button, converted from canvas to screen units. The
  // tap goes in as raw engine input, so it reaches the ad even though the EventSystem is disabled
  // while one is up.
  void PressClose() {
    engine::Rect r = network->CloseButton();
    engine::Vec2 at = eng->CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
    eng->input().Inject({engine::InputEvent::Kind::PointerDown, at});
    eng->input().Inject({engine::InputEvent::Kind::PointerUp, at});
    Frames(2);
  }
  // The wrapper's lines, in order, from the log.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // A match at position 0 means the line starts with that prefix; lines from the rest of the
    // engine are left out.
    for (const std::string& l : log.lines())
      if (l.rfind("Handle", 0) == 0 || l.rfind("Ads: ", 0) == 0) out.push_back(l);
    return out;
  }
  // The wrapper switches the game's input off by disabling this component, so its flag is the
  // whole answer.
  bool InputOn() const { return events->enabled(); }

  engine::LogCapture log;
  std::unique_ptr<adnetwork::Network> network;
  // Declared after the network, so that implicit destruction also takes the wrapper first.
  std::unique_ptr<AdmobAds> ads;
  engine::EventSystem* events = nullptr;
};

TEST_F(WrapperTest, AnInterstitialCyclesLoadShowCloseAndLoadsTheNext) {
  ads->init("app", "inter", "");
  EXPECT_FALSE(ads->isInterAdReady());
  EXPECT_FALSE(ads->showInterAd());
  EXPECT_EQ(ads->rewardVideo, nullptr) << "no rewarded ad without its id";
  Seconds(0.2f);
  ASSERT_TRUE(ads->isInterAdReady());
  // Holding a reference keeps the old ad object alive after the wrapper lets go of it, so it can
  // still be asked whether it was destroyed and its address can't be reused by the next ad.
  std::shared_ptr<adnetwork::Ad> shown = ads->interstitial;
  ASSERT_TRUE(ads->showInterAd());
  EXPECT_FALSE(InputOn());
  EXPECT_EQ(network->showing()->format(), adnetwork::Format::Interstitial);
  Seconds(1);
  EXPECT_FALSE(InputOn()) << "an interstitial stays until it is closed";
  PressClose();
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_TRUE(shown->destroyed()) << "the shown ad is destroyed before the next is made";
  EXPECT_NE(ads->interstitial, shown);
  Seconds(0.2f);
  EXPECT_TRUE(ads->isInterAdReady());
  EXPECT_EQ(Events(), (std::vector<std::string>{"HandleOnAdLoaded event received",
                                                "HandleAdClosed event received",
                                                "HandleOnAdLoaded event received"}));
}

TEST_F(WrapperTest, ARewardRunsTheStoredActionAfterTheClose) {
  int ran = 0;
  // Before init: false, and the action is kept.
  EXPECT_FALSE(ads->showRewardedAd([&] { ++ran; }));
  EXPECT_TRUE(ads->videoCallBack);
  ads->init("app", "inter", "video");
  Seconds(0.2f);
  ASSERT_TRUE(ads->isRewardedVideoReady());
  // The new action replaces the one kept from before init, which is why the total ends at 10 and
  // not 11.
  ASSERT_TRUE(ads->showRewardedAd([&] { ran += 10; }));
  EXPECT_FALSE(InputOn());
  // The reward comes at the end of the video, the action only with the close after it.
  Seconds(0.55f);
  EXPECT_TRUE(ads->videoComplete);
  EXPECT_EQ(ran, 0);
  // Nobody presses close here: the video closes by itself within this wait.
  Seconds(1.1f);
  EXPECT_EQ(ran, 10);
  EXPECT_FALSE(ads->videoComplete);
  EXPECT_TRUE(InputOn());
  // Two ads were loaded but one loaded line is expected, the interstitial's; a rewarded video's
  // load adds none.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"HandleOnAdLoaded event received",
                                      "HandleRewardBasedVideoRewarded event received for ",
                                      "HandleRewardBasedVideoClosed event received"}));
}

TEST_F(WrapperTest, AVideoClosedEarlyRunsNothingAndTheNextEarnedOneRunsTheAction) {
  int ran = 0;
  ads->init("app", "inter", "video");
  Seconds(0.2f);
  ASSERT_TRUE(ads->showRewardedAd([&] { ++ran; }));
  // About 0.22 s into a video that pays at 0.5 s, so the close comes before the reward.
  Seconds(0.2f);
  PressClose();
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(log.Contains("HandleRewardBasedVideoRewarded"));
  Seconds(0.2f);
  ASSERT_TRUE(ads->isRewardedVideoReady());
  // Shown again with no new action: the stored one stays and runs.
  ASSERT_TRUE(ads->showRewardedAd(ads->videoCallBack));
  // Long enough for the reward and the video's own close. The count of 1 also proves that the
  // early close ran nothing.
  Seconds(2);
  EXPECT_EQ(ran, 1);
}

TEST_F(WrapperTest, BannerSettingsGivenEarlyApplyWhenItIsMade) {
  // No banner exists yet, so the wrapper has to remember both settings and apply them when it
  // makes one.
  ads->setBannerBottom(false);
  ads->changeBannerVisiblity(true);
  ads->initBanner("banner");
  EXPECT_FALSE(network->bannerShown()) << "nothing to show before it loaded";
  Seconds(0.2f);
  EXPECT_TRUE(network->bannerShown());
  EXPECT_FALSE(network->bannerBottom());
  ads->setBannerBottom(true);
  EXPECT_TRUE(network->bannerBottom());
  ads->changeBannerVisiblity(false);
  EXPECT_FALSE(network->bannerShown());
  // A hidden banner stays hidden when it finishes loading.
  std::shared_ptr<adnetwork::Ad> old = ads->bannerView;
  ads->initBanner("banner2");
  EXPECT_TRUE(old->destroyed());
  Seconds(0.2f);
  EXPECT_FALSE(network->bannerShown());
  ads->changeBannerVisiblity(true);
  EXPECT_TRUE(network->bannerShown());
}

TEST_F(WrapperTest, AFailedLoadIsTriedAgainAtEveryLaterShowUntilOneWorks) {
  struct Case {
    const char* name;
    bool rewarded;
    std::vector<bool> failing;  // whether the network fails the load each show starts
    int retries;                // loads started again by a show
    int shownAt;                // the show that shows the ad; -1 for none
  };
  // In the third row init's load fails, shows 0 and 1 each start a load that fails, show 2 starts
  // one that works, and show 3 finds it ready: three retries, shown at 3. A show that starts a
  // load returns false itself.
  const Case cases[] = {
      {"interstitial, the first retry works", false, {false, false}, 1, 1},
      {"interstitial, works after two failed retries", false, {true, true, false, false}, 3, 3},
      {"interstitial, fails for good", false, {true, true, true, true, true}, 5, -1},
      {"rewarded, the first retry works", true, {false, false}, 1, 1},
      {"rewarded, works after two failed retries", true, {true, true, false, false}, 3, 3},
      {"rewarded, fails for good", true, {true, true, true, true, true}, 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    ads = std::make_unique<AdmobAds>(world().services());
    // Set before init, so that the very first load fails and every case starts from the same
    // state.
    network->settings().failLoads = true;
    ads->init("app", "inter", c.rewarded ? "video" : "");
    Seconds(0.2f);
    ASSERT_TRUE(log.Contains(c.rewarded ? "Ads: the rewarded video failed to load (no fill)"
                                        : "Ads: the interstitial failed to load (no fill)"));
    int shownAt = -1;
    for (size_t i = 0; i < c.failing.size() && shownAt < 0; ++i) {
      // Must be set before the show, since that call may start the load this value decides.
      network->settings().failLoads = c.failing[i];
      if (c.rewarded ? ads->showRewardedAd([] {}) : ads->showInterAd())
        shownAt = static_cast<int>(i);
      // Lets the load finish or fail before the next show; a show during a load would not retry.
      Seconds(0.2f);
    }
    EXPECT_EQ(log.Count("Ads: loading again after a failed load"), c.retries);
    EXPECT_EQ(shownAt, c.shownAt);
    // The network is shared by all cases and shows one full-screen ad at a time, so an ad left up
    // would block the next case.
    if (shownAt >= 0) {
      PressClose();
      Seconds(0.2f);
    }
  }
  // A show while the new load is still under way starts no second one.
  log.Clear();
  ads = std::make_unique<AdmobAds>(world().services());
  network->settings().failLoads = true;
  ads->init("app", "inter", "");
  Seconds(0.2f);
  network->settings().failLoads = false;
  EXPECT_FALSE(ads->showInterAd());
  EXPECT_FALSE(ads->showInterAd());
  EXPECT_EQ(log.Count("Ads: loading again after a failed load"), 1);
  Seconds(0.2f);
  EXPECT_TRUE(ads->showInterAd());
}

TEST_F(WrapperTest, ACloseThatNeverComesDoesNotLeaveInputOff) {
  network->settings().neverFinish = true;
  ads->closeWaitSeconds = 2;
  int ran = 0;
  ads->init("app", "inter", "video");
  Seconds(0.2f);
  ASSERT_TRUE(ads->showInterAd());
  // With neverFinish set the ad leaves the screen without a closed event, so only the wrapper's
  // own timeout can bring input back.
  PressClose();  // the ad goes away but never says so
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_FALSE(InputOn());
  Seconds(2);
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(
      log.Contains("Ads: no close event after 2 s; input is back on and a fresh ad is loading"));
  Seconds(0.2f);
  EXPECT_TRUE(ads->isInterAdReady()) << "a fresh interstitial replaced the lost one";
  // A video that never ends: input comes back, nothing is granted.
  ASSERT_TRUE(ads->showRewardedAd([&] { ++ran; }));
  // No close is pressed this time: the timeout doesn't depend on the ad leaving the screen.
  // Without a reward and a close, the action must not run.
  Seconds(2.1f);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(ran, 0);
  Seconds(0.2f);
  EXPECT_TRUE(ads->isRewardedVideoReady());
}

TEST_F(WrapperTest, DiscardingTheWrapperTakesItsAdsAwayAndGivesInputBack) {
  ads->init("app", "inter", "video");
  ads->initBanner("banner");
  Seconds(0.2f);
  ASSERT_TRUE(ads->showInterAd());
  EXPECT_FALSE(InputOn());
  // No frame has run since the show, so the ad is still up and input still off when the wrapper is
  // destroyed.
  ads.reset();
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_FALSE(network->bannerShown());
  Seconds(0.5f);  // nothing queued reaches the wrapper that went
}

TEST_F(WrapperTest, ANetworkDeliversInOrderAndNothingToDestroyedAds) {
  std::vector<std::string> seen;
  // Each callback copies the name, because the parameter is gone once this returns; the list is
  // captured by reference and outlives the frames that fill it.
  auto listen = [&](const std::string& name) {
    adnetwork::Listener l;
    l.loaded = [&seen, name] { seen.push_back(name + " loaded"); };
    l.opened = [&seen, name] { seen.push_back(name + " opened"); };
    l.closed = [&seen, name] { seen.push_back(name + " closed"); };
    return l;
  };
  auto a = network->CreateAd(adnetwork::Format::Interstitial, "a");
  auto b = network->CreateAd(adnetwork::Format::Interstitial, "b");
  auto c = network->CreateAd(adnetwork::Format::Interstitial, "c");
  a->SetListener(listen("a"));
  b->SetListener(listen("b"));
  c->SetListener(listen("c"));
  EXPECT_TRUE(a->Load());
  EXPECT_FALSE(a->Load()) << "an ad loads once";
  b->Load();
  c->Load();
  Seconds(0.2f);
  EXPECT_TRUE(b->Show());
  EXPECT_FALSE(a->Show()) << "one full-screen ad at a time";
  // Destroying frees the screen at once, so the next show succeeds, and drops the event still
  // waiting: "b opened" is missing from the list below.
  b->Destroy();  // before its opened event is handed out
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_TRUE(a->Show());
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a loaded", "b loaded", "c loaded", "a opened"}));
  // A handle kept after the network went is harmless.
  network.reset();
  // This ad had loaded and nothing else is up, so the refusal comes from the network being gone.
  EXPECT_FALSE(c->Show());
  c->Destroy();
}

}  // namespace

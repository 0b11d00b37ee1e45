/*
 * Runs a DesktopHost on a headless engine and checks what the player and the game would notice. A
 * test calls host methods by name with a list of values, runs frames, and then looks at the host's
 * screen, the log, the event file or the messages that reached the Hub. Injected input passes the
 * host first, and the game sees only what the host lets through. A new host starts with its splash
 * up, which takes all of that input, so tests about other screens send removeSplashView first. The
 * host works on the engine by reference and must be destroyed before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "host/desktop_host.hpp"
#include "host/message_channel.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;
using host::DesktopHost;
using host::Value;

namespace {

constexpr int kGamePause = 0, kGamePass = 1, kGameFail = 2;  // the game's level states

// Stands in for the game's receiver of host messages and keeps each one in order. Only a method
// registered by name with Receive can be reached from outside, so the constructor has to do it.
struct Hub : Behaviour<Hub> {
  std::vector<std::string> got;
  Hub() { Receive("OnVideoFinish", &Hub::OnVideoFinish); }
  void OnVideoFinish(const std::string& msg) { got.push_back(msg); }
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so tests don't share files. It is emptied first
    // because a run that broke off may have left an event log, and new lines are appended to that.
    dir = std::filesystem::temp_directory_path() /
          ("host-test-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    eng = test::StartHeadless({.dataDir = dir, .audio = true});
    ASSERT_TRUE(eng->ok());
    // The object's name matters: it is the one the tests give in the host settings and post
    // messages to.
    SceneRegistry::Get().Register(
        "HostTest", [](World& w) { w.CreateObject("AdManager")->AddComponent<Hub>(); });
    eng->world().LoadSceneNow("HostTest");
    hub = eng->world().Find("AdManager")->GetComponent<Hub>();
  }
  void TearDown() override {
    // The host goes first because it refers to the engine, and the folder last, when neither can
    // write to it.
    hostPtr.reset();
    eng.reset();
    std::filesystem::remove_all(dir);
  }
  // A second call builds the new host before the old one is destroyed, so for a moment both exist.
  // After that, a reference from the earlier call is dangling.
  DesktopHost& Host(host::DesktopHostSettings s = {}) {
    hostPtr = std::make_unique<DesktopHost>(*eng, s);
    return *hostPtr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  // Takes a canvas rectangle and taps its centre: {100, 200, 40, 20} gives (120, 210). Press and
  // release arrive in the same frame, so the input state read right after Tap still covers both.
  void Tap(Rect r) {
    Vec2 c = eng->CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
    eng->input().Inject({InputEvent::Kind::PointerDown, c});
    eng->input().Inject({InputEvent::Kind::PointerUp, c});
    eng->Frame();
  }
  // A tap in an empty part of the screen (no host button there): whether the game saw it.
  bool GameGetsATap() {
    Vec2 at = eng->CanvasToScreen({376, 300});
    eng->input().Inject({InputEvent::Kind::PointerDown, at});
    eng->Frame();
    // Read before the next frame, since a press counts as new for one frame only.
    bool down = eng->input().pointerWentDown();
    eng->input().Inject({InputEvent::Kind::PointerUp, at});
    eng->Frame();
    return down && eng->input().pointerWentUp();
  }
  bool GameGetsTheBackKey() {
    eng->input().Inject({InputEvent::Kind::KeyDown, {}, SDLK_ESCAPE});
    eng->Frame();
    bool down = eng->input().GetKeyDown(SDLK_ESCAPE);
    // The release is sent too, so that the key isn't still held when a later check presses it
    // again.
    eng->input().Inject({InputEvent::Kind::KeyUp, {}, SDLK_ESCAPE});
    eng->Frame();
    return down;
  }
  std::filesystem::path dir;
  std::unique_ptr<Engine> eng;
  std::unique_ptr<DesktopHost> hostPtr;
  // Owned by the scene's object, so it is valid only as long as the engine and that scene live.
  Hub* hub = nullptr;
};

// Arguments are matched by position and type, and a bool and a number don't stand in for each
// other. The second text of uEvent may be left out, and an unknown method never fits.
TEST(HostSignatureTest, ArgumentsMustFitTheMethod) {
  struct Case {
    const char* method;
    std::vector<Value> args;
    bool fits;
  };
  const Case cases[] = {
      {"initAds", {}, true},
      {"initAds", {1}, false},
      {"gamePause", {1, std::string("Main")}, true},
      {"gamePause", {std::string("Main"), 1}, false},
      {"setBannerBottom", {true}, true},
      {"setBannerBottom", {1}, false},
      {"showPrivacy", {2}, true},
      {"uEvent", {std::string("a")}, true},
      {"uEvent", {std::string("a"), std::string("b")}, true},
      {"uEvent", {std::string("a"), 2}, false},
      {"launchMissiles", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(host::ArgumentsFit(c.method, c.args), c.fits) << c.method;
}

TEST_F(HostTest, VideoWatchedToTheEndCallsTheHubOnce) {
  // The settings are, in order: ads on, a video ready, the video's length in seconds, and the
  // object that gets the result.
  DesktopHost& h = Host({true, true, 0.5f, "AdManager"});
  EXPECT_EQ(h.Call("isVideoReady", {}), Value(true));
  h.Call("playVideo", {std::string("dress")});
  EXPECT_EQ(h.screen(), DesktopHost::Screen::Video);
  EXPECT_EQ(h.Call("isVideoReady", {}), Value(false));  // one video at a time
  eng->time().fixedStep = true;
  Frames(20);
  EXPECT_TRUE(hub->got.empty());
  Frames(30);
  EXPECT_EQ(hub->got, std::vector<std::string>{"finished"});
  // The extra frames let the screen close and would show a second reward for the same video.
  Frames(70);
  EXPECT_EQ(h.screen(), DesktopHost::Screen::None);
  EXPECT_EQ(hub->got.size(), 1u);
}

TEST_F(HostTest, VideoClosedEarlyGivesNoRewardAndBlocksGameInputMeanwhile) {
  DesktopHost& h = Host({true, true, 5, "AdManager"});
  // With the splash still up, the press below would be swallowed by it and would say nothing about
  // the video.
  h.Call("removeSplashView", {});
  h.Call("playVideo", {std::string("dress")});
  eng->Frame();
  Vec2 mid = eng->CanvasToScreen({300, 600});
  eng->input().Inject({InputEvent::Kind::PointerDown, mid});
  eng->Frame();
  EXPECT_FALSE(eng->input().pointerWentDown());  // the host took it
  Tap(h.CloseButton());
  EXPECT_EQ(h.screen(), DesktopHost::Screen::None);
  Frames(400);
  EXPECT_TRUE(hub->got.empty());
}

TEST_F(HostTest, NoVideoReadyPlaysNothing) {
  DesktopHost& h = Host({true, false, 1, "AdManager"});
  EXPECT_EQ(h.Call("isVideoReady", {}), Value(false));
  LogCapture log;
  SetLogToStderr(false);
  h.Call("playVideo", {std::string("x")});
  // The switch is global, so it is turned back on before the checks.
  SetLogToStderr(true);
  EXPECT_EQ(h.screen(), DesktopHost::Screen::None);
  EXPECT_TRUE(log.Contains("no video"));
}

TEST_F(HostTest, BannerFollowsAdsSettingAndPlacement) {
  DesktopHost& on = Host({true, true, 1, "AdManager"});
  on.Call("showBanner", {});
  on.Call("setBannerBottom", {false});
  EXPECT_TRUE(on.bannerShown());
  EXPECT_FALSE(on.bannerBottom());
  on.Call("hideBanner", {});
  EXPECT_FALSE(on.bannerShown());
  // This replaces the first host, so `on` must not be used from here on. With ads off, showBanner
  // is accepted but shows nothing.
  DesktopHost& off = Host({false, true, 1, "AdManager"});
  EXPECT_EQ(off.Call("isAdOpen", {}), Value(false));
  off.Call("showBanner", {});
  EXPECT_FALSE(off.bannerShown());
}

TEST_F(HostTest, LeaveQuestionQuitsOnlyOnYes) {
  DesktopHost& h = Host();
  h.Call("removeSplashView", {});
  h.Call("esc", {});
  Tap(h.NoButton());
  // Checked before Yes is tapped, so that a quit caused by No can't hide behind the later one.
  EXPECT_FALSE(eng->quitRequested());
  h.Call("esc", {});
  Tap(h.YesButton());
  EXPECT_TRUE(eng->quitRequested());
}

TEST_F(HostTest, UsageEventsAppendOneCleanLineEach) {
  DesktopHost& h = Host();
  h.Call("uEvent", {std::string("open")});
  // A tab separates the two values and a newline ends the event, so either one inside a value
  // becomes a space. Otherwise this call would write two lines, or three columns.
  h.Call("uEvent", {std::string("pick\nfake line"), std::string("dress\t7")});
  std::ifstream in(dir / "events.log");
  std::string a, b, c;
  std::getline(in, a);
  std::getline(in, b);
  EXPECT_EQ(a, "open");
  EXPECT_EQ(b, "pick fake line\tdress 7");
  EXPECT_FALSE(std::getline(in, c));
}

TEST_F(HostTest, MessageChannelDeliversOnlyToRegisteredMethods) {
  auto& ch = host::MessageChannel::Get();
  LogCapture log;
  SetLogToStderr(false);
  ch.Post("AdManager", "OnVideoFinish", "a");
  ch.Post("AdManager", "Destroy", "");
  ch.Post("Nobody", "OnVideoFinish", "");
  // Deliver returns how many messages arrived, here one of three. The other two are logged and
  // dropped, not kept: the channel is shared by the whole process, and leftovers would turn up in
  // a later test.
  EXPECT_EQ(ch.Deliver(eng->world()), 1);
  SetLogToStderr(true);
  EXPECT_EQ(hub->got, std::vector<std::string>{"a"});
  EXPECT_TRUE(log.Contains("AdManager doesn't receive it"));
  EXPECT_TRUE(log.Contains("no object named Nobody"));
  EXPECT_EQ(ch.pending(), 0u);
}

TEST_F(HostTest, FramesAfterTheHostIsGoneDoNotReachIt) {
  DesktopHost& h = Host({true, true, 0.2f, "AdManager"});
  // The video is short, so the frames after the reset would be enough to finish it if something
  // still ticked it.
  h.Call("playVideo", {std::string("dress")});
  eng->time().fixedStep = true;
  Frames(2);
  hostPtr.reset();
  // The engine would tick, draw and filter input through the freed host.
  Frames(30);
  EXPECT_TRUE(GameGetsATap());  // its splash no longer covers the game
  EXPECT_TRUE(GameGetsTheBackKey());
  EXPECT_TRUE(hub->got.empty());  // and its video never finished
}

// The first host's destructor runs when the engine is already tied to the second, so it may undo
// only its own ties.
TEST_F(HostTest, ANewHostKeepsItsScreensWhenTheOldOneGoes) {
  Host();
  DesktopHost& second = Host();  // made before the first one is destroyed
  EXPECT_FALSE(GameGetsATap());  // the second one's splash still covers the game
  second.Call("removeSplashView", {});
  EXPECT_TRUE(GameGetsATap());
}

TEST_F(HostTest, SplashSwallowsGameInputUntilRemoved) {
  DesktopHost& h = Host();
  EXPECT_TRUE(h.splashShown());
  EXPECT_FALSE(GameGetsATap());
  EXPECT_FALSE(GameGetsTheBackKey());
  Frames(120);  // time alone does not lift it
  EXPECT_TRUE(h.splashShown());
  EXPECT_FALSE(GameGetsATap());
  h.Call("removeSplashView", {});
  EXPECT_FALSE(h.splashShown());
  EXPECT_TRUE(GameGetsATap());
  EXPECT_TRUE(GameGetsTheBackKey());
}

TEST_F(HostTest, FullScreenAdOnlyForAPassedLevelWithAdsOn) {
  struct Case {
    int state;
    bool adsOn;
    DesktopHost::Screen shows;
  };
  const Case cases[] = {
      {kGamePass, true, DesktopHost::Screen::FullAd},
      {kGamePause, true, DesktopHost::Screen::None},
      {kGameFail, true, DesktopHost::Screen::None},
      {kGamePass, false, DesktopHost::Screen::None},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh host, so a screen left open by one can't affect the next.
    DesktopHost& h = Host({c.adsOn, true, 1, "AdManager"});
    h.Call("removeSplashView", {});
    h.Call("gamePause", {c.state, std::string("Crown")});
    EXPECT_EQ(h.screen(), c.shows) << "state " << c.state << " ads " << c.adsOn;
    EXPECT_EQ(GameGetsATap(), c.shows == DesktopHost::Screen::None) << "state " << c.state;
  }
}

// The host's own pages cover the game until the player closes them with their X.
TEST_F(HostTest, HostPagesBlockTheGameUntilClosed) {
  struct Case {
    const char* method;
    std::vector<Value> args;
    DesktopHost::Screen shows;
  };
  const Case cases[] = {
      {"gamePause", {kGamePass, std::string("Main")}, DesktopHost::Screen::FullAd},
      {"showPrivacy", {1}, DesktopHost::Screen::Privacy},
      {"showPrivacy", {2}, DesktopHost::Screen::Privacy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    DesktopHost& h = Host();
    h.Call("removeSplashView", {});
    h.Call(c.method, c.args);
    ASSERT_EQ(h.screen(), c.shows);
    // Shows that the page doesn't close by itself while the player does nothing.
    Frames(30);
    EXPECT_FALSE(GameGetsATap());  // a tap beside the X neither closes it nor reaches the game
    EXPECT_EQ(h.screen(), c.shows);
    Tap(h.CloseButton());
    EXPECT_EQ(h.screen(), DesktopHost::Screen::None);
    // The release that closes the page must be held back as well, or the game would react to
    // whatever lies under the X.
    EXPECT_FALSE(eng->input().pointerWentUp());  // the closing tap was the host's
    EXPECT_TRUE(GameGetsATap());
  }
}

}  // namespace

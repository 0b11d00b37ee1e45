// The rewarded-video lock and its dialog: keys, badges, taps through the input path, one
// dialog at a time, and the unlock when the video ends, also after the dialog is gone.
#include <memory>
#include <vector>

#include "engine/ui_button.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ads_dialog_control.hpp"
#include "game/ads/item_lock.hpp"
#include "game/scenes/scene_kit.hpp"
#include "host/desktop_host.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;
using game::AdsDialogControl;
using game::ItemLock;

// A row of four option buttons, the odd ones locked, as a chooser builds them.
std::vector<std::string>* g_clicks = nullptr;

void BuildLockScene(engine::World& w) {
  game::kit::MakeEventSystem(w);
  engine::GameObject* canvas = game::kit::MakeCanvas(w);
  for (int i = 0; i < 4; ++i) {
    std::string name = "hairBtn_" + std::to_string(i);
    engine::Button* b = game::kit::MakeButton(
        canvas, name, "UI/card",
        {.x = static_cast<float>(110 + 177 * i), .y = 600, .w = 150, .h = 150}, [name] {
          if (g_clicks) g_clicks->push_back(name);
        });
    if (i % 2) b->gameObject().AddComponent<ItemLock>();
  }
}

class LockTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    hostCalls.answers["isAdOpen"] = true;
    g_clicks = &clicks;
    auto& reg = engine::SceneRegistry::Get();
    reg.Register("LockTest", BuildLockScene);
    reg.Register("Elsewhere", [](engine::World& w) { w.CreateObject("elsewhere"); });
  }
  void TearDown() override {
    g_clicks = nullptr;
    ChainTest::TearDown();
  }
  void EnterLocks() { Enter("LockTest"); }
  engine::GameObject* Btn(int i) { return world().Find("hairBtn_" + std::to_string(i)); }
  bool Locked(int i) { return Btn(i)->GetComponent<ItemLock>() && Btn(i)->Find("lock"); }
  std::vector<engine::GameObject*> Dialogs() {
    return world().FindGameObjectsWithTag(AdsDialogControl::kTag);
  }
  AdsDialogControl* Dialog() {
    auto d = Dialogs();
    return d.empty() ? nullptr : d.front()->GetComponent<AdsDialogControl>();
  }
  // Taps a locked button and lets the dialog bounce in.
  AdsDialogControl* OpenDialog(int i) {
    TapObject(*Btn(i));
    Frames(40);
    return Dialog();
  }
  void VideoWatched() { game::AdManager::instance(world())->OnVideoFinish("finished"); }
  int Videos() { return hostCalls.Count("playVideo hairBtn"); }
  std::vector<std::string> clicks;
};

TEST_F(LockTest, KeysAcrossVisitsAndTheAdsSwitch) {
  EnterLocks();
  EXPECT_FALSE(Locked(0));
  EXPECT_TRUE(Locked(1));
  EXPECT_TRUE(Locked(3));
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 1);
  EXPECT_FALSE(prefs().HasKey("hairBtn_0_lock"));
  // The badge covers the card square, sized from the button's height.
  EXPECT_EQ(Btn(1)->Find("lock")->transform().sizeDelta(), (engine::Vec2{150, 150}));

  // A later visit finds 1 and locks again; a 0 stays free.
  prefs().SetInt("hairBtn_3_lock", 0);
  Restart();
  EnterLocks();
  EXPECT_TRUE(Locked(1));
  EXPECT_FALSE(Locked(3));
  EXPECT_EQ(Btn(3)->GetComponent<ItemLock>(), nullptr);

  // Ads off: nothing is locked and the keys stay as they are.
  hostCalls.answers["isAdOpen"] = false;
  Restart();
  EnterLocks();
  EXPECT_FALSE(Locked(1));
  EXPECT_EQ(Btn(1)->GetComponent<ItemLock>(), nullptr);
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 1);
  EXPECT_FALSE(ItemLock::isAdsOpen);
  TapObject(*Btn(1));
  EXPECT_EQ(clicks, std::vector<std::string>{"hairBtn_1"});
  EXPECT_TRUE(Dialogs().empty());

  // On again: locked again.
  hostCalls.answers["isAdOpen"] = true;
  Restart();
  EnterLocks();
  EXPECT_TRUE(Locked(1));
}

// The badge's square sits where its sign (drawn in the square's top-right corner) lands in
// the card's top-right corner: centred on a square or tall card, at the right end of a wide one.
TEST_F(LockTest, TheBadgeSitsInTheCardsTopRightCorner) {
  struct Case {
    engine::Vec2 card, pivot;
    float backing;  // a card drawn behind a narrower picture, that wide (0: none)
    float badgeX;   // from the button's pivot
  };
  const Case cases[] = {{{150, 150}, {0.5f, 0.5f}, 0, 0},
                        {{150, 240}, {0.5f, 0.5f}, 0, 0},
                        {{262, 150}, {0.5f, 0.5f}, 0, 56},
                        {{262, 150}, {0, 0.5f}, 0, 187},
                        {{161, 150}, {0.5f, 0.5f}, 262, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.card.x << " x " << c.card.y << ", pivot " << c.pivot.x
                                    << ", backing " << c.backing);
    engine::SceneRegistry::Get().Register("LockCard", [c](engine::World& w) {
      engine::GameObject* canvas = game::kit::MakeCanvas(w);
      engine::Button* b =
          game::kit::MakeButton(canvas, "hairBtn_1", "UI/card",
                                {.x = 376, .y = 600, .w = c.card.x, .h = c.card.y}, nullptr);
      b->transform().SetPivot(c.pivot);
      if (c.backing > 0) {
        engine::Image* card = game::kit::MakeImage(&b->gameObject(), ItemLock::kCardName, "UI/card",
                                                   {.x = 0, .y = 0, .w = 1, .h = 1});
        engine::Transform& t = card->gameObject().transform();
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetSizeDelta({c.backing, c.card.y});
        t.SetAnchoredPosition({0, 0});
      }
      b->gameObject().AddComponent<ItemLock>();
    });
    prefs().DeleteKey("hairBtn_1_lock");
    if (&c == cases) {
      Enter("LockCard");
    } else {
      ASSERT_TRUE(world().LoadSceneNow("LockCard"));
      Frames(2);
    }
    engine::GameObject* badge = Btn(1) ? Btn(1)->Find("lock") : nullptr;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform().sizeDelta(), (engine::Vec2{c.card.y, c.card.y}));
    EXPECT_NEAR(badge->transform().localPosition().x, c.badgeX, 1e-3);
    EXPECT_NEAR(badge->transform().localPosition().y, 0, 1e-3);
  }
}

TEST_F(LockTest, ATapOpensOneDialogAndNeverChoosesTheOption) {
  EnterLocks();
  // Pressed over the button, released elsewhere: nothing opens.
  engine::Vec2 p = Btn(1)->transform().position().xy();
  Pointer(engine::InputEvent::Kind::PointerDown, p.x, engine::kCanvasHeight - p.y);
  Frames(1);
  Pointer(engine::InputEvent::Kind::PointerUp, 376, 1200);
  Frames(2);
  EXPECT_TRUE(Dialogs().empty());
  // Then a press and a release over it: one dialog.
  AdsDialogControl* d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(d->obj.get(), Btn(1));
  EXPECT_EQ(d->lockObj.get(), Btn(1)->Find("lock"));
  // The veil takes the taps meant for the scene below.
  TapObject(*Btn(0));
  EXPECT_TRUE(clicks.empty());
  // No closes it; the option stays locked.
  TapObject(*d->panel->Find("No"));
  Frames(1);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(Locked(1));
  EXPECT_EQ(Videos(), 0);
}

TEST_F(LockTest, ATapInsideOneFrameOpensOneDialog) {
  // A slow frame can hold a whole tap; a frame can also hold a release and the next press.
  EnterLocks();
  engine::Vec2 p = Btn(1)->transform().position().xy();
  float x = p.x, y = engine::kCanvasHeight - p.y;
  Pointer(engine::InputEvent::Kind::PointerDown, x, y);
  Pointer(engine::InputEvent::Kind::PointerUp, x, y);
  Frames(40);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(clicks.empty());
  TapObject(*Dialog()->panel->Find("No"));
  Frames(1);
  ASSERT_TRUE(Dialogs().empty());

  Pointer(engine::InputEvent::Kind::PointerDown, x, y);
  Frames(1);
  Pointer(engine::InputEvent::Kind::PointerUp, x, y);
  Pointer(engine::InputEvent::Kind::PointerDown, x, y);
  Frames(2);
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(LockTest, OneDialogAtATimeAndTheFirstStays) {
  EnterLocks();
  engine::GameObject* first = world().InstantiateTemplate("Ads/AdsDialog_0");
  engine::GameObject* second = world().InstantiateTemplate("Ads/AdsDialog_0");
  ASSERT_TRUE(first && second);
  Frames(2);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs().front(), first);
  // Tapping a locked button while one is open is kept from the button by the veil.
  OpenDialog(3);
  EXPECT_EQ(Dialogs().size(), 1u);
}

TEST_F(LockTest, YesAsksForOneVideoAndTheWatchedVideoUnlocksForGood) {
  EnterLocks();
  AdsDialogControl* d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  // No video ready: nothing plays, the dialog stays.
  hostCalls.answers["isVideoReady"] = false;
  TapObject(*d->panel->Find("Yes"));
  EXPECT_EQ(Videos(), 0);
  EXPECT_EQ(Dialogs().size(), 1u);
  hostCalls.answers["isVideoReady"] = true;
  TapObject(*d->panel->Find("Yes"));
  EXPECT_EQ(Videos(), 1);
  // A second Yes while the video plays asks for nothing more.
  engine::SetLogToStderr(false);
  d->Yes();
  d->Yes();
  EXPECT_EQ(Videos(), 1);

  VideoWatched();
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 0);  // at once
  Frames(1);
  EXPECT_FALSE(d->panel);
  ASSERT_EQ(Dialogs().size(), 1u);  // the unlocked picture plays
  Frames(130);                      // 0.6 + 1 + 0.3 s
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(Locked(1));
  EXPECT_EQ(Btn(1)->GetComponent<ItemLock>(), nullptr);
  TapObject(*Btn(1));
  EXPECT_EQ(clicks, std::vector<std::string>{"hairBtn_1"});

  Restart();
  EnterLocks();
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(3));
}

// The player watched the video, so the option is unlocked even when the dialog that asked
// for it is gone by the time the host reports it.
TEST_F(LockTest, AVideoThatEndsAfterItsDialogClosedStillUnlocks) {
  // Closed with No.
  EnterLocks();
  AdsDialogControl* d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  d->Yes();
  d->No();
  Frames(1);
  ASSERT_TRUE(Dialogs().empty());
  VideoWatched();
  Frames(1);
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 0);
  EXPECT_FALSE(Locked(1));
  TapObject(*Btn(1));
  EXPECT_EQ(clicks, std::vector<std::string>{"hairBtn_1"});

  // Closed by the one-dialog rule: a second dialog that asked before it was closed.
  OpenDialog(3);
  engine::Ref<engine::GameObject> late = world().InstantiateTemplate("Ads/AdsDialog_0");
  auto* lc = late->GetComponent<AdsDialogControl>();
  lc->obj = Btn(3);
  lc->lockObj = Btn(3)->Find("lock");
  lc->Yes();
  Frames(2);
  EXPECT_FALSE(late);
  EXPECT_EQ(Dialogs().size(), 1u);
  VideoWatched();
  Frames(1);
  EXPECT_EQ(prefs().GetInt("hairBtn_3_lock", -1), 0);
  EXPECT_FALSE(Locked(3));

  // Gone with its scene, button and all.
  prefs().SetInt("hairBtn_1_lock", 1);
  Restart();
  EnterLocks();
  d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  d->Yes();
  ASSERT_TRUE(world().LoadSceneNow("Elsewhere"));
  Frames(2);
  VideoWatched();
  Frames(2);
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 0);
}

TEST_F(LockTest, TheUnlockSurvivesASceneChangeDuringItsAnimation) {
  EnterLocks();
  AdsDialogControl* d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  d->Yes();
  VideoWatched();
  Frames(30);  // the picture is bouncing in
  ASSERT_TRUE(world().LoadSceneNow("Elsewhere"));
  Frames(150);
  EXPECT_EQ(prefs().GetInt("hairBtn_1_lock", -1), 0);
  Restart();
  EnterLocks();
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(3));
}

// The whole path with the desktop host: its video plays, ends, and calls the hub back by
// name through the message channel.
TEST_F(LockTest, TheDesktopHostsVideoUnlocksTheOption) {
  host::DesktopHostSettings s;
  s.videoSeconds = 0.5f;
  host::DesktopHost desktop(*eng, s);
  eng->world().services().host = &desktop;
  EnterLocks();
  Frames(5);  // the hub removes the splash on its third frame
  ASSERT_FALSE(desktop.splashShown());
  AdsDialogControl* d = OpenDialog(1);
  ASSERT_NE(d, nullptr);
  TapObject(*d->panel->Find("Yes"));
  EXPECT_EQ(desktop.screen(), host::DesktopHost::Screen::Video);
  float left = desktop.videoRemaining();
  d->Yes();  // while it plays
  EXPECT_LE(desktop.videoRemaining(), left);
  ASSERT_TRUE(FramesUntil([&] { return prefs().GetInt("hairBtn_1_lock", -1) == 0; }, 120));
  ASSERT_TRUE(FramesUntil([&] { return !Locked(1) && Dialogs().empty(); }, 200));
  ASSERT_TRUE(
      FramesUntil([&] { return desktop.screen() == host::DesktopHost::Screen::None; }, 120));
  TapObject(*Btn(1));
  EXPECT_EQ(clicks, std::vector<std::string>{"hairBtn_1"});
  eng->world().LoadSceneNow("Elsewhere");
  Frames(1);
  eng->world().services().host = &hostCalls;
}

}  // namespace

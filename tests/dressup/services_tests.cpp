// A world's services are handed in: a store and a native host of the test's own reach the
// choosers through the world they run in, and nothing goes past them to the engine's own.
#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ads_dialog_control.hpp"
#include "game/base/random.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/family/parental_gate.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;
namespace look = game::look;
namespace scenes = game::scenes;

class HandedInTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    engine::Services& s = world().services();
    s.prefs = &store;
    s.host = &host;
  }
  // Lets the dialog of the tapped locked option bounce in, presses its Yes.
  void PressYes() {
    Frames(40);
    engine::GameObject* dialog = world().FindWithTag(game::AdsDialogControl::kTag);
    ASSERT_NE(dialog, nullptr);
    auto* d = dialog->GetComponent<game::AdsDialogControl>();
    ASSERT_TRUE(d && d->panel);
    TapObject(*d->panel->Find("Yes"));
  }

  engine::PreferenceStore store;  // in memory: the test's, not the engine's file
  gametest::RecordingHost host;
};

TEST_F(HandedInTest, APickLandsInTheHandedInStoreAndNothingReachesTheEnginesOwn) {
  Enter(scenes::kDress);
  auto* dress = world().FindObjectOfType<game::ChangeDress>();
  ASSERT_NE(dress, nullptr);
  Frames(1);
  TapInRow(*dress->content, *dress->btns[6]);
  EXPECT_EQ(store.GetString(look::kDressId), "6");
  EXPECT_EQ(dress->dressId(), "6");
  // What the start-up objects keep (sound switches, ad counters) went there too.
  EXPECT_TRUE(store.HasKey("bgmKey"));
  EXPECT_EQ(prefs().Keys(), std::vector<std::string>{});
}

// The lock asks the handed-in host for the video, and the reward unlocks the option in the
// handed-in store; the fixture's own host hears nothing.
TEST_F(HandedInTest, TheRewardedVideoIsAskedOfTheHandedInHost) {
  host.answers["isAdOpen"] = true;
  Enter(scenes::kDress);
  auto* dress = world().FindObjectOfType<game::ChangeDress>();
  ASSERT_NE(dress, nullptr);
  Frames(1);
  TapInRow(*dress->content, *dress->btns[7]);
  EXPECT_EQ(store.GetInt("dressBtn_7_lock", -1), 1);
  ASSERT_NO_FATAL_FAILURE(PressYes());
  EXPECT_EQ(host.Count("playVideo dressBtn"), 1);
  game::AdManager* hub = game::AdManager::instance(world());
  ASSERT_NE(hub, nullptr);
  hub->OnVideoFinish("finished");
  Frames(2);
  EXPECT_EQ(store.GetInt("dressBtn_7_lock", -1), 0);
  EXPECT_TRUE(hostCalls.calls.empty());
  EXPECT_EQ(prefs().Keys(), std::vector<std::string>{});
}

// The gate's sum is drawn from the generator handed to the world; the game's own one is left
// as it was.
TEST_F(HandedInTest, TheGatesQuestionComesFromTheHandedInGenerator) {
  std::mt19937 handed(99), expected(99);
  world().services().random = &handed;
  const std::mt19937 before = game::rng::Generator();
  Enter(scenes::kMain);
  game::ParentalGate* gate = game::ParentalGate::Open(world(), [] {});
  ASSERT_NE(gate, nullptr);
  gate->HoldDown();
  ASSERT_TRUE(FramesUntil([&] { return gate->step() == game::ParentalGate::Step::Ask; }, 400));
  const game::GateQuestion want = game::DrawGateQuestion(expected);
  EXPECT_EQ(gate->question().a, want.a);
  EXPECT_EQ(gate->question().b, want.b);
  EXPECT_TRUE(handed == expected);
  EXPECT_TRUE(game::rng::Generator() == before);
}

}  // namespace

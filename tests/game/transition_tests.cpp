/*
 * Steps the door-covered scene change and two loading screens frame by frame, checking which scene
 * is active at each point. The fixture registers small scenes and a door template, enters "From"
 * and keeps its controller; a test then asks for a scene and counts frames at 60 per second. The
 * switch has to wait for both the closed door and the finished load. The scene registry is shared
 * by the whole program, so what a test registers outlasts it.
 */
#include "engine/skeleton_player.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/loading.hpp"
#include "game_fixture.hpp"

using gametest::GameTest;

namespace {

engine::GameObject* MakeDoor(engine::World& w, engine::GameObject* parent) {
  engine::GameObject* door = w.CreateObject("DoorClose", parent);
  // The animation doesn't loop, so "close" has an end for the controller to wait for.
  auto* anim = door->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = "Anim/Door/door";
  anim->startAnimation = "close";
  anim->loop = false;
  return door;
}

class TransitionTest : public GameTest {
 protected:
  // Templates and scenes are registered before "From" is loaded, because loading looks the scene
  // up by name.
  void SetUp() override {
    GameTest::SetUp();
    auto& reg = engine::SceneRegistry::Get();
    reg.RegisterTemplate(game::LoadScene::kDoorTemplate, MakeDoor);
    reg.Register("From", [](engine::World& w) {
      w.CreateObject("EventSystem");
      w.CreateObject("controller")->AddComponent<game::LoadScene>();
    });
    reg.Register("To", [](engine::World& w) { w.CreateObject("arrived"); });
    reg.Register("Main", [](engine::World& w) { w.CreateObject("main-root"); });
    world().LoadSceneNow("From");
    controller = world().Find("controller")->GetComponent<game::LoadScene>();
  }
  // Belongs to "From"; the tests touch it only while that scene is active.
  game::LoadScene* controller = nullptr;
};

TEST_F(TransitionTest, WaitsForTheDoorAndTheLoadThenSwitches) {
  controller->LoadSceneByName("To");
  EXPECT_EQ(world().Find("EventSystem"), nullptr);  // input is off
  EXPECT_NE(world().Find("DoorClose"), nullptr);
  // The load is ready after a frame or two; the door needs 0.5 s.
  Frames(10);
  // 10 frames are 0.17 s, too early for the door; the 30 after them bring it to 0.67 s.
  EXPECT_EQ(world().activeSceneName(), "From");
  Frames(30);
  EXPECT_EQ(world().activeSceneName(), "To");
  EXPECT_NE(world().Find("arrived"), nullptr);
}

TEST_F(TransitionTest, ADoorThatClosesFirstWaitsForTheLoad) {
  // A scene whose assets take as long as the test says.
  float loaded = 0;
  // The preloader returns a progress function that reads the local by reference, so assigning to
  // it moves the load along.
  world().SetPreloader(
      [&loaded](const std::vector<std::string>&) { return [&loaded] { return loaded; }; });
  engine::SceneRegistry::Get().Register("Slow", [](engine::World& w) { w.CreateObject("arrived"); },
                                        {"slow-asset"});
  controller->LoadSceneByName("Slow");
  Frames(60);  // the door is closed after 0.5 s
  EXPECT_TRUE(controller->isAnimComplete);
  EXPECT_EQ(world().activeSceneName(), "From");
  // Half loaded is not enough even with the door closed; only progress 1 lets the switch happen.
  loaded = 0.5f;
  Frames(10);
  EXPECT_EQ(world().activeSceneName(), "From");
  loaded = 1;
  Frames(3);
  EXPECT_EQ(world().activeSceneName(), "Slow");
  EXPECT_NE(world().Find("arrived"), nullptr);
}

TEST_F(TransitionTest, ASecondPressIsIgnored) {
  controller->LoadSceneByName("To");
  // "Main" is registered too, so nothing but the transition already under way can turn this call
  // down.
  controller->LoadSceneByName("Main");
  Frames(60);
  EXPECT_EQ(world().activeSceneName(), "To");
  EXPECT_EQ(world().Find("DoorClose"), nullptr);  // gone with the old scene
}

TEST_F(TransitionTest, ARefusedSceneGivesTheInputBack) {
  engine::LogCapture log;
  // The error is expected, so it is kept off the console; the capture still receives it.
  engine::SetLogToStderr(false);
  controller->LoadSceneByName("Nowhere");
  engine::SetLogToStderr(true);
  EXPECT_FALSE(controller->isLoading);
  Frames(1);
  EXPECT_NE(world().Find("EventSystem"), nullptr);
  EXPECT_EQ(world().Find("DoorClose"), nullptr);
  EXPECT_TRUE(log.Contains("Scene transition abandoned"));
  controller->LoadSceneByName("To");  // and a later press works
  Frames(60);
  EXPECT_EQ(world().activeSceneName(), "To");
}

TEST_F(TransitionTest, AMissingDoorCountsAsClosed) {
  // This template has no animation player, so there is no end of "close" to wait for and 3 frames
  // are enough.
  engine::SceneRegistry::Get().RegisterTemplate(
      game::LoadScene::kDoorTemplate,
      [](engine::World& w, engine::GameObject* p) { return w.CreateObject("no-anim", p); });
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  controller->LoadSceneByName("To");
  Frames(3);
  engine::SetLogToStderr(true);
  EXPECT_EQ(world().activeSceneName(), "To");
  EXPECT_TRUE(log.Contains("No door animation"));
  // Puts the real door back, as the registry outlives this test.
  engine::SceneRegistry::Get().RegisterTemplate(game::LoadScene::kDoorTemplate, MakeDoor);
}

TEST_F(TransitionTest, LoaderBActivatesMainAfterExactlySixtyWaits) {
  engine::SceneRegistry::Get().Register("First", [](engine::World& w) {
    w.CreateObject("loader")->AddComponent<game::LoadingControl>();
  });
  world().LoadSceneNow("First");
  // The loader starts in frame 1; 60 waits of 0.05 s at 60 frames per second take 180
  // frames after that.
  Frames(180);
  EXPECT_EQ(world().activeSceneName(), "First");
  // Frame 181 is the first in which "Main" may be active; one wait more or less would fail one of
  // the two checks.
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "Main");
  EXPECT_FALSE(eng->input().multiTouchEnabled);
}

TEST_F(TransitionTest, LoaderAWaitsForTheAnimationCycleAndTheHub) {
  engine::SceneRegistry::Get().Register("First", [](engine::World& w) {
    w.CreateObject("AdManager")->AddComponent<game::AdManager>();
    engine::GameObject* l = w.CreateObject("loading");
    auto* anim = l->AddComponent<engine::SkeletonPlayer>();
    anim->dataPath = "Anim/Loading/loading";
    anim->startAnimation = "loading";
    l->AddComponent<game::Loading>();
  });
  world().LoadSceneNow("First");
  // 55 frames are 0.92 s of the cycle; the 10 after them pass the full second.
  Frames(55);  // the one-second cycle is not done yet
  EXPECT_EQ(world().activeSceneName(), "First");
  Frames(10);
  EXPECT_EQ(world().activeSceneName(), "Main");
  // "Main" builds only "main-root", so a manager found here must have survived the scene change.
  EXPECT_NE(game::AdManager::instance(world()), nullptr);  // the hub came along
}

}  // namespace

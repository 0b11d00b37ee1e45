/*
 * Checks how a World swaps scenes and in what order component hooks run around the swap. The
 * fixture registers scenes A and B once and gives each test a new World with A already loaded.
 * LoadSceneNow swaps before it returns when called between frames, but waits for the end of the
 * frame when called from an update or a destroy hook; LoadScene waits for that point too. Two
 * globals carry the evidence: g_destroyed counts the OnDestroy calls of Counted components, and
 * g_hooks lists the hooks of Noted components in order, cleared just before the stretch being
 * measured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "frame.hpp"

using namespace engine;
using enginetest::Frame;

namespace {

int g_destroyed = 0;
struct Counted : Behaviour<Counted> {
  void OnDestroy() override { ++g_destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  // Runs once for the suite. The registry is separate from any World, so the worlds made later for
  // each test find both scenes in it.
  static void SetUpTestSuite() {
    auto& reg = SceneRegistry::Get();
    reg.Register("A", [](World& w) { w.CreateObject("a-root")->AddComponent<Counted>(); });
    reg.Register("B", [](World& w) { w.CreateObject("b-root")->AddComponent<Counted>(); });
  }
  void SetUp() override {
    // The counter is global, so without this a test would start with what earlier ones counted.
    g_destroyed = 0;
    world.LoadSceneNow("A");
  }
  World world;
};

TEST_F(SceneTest, ImmediateLoadReplacesAtEndOfFrameAndKeepsPersistentObjects) {
  GameObject* keep = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keep);
  ASSERT_TRUE(world.LoadScene("B"));
  EXPECT_NE(world.Find("a-root"), nullptr);  // still there during the frame
  EXPECT_EQ(world.activeSceneName(), "A");
  Frame(world);
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_EQ(world.Find("a-root"), nullptr);
  EXPECT_NE(world.Find("b-root"), nullptr);
  // Compares pointers: the keeper must be the same object, not one built again under the same
  // name.
  EXPECT_EQ(world.Find("keeper"), keep);
  // The one count is a-root's; the keeper has no Counted component.
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(SceneTest, UnregisteredSceneIsRefusedAndChangesNothing) {
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(world.LoadScene("Nope"));
  EXPECT_EQ(world.LoadSceneAsync("Nope"), nullptr);
  SetLogToStderr(true);
  Frame(world);
  EXPECT_EQ(world.activeSceneName(), "A");
  EXPECT_NE(world.Find("a-root"), nullptr);
  // One message from LoadScene and one from LoadSceneAsync.
  EXPECT_EQ(log.Count("'Nope' couldn't be loaded"), 2);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivated) {
  auto op = world.LoadSceneAsync("B");
  ASSERT_TRUE(op);
  // Cleared before any frame runs, so no frame can activate B first.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) Frame(world);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.activeSceneName(), "A");
  op->allowSceneActivation = true;
  Frame(world);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(world.activeSceneName(), "B");
}

TEST_F(SceneTest, BackgroundLoadProgressFollowsThePreloader) {
  float fraction = 0;
  // The preloader takes the list of assets and returns a function that is polled for the loaded
  // fraction. Both lambdas refer to the local fraction, so the test moves the load along by
  // assigning to it.
  world.SetPreloader([&](const std::vector<std::string>&) { return [&] { return fraction; }; });
  SceneRegistry::Get().Register("Heavy", [](World&) {}, {"img/a", "img/b"});
  auto op = world.LoadSceneAsync("Heavy");
  Frame(world);
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  fraction = 0.5f;
  Frame(world);
  // Loading fills the first nine tenths of the bar: 0.5 * 0.9 = 0.45. The last tenth belongs to
  // activation.
  EXPECT_FLOAT_EQ(op->progress(), 0.45f);
  fraction = 1;
  Frame(world);
  EXPECT_TRUE(op->isDone());  // activation was allowed all along
  EXPECT_EQ(world.activeSceneName(), "Heavy");
}

TEST_F(SceneTest, ReloadBuildsTheSceneAgain) {
  // Keeps the id and not the pointer, since the old object is destroyed and a new one could be
  // given the same address.
  uint64_t before = world.Find("a-root")->id();
  world.ReloadScene();
  Frame(world);
  GameObject* after = world.Find("a-root");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->id(), before);
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(SceneTest, TemplatesInstantiateByPathAndMissingOnesAreLogged) {
  SceneRegistry::Get().RegisterTemplate("Prefabs/Thing", [](World& w, GameObject* parent) {
    GameObject* o = w.CreateObject("Thing", parent);
    w.CreateObject("Part", o);
    return o;
  });
  GameObject* parent = world.CreateObject("holder");
  GameObject* t = world.InstantiateTemplate("Prefabs/Thing", parent);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parent(), parent);
  EXPECT_NE(t->Find("Part"), nullptr);
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_EQ(world.InstantiateTemplate("Prefabs/None"), nullptr);
  SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("Template not found: Prefabs/None"));
}

}  // namespace

namespace {

TEST_F(SceneTest, ImmediateLoadFromInsideAnUpdateWaitsForTheEndOfTheFrame) {
  struct Switcher : Behaviour<Switcher> {
    void Update() override { gameObject().world().LoadSceneNow("B"); }
  };
  // A component updated after the switch in the same frame: it must still be alive.
  struct Later : Behaviour<Later> {
    int updates = 0;
    // Writes to the component itself, so tearing the scene down in the middle of the frame would
    // make this touch freed memory.
    void Update() override { ++updates; }
  };
  world.CreateObject("switcher")->AddComponent<Switcher>();
  world.CreateObject("later")->AddComponent<Later>();
  Frame(world);  // starts
  engine::SetLogToStderr(false);
  Frame(world);  // the switch: the later component still runs this frame, then the scene goes
  engine::SetLogToStderr(true);
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_NE(world.Find("b-root"), nullptr);
}

}  // namespace

namespace {

std::vector<std::string> g_hooks;

// Notes its hooks as "<label>.<hook>"; `label` is set by the set-up after AddComponent.
struct Noted : Behaviour<Noted> {
  // Stays "unset" until the set-up assigns it, so a hook that ran too early would be recorded as
  // "unset.Awake" and fail the comparison.
  std::string label = "unset";
  // Optional extra action, run after the hook has been noted.
  std::function<void()> onDestroy;
  void Awake() override { g_hooks.push_back(label + ".Awake"); }
  void OnEnable() override { g_hooks.push_back(label + ".OnEnable"); }
  void Start() override { g_hooks.push_back(label + ".Start"); }
  void Update() override { g_hooks.push_back(label + ".Update"); }
  void OnDisable() override { g_hooks.push_back(label + ".OnDisable"); }
  void OnDestroy() override {
    g_hooks.push_back(label + ".OnDestroy");
    if (onDestroy) onDestroy();
  }
};

// Components a set-up adds to objects that existed before it wake with the set-up's own
// objects, after it has run, in the order they were added.
TEST_F(SceneTest, SetUpAddingToAnExistingObjectWakesItsComponentAfterTheSetUp) {
  // The hub is kept across loads and the holder is not, so one test covers a component added to an
  // object that survives the swap and one added to an object that goes with its scene.
  GameObject* hub = world.CreateObject("hub");
  world.DontDestroyOnLoad(hub);
  GameObject* holder = world.CreateObject("holder");
  SceneRegistry::Get().RegisterTemplate("Prefabs/AddsToParent", [](World& w, GameObject* p) {
    p->AddComponent<Noted>()->label = "onParent";
    GameObject* o = w.CreateObject("made", p);
    o->AddComponent<Noted>()->label = "made";
    return o;
  });
  SceneRegistry::Get().Register("AddsToHub", [hub](World& w) {
    hub->AddComponent<Noted>()->label = "onHub";
    w.CreateObject("scene-root")->AddComponent<Noted>()->label = "sceneRoot";
  });
  g_hooks.clear();
  world.InstantiateTemplate("Prefabs/AddsToParent", holder);
  // Awake and OnEnable run as a pair for one component before the next one wakes. Start is absent
  // because it waits for the next frame.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"onParent.Awake", "onParent.OnEnable", "made.Awake",
                                               "made.OnEnable"}));
  g_hooks.clear();
  Frame(world);
  // Both Starts come before the first Update.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"onParent.Start", "made.Start", "onParent.Update",
                                               "made.Update"}));

  g_hooks.clear();
  // Called between frames, so teardown and waking are both complete on return. The old scene goes
  // first, the child's component before its parent's, and then the new components wake in the
  // order they were added.
  ASSERT_TRUE(world.LoadSceneNow("AddsToHub"));
  EXPECT_EQ(g_hooks,
            (std::vector<std::string>{"made.OnDisable", "made.OnDestroy", "onParent.OnDisable",
                                      "onParent.OnDestroy", "onHub.Awake", "onHub.OnEnable",
                                      "sceneRoot.Awake", "sceneRoot.OnEnable"}));
  g_hooks.clear();
  Frame(world);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"onHub.Start", "sceneRoot.Start", "onHub.Update",
                                               "sceneRoot.Update"}));
}

// A destroy hook that switches scene at once gets the switch at the end of the frame, and
// each component's OnDestroy runs once.
TEST_F(SceneTest, ImmediateLoadFromOnDestroyWaitsAndOnDestroyRunsOnce) {
  int asked = 0;
  auto* n = world.CreateObject("asker")->AddComponent<Noted>();
  n->label = "asker";
  n->onDestroy = [&] {
    ++asked;
    world.LoadSceneNow("B");
  };
  auto* other = world.CreateObject("other")->AddComponent<Noted>();
  other->label = "other";
  other->onDestroy = [&] { world.LoadSceneNow("B"); };
  // Gets waking and Start out of the way, so that the list cleared below holds just the frame
  // under test.
  Frame(world);
  g_hooks.clear();
  world.Destroy(n);
  SetLogToStderr(false);
  Frame(world);
  SetLogToStderr(true);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_NE(world.Find("b-root"), nullptr);
  EXPECT_EQ(world.Find("asker"), nullptr);
  EXPECT_EQ(world.Find("other"), nullptr);
  // The destroy waits until updates are done, as other.Update comes first, yet asker no longer
  // updates in that frame. Its OnDestroy asks for B, and the swap that follows takes down other.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"other.Update", "asker.OnDisable", "asker.OnDestroy",
                                               "other.OnDisable", "other.OnDestroy"}));
  // The scene swap itself asked for "B" again (from other's OnDestroy): it comes next frame.
  g_hooks.clear();
  Frame(world);
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_EQ(g_destroyed, 2);  // a-root, then the first b-root
  // Empty because scene B has no Noted components and those of the old scene are gone.
  EXPECT_EQ(g_hooks, std::vector<std::string>{});
}

}  // namespace

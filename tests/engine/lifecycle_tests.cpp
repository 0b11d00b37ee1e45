/*
 * Drives a World by hand, frame by frame, and checks which hooks its components get and in what
 * order as objects are made, copied, moved, switched off or destroyed. Recorder writes each hook
 * as name.hook into the shared g_events, and tests compare that list with the one expected, often
 * clearing it first so that setup doesn't count. Outside a BuildScope, Awake and OnEnable come as
 * soon as a component is added to an active object; Start and the updates wait for Frame, and
 * destroyed objects stay until EndFrame. The hierarchy and lookup tests at the end run no frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/world.hpp"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Records every hook it gets, prefixed with its object's name.
class Recorder : public Behaviour<Recorder> {
 public:
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onStart;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { g_events.push_back(name() + "." + hook); }
};

// Starts come before updates, so a component's Start precedes its first Update. EndFrame has to be
// last, as it takes down what was destroyed during the phases before it.
void Frame(World& w) {
  w.time.Advance(1.0f / 60);
  w.RunStarts();
  w.RunUpdates();
  w.RunRoutines();
  w.RunLateUpdates();
  w.EndFrame();
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  World world;
};

// Each phase runs over the whole tree before the next begins: both Starts, then both Updates, then
// both LateUpdates, parent first. Destroy only marks the parent, so the second frame skips the
// updates and takes the tree down at its end, child first.
TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
  GameObject* parent = world.CreateObject("p");
  parent->AddComponent<Recorder>();
  GameObject* child = world.CreateObject("c", parent);
  child->AddComponent<Recorder>();
  Frame(world);
  world.Destroy(parent);
  Frame(world);
  std::vector<std::string> want = {
      "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.Update",
      "c.Update", "p.LateUpdate", "c.LateUpdate",
      // frame 2: destroyed objects get no more updates; children go first
      "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"};
  EXPECT_EQ(g_events, want);
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
  // -1 is neither the field's default 0 nor the 7 set below, so a missing Awake and an early one
  // would both show.
  int seenAtAwake = -1;
  struct Field : Behaviour<Field> {
    int value = 0;
    int* seen = nullptr;
    void Awake() override { *seen = value; }
  };
  {
    // Without the scope Awake would run inside AddComponent, with seen still null. The scope's end
    // lets it run, so the check has to come after the closing brace.
    World::BuildScope scope(world);
    auto* f = world.CreateObject("o")->AddComponent<Field>();
    f->seen = &seenAtAwake;
    f->value = 7;
  }
  EXPECT_EQ(seenAtAwake, 7);
}

TEST_F(LifecycleTest, ObjectsAddedDuringUpdateStartNextFrame) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  bool added = false;
  r->onUpdate = [&](Recorder& self) {
    if (added) return;
    added = true;
    // b wakes at once, within a's Update, but RunStarts has passed for this frame, so b gets
    // neither Start nor updates until the next one.
    self.gameObject().world().CreateObject("b")->AddComponent<Recorder>();
  };
  Frame(world);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  g_events.clear();
  Frame(world);
  EXPECT_EQ(g_events, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheRestOfTheFrame) {
  auto* a = world.CreateObject("a")->AddComponent<Recorder>();
  GameObject* b = world.CreateObject("b");
  b->AddComponent<Recorder>();
  Frame(world);
  g_events.clear();
  // a was made first, so its Update comes before b's turn. b is marked by then and gets neither
  // Update nor LateUpdate, but still OnDisable and OnDestroy at the end of the frame.
  a->onUpdate = [&](Recorder&) { world.Destroy(b); };
  Frame(world);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(world.Find("b"), nullptr);
}

TEST_F(LifecycleTest, DeactivationCallsDisableAndReactivationEnable) {
  GameObject* p = world.CreateObject("p");
  GameObject* c = world.CreateObject("c", p);
  c->AddComponent<Recorder>();
  Frame(world);
  g_events.clear();
  // The child loses its updates through its parent while its own activeSelf stays true, so
  // switching the parent back on is enough to revive it. It gets OnEnable again but no second
  // Awake.
  p->SetActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_TRUE(c->activeSelf());
  Frame(world);  // no updates while inactive
  p->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* o = world.CreateObject("o");
  // Switched off before the component is added, so Awake is held back as well; the first
  // activation then brings Awake and OnEnable, and the next frame Start.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  Frame(world);
  EXPECT_TRUE(g_events.empty());
  o->SetActive(true);
  Frame(world);
  EXPECT_EQ(g_events, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update",
                                                "o.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateDeepCopiesAndWakesCopies) {
  GameObject* t = world.CreateObject("t");
  t->SetTag("Tmpl");
  t->transform().SetLocalPosition({3, 4, 0});
  t->AddComponent<Recorder>();
  world.CreateObject("kid", t)->AddComponent<Recorder>();
  // The originals have already woken; from here on the list holds the copies' hooks, under the
  // same names.
  g_events.clear();
  GameObject* copy = world.Instantiate(*t);
  ASSERT_NE(copy, t);
  EXPECT_EQ(copy->tag(), "Tmpl");
  EXPECT_EQ(copy->transform().localPosition(), (Vec3{3, 4, 0}));
  ASSERT_EQ(copy->childCount(), 1u);
  EXPECT_NE(copy->child(0)->GetComponent<Recorder>(), t->child(0)->GetComponent<Recorder>());
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"t.Awake", "t.OnEnable", "kid.Awake", "kid.OnEnable"}));
}

// A copy's references, listed once with Remap, land on the copied tree; what lies outside it
// stays where it was. Plain, in arrays, vectors and the values of maps of vectors.
TEST_F(LifecycleTest, RemapPointsACopysReferencesIntoTheCopy) {
  struct Holder : Behaviour<Holder> {
    Ref<GameObject> one, outside;
    Ref<Recorder> recorder;
    std::array<Ref<GameObject>, 2> pair;
    std::map<int, std::vector<Ref<GameObject>>> rows;
    // outside isn't listed and keeps its target through the copy. Remap goes by element: row 0
    // holds b, which moves to the copy, and away, which has no counterpart there and stays.
    void OnCloned(const CloneMap& map) override { Remap(map, one, recorder, pair, rows); }
  };
  GameObject* t = world.CreateObject("t");
  GameObject* a = world.CreateObject("a", t);
  GameObject* b = world.CreateObject("b", t);
  GameObject* away = world.CreateObject("away");
  auto* h = t->AddComponent<Holder>();
  h->one = a;
  h->outside = away;
  h->recorder = b->AddComponent<Recorder>();
  h->pair = {a, b};
  h->rows = {{0, {b, away}}, {3, {a}}};
  GameObject* copy = world.Instantiate(*t);
  auto* c = copy->GetComponent<Holder>();
  GameObject* ca = copy->Find("a");
  GameObject* cb = copy->Find("b");
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(c->one.get(), ca);
  EXPECT_EQ(c->outside.get(), away);
  EXPECT_EQ(c->recorder.get(), cb->GetComponent<Recorder>());
  EXPECT_EQ(c->pair[0].get(), ca);
  EXPECT_EQ(c->pair[1].get(), cb);
  EXPECT_EQ(c->rows[0][0].get(), cb);
  EXPECT_EQ(c->rows[0][1].get(), away);
  EXPECT_EQ(c->rows[3][0].get(), ca);
  // The original keeps its own.
  EXPECT_EQ(h->rows[3][0].get(), a);
}

// A field left out of OnCloned is told at the copy: the log names what of the original the
// copy still points at. Fields that point outside the copied tree are no fault; neither is a
// listener's capture, which is not the class's to remap.
TEST_F(LifecycleTest, AReferenceLeftOutOfOnClonedIsReportedAtTheCopy) {
  struct Holder : Behaviour<Holder> {
    Ref<GameObject> one, outside;
    Ref<Recorder> recorder;
    std::array<Ref<GameObject>, 2> pair;
    std::function<GameObject*()> listener;
    int forget = -1;  // which field OnCloned leaves out
    void OnCloned(const CloneMap& map) override {
      if (forget != 0) Remap(map, one);
      if (forget != 1) Remap(map, recorder);
      if (forget != 2) Remap(map, pair);
    }
  };
  struct Case {
    int forget;
    const char* stale;  // the original's object named in the log, or null: none
  };
  // Leaving out recorder is reported as "b": the reference is to a component, and the log names
  // the object it sits on.
  const Case cases[] = {{-1, nullptr}, {0, "a"}, {1, "b"}, {2, "c"}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.forget);
    World w;
    GameObject* t = w.CreateObject("t");
    auto* h = t->AddComponent<Holder>();
    h->one = w.CreateObject("a", t);
    h->recorder = w.CreateObject("b", t)->AddComponent<Recorder>();
    h->pair = {w.CreateObject("c", t), nullptr};
    // Still points at the original's a after the copy, yet the case with nothing left out expects
    // no line.
    h->listener = [r = Ref<GameObject>(h->one)] { return r.get(); };
    h->outside = w.CreateObject("away");
    h->forget = tc.forget;
    LogCapture log;
    w.Instantiate(*t);
    const char* line = "Instantiate: the copy of \"t\" still refers to ";
    if (!tc.stale) {
      EXPECT_EQ(log.Count(line), 0);
      continue;
    }
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_TRUE(log.Contains(std::string(line) + "\"" + tc.stale + "\" of the original"));
  }
}

// Copying into the original's own tree copies the tree as it was before the copy.
TEST_F(LifecycleTest, InstantiateIntoItsOwnTreeCopiesTheTreeAsItWas) {
  struct Case {
    const char* where;  // path under the original, "" = the original itself
  };
  for (Case tc : {Case{""}, Case{"kid"}, Case{"kid/grandkid"}}) {
    SCOPED_TRACE(tc.where);
    World w;
    GameObject* t = w.CreateObject("t");
    t->SetLayer(8);
    t->AddComponent<Recorder>();
    GameObject* kid = w.CreateObject("kid", t);
    kid->SetLayer(GameObject::kUiLayer);
    w.CreateObject("grandkid", kid)->AddComponent<Recorder>();
    GameObject* parent = *tc.where ? t->Find(tc.where) : t;
    ASSERT_NE(parent, nullptr);
    // Counted before the copy joins: under t itself this goes from 1 to 2, while the copy below
    // still has one child.
    size_t before = parent->childCount();
    g_events.clear();

    GameObject* copy = w.Instantiate(*t, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(parent->childCount(), before + 1);
    EXPECT_EQ(copy->layer(), 8);
    ASSERT_EQ(copy->childCount(), 1u);  // its kid only, not a copy of itself
    GameObject* copyKid = copy->child(0);
    EXPECT_EQ(copyKid->name(), "kid");
    EXPECT_EQ(copyKid->layer(), GameObject::kUiLayer);
    ASSERT_EQ(copyKid->childCount(), 1u);
    EXPECT_EQ(copyKid->child(0)->name(), "grandkid");
    // When the copy was placed under the original grandkid, walking the live tree would have met
    // the copy itself here; the copied grandkid must have no children.
    EXPECT_EQ(copyKid->child(0)->childCount(), 0u);
    // Each copied component wakes once.
    EXPECT_EQ(g_events, (std::vector<std::string>{"t.Awake", "t.OnEnable", "grandkid.Awake",
                                                  "grandkid.OnEnable"}));
  }
}

// A child moved out of a parent destroyed earlier in the frame is rescued; moving one
// under a destroyed parent dooms it; an object destroyed itself goes wherever it is moved.
TEST_F(LifecycleTest, DestroyTakesTheSubtreeAsItIsAtTheEndOfTheFrame) {
  GameObject* oldBtn = world.CreateObject("oldBtn");
  GameObject* heart = world.CreateObject("heart", oldBtn);
  heart->AddComponent<Recorder>();
  world.CreateObject("stays", oldBtn)->AddComponent<Recorder>();
  GameObject* doomed = world.CreateObject("doomed", oldBtn);
  GameObject* newBtn = world.CreateObject("newBtn");
  GameObject* sinker = world.CreateObject("sinker");
  sinker->AddComponent<Recorder>();
  Frame(world);
  g_events.clear();

  // Marks oldBtn and, through it, whatever hangs below it. heart and sinker carry no mark of their
  // own, so destroyPending() changes for them when they are moved.
  world.Destroy(oldBtn);
  world.Destroy(doomed);  // destroyed itself as well as through its parent
  EXPECT_TRUE(heart->destroyPending());
  heart->SetParent(newBtn);
  doomed->SetParent(newBtn);
  sinker->SetParent(oldBtn);
  EXPECT_FALSE(heart->destroyPending());
  EXPECT_TRUE(doomed->destroyPending());
  EXPECT_TRUE(sinker->destroyPending());
  EXPECT_EQ(world.Find("heart"), heart);
  // doomed has no Recorder and its raw pointer is no good after EndFrame, so its end is read
  // through a Ref.
  Ref<GameObject> doomedRef(doomed);
  world.EndFrame();

  EXPECT_EQ(world.Find("oldBtn"), nullptr);
  EXPECT_EQ(world.Find("stays"), nullptr);
  EXPECT_EQ(world.Find("sinker"), nullptr);
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(world.Find("heart"), heart);
  EXPECT_EQ(heart->parent(), newBtn);
  EXPECT_EQ(newBtn->childCount(), 1u);
  EXPECT_EQ(g_events, (std::vector<std::string>{"stays.OnDisable", "stays.OnDestroy",
                                                "sinker.OnDisable", "sinker.OnDestroy"}));
  g_events.clear();
  Frame(world);
  EXPECT_EQ(g_events, (std::vector<std::string>{"heart.Update", "heart.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroy) {
  GameObject* o = world.CreateObject("o");
  Ref<GameObject> ref(o);
  Ref<Recorder> cref(o->AddComponent<Recorder>());
  world.Destroy(o);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  world.EndFrame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
}

TEST(HierarchyTest, SiblingOrderFindAndReparent) {
  World world;
  GameObject* root = world.CreateObject("root");
  GameObject* a = world.CreateObject("a", root);
  GameObject* b = world.CreateObject("b", root);
  GameObject* deep = world.CreateObject("deep", b);
  EXPECT_EQ(root->Find("b/deep"), deep);
  EXPECT_EQ(root->Find("b/none"), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->child(0), b);
  EXPECT_EQ(a->siblingIndex(), 1);
  // Turned by 90 degrees, deep's offset (10, 0) becomes (0, 10), and added to root's (100, 0)
  // gives (100, 10); b is unmoved and changes nothing.
  root->transform().SetLocalPosition({100, 0, 0});
  root->transform().SetLocalRotationZ(90);
  deep->transform().SetLocalPosition({10, 0, 0});
  Vec3 w = deep->transform().position();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 10, 1e-3);
  // true keeps the place in the world: with no parent left, deep's own transform has to take on
  // (100, 10) and the 90 degrees it had from root.
  deep->SetParent(nullptr, true);
  EXPECT_NEAR(deep->transform().position().x, 100, 1e-3);
  EXPECT_NEAR(deep->transform().position().y, 10, 1e-3);
  EXPECT_NEAR(deep->transform().rotationZ(), 90, 1e-3);
  // deep is no longer below root, so root may go under it; after that, putting deep under root
  // would close a loop.
  root->SetParent(deep);  // fine
  LogCapture log;
  SetLogToStderr(false);
  deep->SetParent(root);  // would be a cycle
  SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("SetParent refused"));
}

TEST(HierarchyTest, RotationReadsBackInZeroTo360) {
  World world;
  GameObject* o = world.CreateObject("o");
  // The angle reads back with whole turns added or taken off, from 0 up to but not including 360:
  // -90 + 360 = 270, 725 - 720 = 5, and 360 reads as 0. With no parent, the local and the world
  // angle agree.
  for (auto [set, want] : std::vector<std::pair<float, float>>{
           {-90, 270}, {360, 0}, {725, 5}, {-0.5f, 359.5f}, {45, 45}}) {
    o->transform().SetLocalRotationZ(set);
    EXPECT_NEAR(o->transform().localRotationZ(), want, 1e-3) << set;
    EXPECT_NEAR(o->transform().rotationZ(), want, 1e-3) << set;
  }
}

TEST(HierarchyTest, FindByNameAndTagSkipsInactive) {
  World world;
  GameObject* a = world.CreateObject("thing");
  a->SetTag("AdsDialog");
  GameObject* b = world.CreateObject("thing");
  b->SetTag("AdsDialog");
  // With two objects of the same name and tag, the first made is found until it is switched off;
  // then the search goes on to b.
  EXPECT_EQ(world.Find("thing"), a);
  EXPECT_EQ(world.FindGameObjectsWithTag("AdsDialog").size(), 2u);
  a->SetActive(false);
  EXPECT_EQ(world.Find("thing"), b);
  EXPECT_EQ(world.FindWithTag("AdsDialog"), b);
}

TEST(ComponentLookupTest, OnObjectChildrenAndParents) {
  World world;
  struct A : Behaviour<A> {};
  struct B : Behaviour<B> {};
  GameObject* root = world.CreateObject("root");
  GameObject* mid = world.CreateObject("mid", root);
  GameObject* leaf = world.CreateObject("leaf", mid);
  auto* a = root->AddComponent<A>();
  auto* b1 = mid->AddComponent<B>();
  auto* b2 = leaf->AddComponent<B>();
  EXPECT_EQ(leaf->GetComponentInParent<A>(), a);
  EXPECT_EQ(root->GetComponentInChildren<B>(), b1);
  EXPECT_EQ(root->GetComponentsInChildren<B>(), (std::vector<B*>{b1, b2}));
  // Hides leaf as well, through its parent, so the search finds no B unless it is told to take in
  // inactive objects. GetComponent looks at the one object and not below it.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<B>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<B>(true), b1);
  EXPECT_EQ(root->GetComponent<B>(), nullptr);
}

}  // namespace

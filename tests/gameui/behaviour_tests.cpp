// The small behaviours: the press bounce, the idle squash-and-stretch, the alpha touch filter,
// reordering children by number, the single-value rect setters, the long-screen adjustment
// and the reverse particle playback.
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "game/ui/alpha_event_set.hpp"
#include "game/ui/btn_scale_ani.hpp"
#include "game/ui/particle_reverse.hpp"
#include "game/ui/q_elastic.hpp"
#include "game/ui/rect_transform_extensions.hpp"
#include "game/ui/set_childs_top.hpp"
#include "game/ui/set_iphonex.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using game::RectTransformExtensions;

class BehaviourTest : public uitest::UiTest {
 protected:
  static Vec3 Scale(GameObject* o) { return o->transform().localScale(); }
  // The tolerance absorbs float rounding in the tweened values; z is not compared.
  static void ExpectScale(GameObject* o, float x, float y) {
    EXPECT_NEAR(Scale(o).x, x, 1e-3f);
    EXPECT_NEAR(Scale(o).y, y, 1e-3f);
  }
};

TEST_F(BehaviourTest, ThePressedButtonShrinksAndComesBackEvenWhenPressedAgain) {
  Button* b = ButtonBox("btn", {100, 100, 200, 200});
  auto* ani = b->gameObject().AddComponent<game::BtnScaleAni>();
  // The component doesn't shrink the button by itself here: the click has to call it.
  b->onClick.AddListener([ani] { ani->BtnAni_Scale(); });
  GameObject* o = &b->gameObject();
  Tap({200, 200});
  // Down to 0.8 over 0.3 s, then back over 0.3 s.
  float lowest = 1;
  int lowestAt = 0;
  // Both legs take 36 frames, so 40 cover the whole bounce. The minimum is due at 0.3 s * 60 =
  // frame 18, with one frame of slack for when the tween starts.
  for (int i = 1; i <= 40; ++i) {
    Frames();
    if (Scale(o).x < lowest) {
      lowest = Scale(o).x;
      lowestAt = i;
    }
  }
  EXPECT_NEAR(lowest, 0.8f, 1e-3f);
  EXPECT_NEAR(lowestAt, 18, 1);
  // The bounce is flat: depth stays as it was.
  EXPECT_EQ(Scale(o).z, 1);
  Tap({200, 200});
  Frames(8);
  // This press lands about 8 frames into an 18-frame shrink, when the scale is already below 1. A
  // bounce that took the current scale as its resting size would leave the button small for good;
  // the check after 60 frames demands exactly 1 again.
  Tap({200, 200});  // again while the second one runs
  Frames(60);
  ExpectScale(o, 1, 1);
  // The one-call form on any object.
  GameObject* card = Box("card", {400, 100, 100, 100});
  // The static form needs no component on the object. After 10 of the 18 shrinking frames the
  // scale must be clearly under way, and 40 more outlast the return.
  game::BtnScaleAni::Bounce(*card);
  Frames(10);
  EXPECT_LT(Scale(card).x, 0.95f);
  Frames(40);
  ExpectScale(card, 1, 1);
}

TEST_F(BehaviourTest, TheIdleSquashRunsItsOneSecondCycleForever) {
  GameObject* o = Box("blob", {100, 100, 100, 100});
  o->AddComponent<game::QElastic>();
  std::vector<Vec3> seen;
  // The squash is searched for in the first 60 frames, so it is at index 59 at the latest, and
  // looking one cycle ahead reaches 119 at most, inside the 130 recorded.
  for (int i = 0; i < 130; ++i) {
    Frames();
    seen.push_back(Scale(o));
  }
  auto at = [&](size_t frame) { return seen[frame]; };
  // Where x is smallest in the first cycle: the squash (0.97, 1.03); 24 frames on the
  // stretch (1.03, 0.97); 12 more back to 1; and one second later the same again.
  size_t squash = 0;
  for (size_t i = 0; i < 60; ++i)
    if (seen[i].x < seen[squash].x) squash = i;
  EXPECT_NEAR(at(squash).x, 0.97f, 1e-3f);
  EXPECT_NEAR(at(squash).y, 1.03f, 1e-3f);
  EXPECT_NEAR(at(squash + 24).x, 1.03f, 1e-3f);
  EXPECT_NEAR(at(squash + 24).y, 0.97f, 1e-3f);
  EXPECT_NEAR(at(squash + 36).x, 1, 1e-3f);
  EXPECT_NEAR(at(squash + 36).y, 1, 1e-3f);
  // The stretch and the return use 36 of the 60 frames, which leaves 24 before the next squash.
  EXPECT_NEAR(at(squash + 60).x, 0.97f, 1e-3f);
  // Checking each recorded frame also catches an overshoot between the turning points sampled
  // above.
  for (const Vec3& s : seen) {
    EXPECT_GE(s.x, 0.97f - 1e-4f);
    EXPECT_LE(s.x, 1.03f + 1e-4f);
  }
  // A stopped squash stays where it is.
  GameObject* other = Box("other", {300, 100, 100, 100});
  // Play hands back the sequence, so the caller can end a loop that otherwise has no end.
  tween::Sequence seq = game::QElastic::Play(*other);
  Frames(13);
  seq.Kill();
  // Killing must freeze the scale, not restore it. The 30 frames that follow are half a cycle,
  // long enough for a sequence still running to move away from this value.
  Vec3 stopped = Scale(other);
  Frames(30);
  EXPECT_EQ(Scale(other), stopped);
}

TEST_F(BehaviourTest, SeeThroughPixelsLetTouchesThrough) {
  // Both boxes cover the same rectangle and this one is created first, so it gets a tap only when
  // the one on top lets it through.
  Button* below = ButtonBox("below", {100, 100, 200, 200});
  Image* top = ImageBox("top", {100, 100, 200, 200}, {1, 1, 1, 1});
  // Left half opaque, right half nearly clear.
  top->sprite = MakeSprite(2, 2, [](int x, int) { return x == 0 ? 0xFFFFFFFFu : 0xFFFFFF40u; });
  Button* topButton = top->gameObject().AddComponent<Button>();
  topButton->onClick.AddListener([this] { clicks.push_back("top"); });
  // The component sets the image's threshold when it starts, hence the frame before it is read.
  // The clear half has alpha 0x40, which is 64 / 255 or about 0.25, and has to fall below that
  // threshold.
  top->gameObject().AddComponent<game::AlphaEventSet>();
  Frames(1);
  EXPECT_EQ(top->alphaHitTestMinimumThreshold, game::AlphaEventSet::kThreshold);
  // The boxes run from x 100 to 300: 150 hits the opaque half, 250 the nearly clear one.
  Tap({150, 200});
  Tap({250, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top", "below"}));
  (void)below;
}

TEST_F(BehaviourTest, ChildrenAreReorderedByTheirNumbers) {
  struct Case {
    std::vector<std::string> names, want;
    int logged;
  };
  // A child numbered n ends up n places from the end: among three, a_0 goes last and a_2 first. In
  // the last case "plain" and "d_x" have no number and 9 is too large for four children, so these
  // three stay in their order ahead of d_0 and account for the three logged lines.
  const Case cases[] = {
      {{"a_0", "a_1", "a_2"}, {"a_2", "a_1", "a_0"}, 0},
      {{"b_2", "b_0", "b_1"}, {"b_2", "b_1", "b_0"}, 0},
      {{"c_1", "c_0"}, {"c_1", "c_0"}, 0},
      {{"d_0", "plain", "d_x", "d_9"}, {"plain", "d_x", "d_9", "d_0"}, 3},
  };
  for (const Case& c : cases) {
    GameObject* parent = Box("parent", {0, 0, 10, 10});
    for (const auto& n : c.names) world().CreateUIObject(n, parent);
    auto* top = parent->AddComponent<game::SetChildsTop>();
    // The capture begins after the setup, so it counts just what the reordering logs.
    LogCapture log;
    top->SetChilsPos();
    std::vector<std::string> got;
    for (const auto& ch : parent->children()) got.push_back(ch->name());
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(log.Count("SetChildsTop:"), c.logged);
    world().Destroy(parent);
    Frames();
  }
}

TEST_F(BehaviourTest, RectSettersChangeOneValueAndKeepTheRest) {
  GameObject* parent = Box("parent", {100, 100, 400, 300});
  GameObject* o = world().CreateUIObject("o", parent);
  o->transform().Stretch();
  // Corner 0 is the lower left and corner 2 the upper right, giving left, bottom, right, top in
  // world units.
  auto corners = [&] {
    Vec2 c[4];
    o->transform().GetWorldCorners(c);
    return std::vector<float>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  // The parent spans x 100 to 500 and y 100 to 400. Each setter takes a gap measured inwards, so
  // right 20 gives 500 - 20 = 480 and top 20 gives 400 - 20 = 380, while left 10 and bottom 5 add
  // to 100.
  RectTransformExtensions::SetRight(o->transform(), 20);
  EXPECT_EQ(corners(), (std::vector<float>{100, 100, 480, 400})) << "a 20 gap on the right";
  RectTransformExtensions::SetTop(o->transform(), 20);
  EXPECT_EQ(corners(), (std::vector<float>{100, 100, 480, 380}));
  RectTransformExtensions::SetLeft(o->transform(), 10);
  RectTransformExtensions::SetBottom(o->transform(), 5);
  EXPECT_EQ(corners(), (std::vector<float>{110, 105, 480, 380}));

  GameObject* p = Box("p", {50, 60, 10, 10}, parent);
  RectTransformExtensions::SetPositonX(p->transform(), 300);
  EXPECT_EQ(p->transform().position().x, 300);
  // The untouched y is the parent's 100 plus the box's own 60.
  EXPECT_EQ(p->transform().position().y, 160);
  RectTransformExtensions::SetPositonY(p->transform(), 400);
  EXPECT_EQ(p->transform().position().x, 300);
  EXPECT_EQ(p->transform().position().y, 400);
  RectTransformExtensions::SetLocalPositonX(p->transform(), 7);
  RectTransformExtensions::SetLocalPositonZ(p->transform(), 3);
  // World y 400 less the parent's 100 is local 300, which the x and z setters must leave alone.
  EXPECT_EQ(p->transform().localPosition(), (Vec3{7, 300, 3}));
  RectTransformExtensions::SetLocalPositonY(p->transform(), 8);
  EXPECT_EQ(p->transform().localPosition(), (Vec3{7, 8, 3}));
  RectTransformExtensions::SetAnchoredPositonX(p->transform(), 11);
  RectTransformExtensions::SetAnchoredPositonY(p->transform(), 12);
  EXPECT_EQ(p->transform().anchoredPosition(), (Vec2{11, 12}));
  RectTransformExtensions::SetPositonZ(p->transform(), 9);
  EXPECT_EQ(p->transform().position().z, 9);
}

TEST_F(BehaviourTest, LongScreensInsetTheBackgroundsAndShiftTheSideElements) {
  GameObject* bg1 = world().CreateUIObject("bg1", canvasObject);
  GameObject* bg2 = world().CreateUIObject("bg2", canvasObject);
  bg1->transform().Stretch();
  bg2->transform().Stretch();
  GameObject* right = Box("right", {0, 0, 10, 10});
  GameObject* left = Box("left", {0, 0, 10, 10});
  GameObject* rightUI = Box("rightUI", {500, 500, 10, 10});
  GameObject* leftUI = Box("leftUI", {30, 500, 10, 10});
  auto* adj = world().CreateObject("adjust")->AddComponent<game::SetIphonex>();
  adj->right = right;
  adj->left = left;
  adj->rightUI = rightUI;
  adj->leftUI = leftUI;
  // The empty entry has to be skipped, not followed.
  adj->bg = {bg1, bg2, nullptr};
  Frames(1);  // this screen is upright: nothing is long
  // Going on, off and on again shows that the change can be undone and doesn't build up: the
  // second time must give 75 and 80 again, not twice as much.
  for (bool isLong : {true, false, true}) {
    SCOPED_TRACE(isLong);
    adj->Apply(isLong);
    float inset = isLong ? 75.0f : 0.0f;
    for (GameObject* b : {bg1, bg2}) {
      EXPECT_EQ(b->transform().offsetMin().x, inset);
      // The upper offset is measured from the right edge, so moving inwards makes it negative.
      EXPECT_EQ(b->transform().offsetMax().x, -inset);
      EXPECT_EQ(b->transform().offsetMax().y, 0);
    }
    EXPECT_EQ(right->activeSelf(), isLong);
    EXPECT_EQ(left->activeSelf(), isLong);
    // The position is replaced, not shifted from where it was: the box began at 500, 500 and ends
    // at -80, 0 or at 0, 0.
    EXPECT_EQ(rightUI->transform().anchoredPosition(), (Vec2{isLong ? -80.0f : 0.0f, 0}));
    EXPECT_EQ(leftUI->transform().anchoredPosition(), (Vec2{isLong ? 80.0f : 0.0f, 0}));
  }
}

TEST_F(BehaviourTest, TheUprightScreenGetsNoLongScreenAdjustmentWhenTheSceneStarts) {
  GameObject* bg = world().CreateUIObject("bg", canvasObject);
  bg->transform().Stretch();
  GameObject* side = Box("side", {0, 0, 10, 10});
  GameObject* ui = Box("ui", {300, 300, 10, 10});
  // Only the right-hand side is filled in; left and leftUI are never assigned, and the start has
  // to cope with that.
  auto* adj = world().CreateObject("adjust")->AddComponent<game::SetIphonex>();
  adj->right = side;
  adj->rightUI = ui;
  adj->bg = {bg};
  Frames(1);
  // Both objects began otherwise, active and at 300, 300, so these values show that the start does
  // apply the upright layout.
  EXPECT_FALSE(side->activeSelf());
  EXPECT_EQ(ui->transform().anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(bg->transform().offsetMin().x, 0);
}

// Builds a parent and a child effect with different rates, so a rewind that reached only one of
// them would show in the counts. No particle reaches its 10 s lifetime in these tests, so a
// falling count comes from the rewind and not from particles dying.
class ReverseParticlesTest : public BehaviourTest {
 protected:
  // An effect that makes 30 particles a second that live longer than the test.
  GameObject* Effect(float speed = 1) {
    GameObject* o = Box("fx", {300, 300, 10, 10});
    auto* ps = o->AddComponent<ParticleSystem>();
    // Neither system may play forwards by itself; the reverse component alone sets their time.
    ps->playOnAwake = false;
    ParticleSettings& s = ps->settings();
    s.emissionRate = 30;
    s.looping = false;
    s.duration = 5;
    s.startLifetime = 10;
    s.simulationSpeed = speed;
    GameObject* child = Box("child", {0, 0, 10, 10}, o);
    auto* cps = child->AddComponent<ParticleSystem>();
    cps->playOnAwake = false;
    // Copies all the parent's settings, speed included; then only the rate is changed.
    cps->settings() = s;
    cps->settings().emissionRate = 60;
    // Added last, once both systems exist: it collects them and fast-forwards as soon as it is
    // enabled, before any frame has run.
    o->AddComponent<game::ParticleSystemReverseSimulationSuperSimple>();
    return o;
  }
  static int Count(GameObject* o) {
    return o->GetComponent<ParticleSystem>()->emitter().particleCount();
  }
  static int ChildCount(GameObject* o) {
    return o->child(0)->GetComponent<ParticleSystem>()->emitter().particleCount();
  }
};

TEST_F(ReverseParticlesTest, ItRunsBackFromTheStartTimeAndIsEmptyAfterIt) {
  GameObject* o = Effect();
  auto* rev = o->GetComponent<game::ParticleSystemReverseSimulationSuperSimple>();
  ASSERT_EQ(rev->particleSystems.size(), 2u);
  // 30 particles a second for 2 s make 60; the child's 60 a second make 120.
  EXPECT_EQ(Count(o), 60) << "fast-forwarded to 2 s when enabled";
  int last = Count(o), lastChild = ChildCount(o);
  // Each frame takes back 1/60 s, which is half a particle for the parent and one for the child:
  // at frame 118 about 1 and 2 are left. The last two frames are left out, and the empty state is
  // checked after 121.
  for (int frame = 1; frame <= 118; ++frame) {
    Frames();
    int now = Count(o), child = ChildCount(o);
    // The count may stand still but not rise, which would mean time ran forwards.
    EXPECT_LE(now, last) << "frame " << frame;
    EXPECT_LE(child, lastChild) << "frame " << frame;
    EXPECT_NEAR(now, 60 - frame / 2, 1) << "frame " << frame;
    EXPECT_NEAR(child, 120 - frame, 1) << "frame " << frame;
    last = now;
    lastChild = child;
  }
  Frames(3);
  EXPECT_EQ(Count(o), 0);
  EXPECT_EQ(ChildCount(o), 0);
  Frames(30);
  EXPECT_EQ(Count(o), 0) << "and stays empty";
  // Enabled again: it rewinds from the start time again.
  rev->SetEnabled(false);
  rev->SetEnabled(true);
  // Enabling starts from 2 s again, not from the empty state it had reached.
  EXPECT_EQ(Count(o), 60);
}

TEST_F(ReverseParticlesTest, TheSpeedsScaleTheRewind) {
  GameObject* o = Effect(2);
  auto* rev = o->GetComponent<game::ParticleSystemReverseSimulationSuperSimple>();
  // Set before the first frame, so the whole second runs at normal speed and takes 30 of the 60
  // particles.
  rev->simulationSpeedScale = 0.5f;  // 2 x 0.5: normal speed
  Frames(60);
  EXPECT_NEAR(Count(o), 30, 1);
  rev->simulationSpeedScale = 2;  // now four times as fast
  Frames(8);
  // 2 x 2 is speed 4: 8 frames take back 32/60 s, or 16 particles, leaving about 14. The new scale
  // has to work from the next frame, without enabling the component again.
  EXPECT_NEAR(Count(o), 30 - 8 * 4 / 2, 1);
}

}  // namespace

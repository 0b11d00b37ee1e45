// The engine's object tweens: the right transform fields, shortest-way turns, blending, and no
// access to an object once it is gone.
#include <gtest/gtest.h>

#include "engine/object.hpp"
#include "engine/tweens.hpp"
#include "engine/world.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A stand-in for an image: anything with a colour can be faded.
class Tinted : public engine::Behaviour<Tinted> {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) {
    color_ = c;
    ++writes;
  }
  int writes = 0;

 private:
  Color color_ = Color::White();
};

// The world is declared before the manager, so the manager is destroyed first and drops its tweens
// while the objects they point at still exist.
class TweenGlue : public ::testing::Test {
 protected:
  TweenGlue() {
    manager.SetWarningSink([](std::string_view) {});
  }
  // Destroys the object for real (destruction is queued to the end of the frame).
  void DestroyNow(GameObject* object) {
    world.Destroy(object);
    world.EndFrame();
  }
  engine::World world;
  tween::Manager manager;
};

TEST_F(TweenGlue, MovesRotatesAndScalesTheTransform) {
  GameObject* o = world.CreateObject("o");
  engine::LocalMoveTo(*o, {10, 20, 0}, 1, manager).SetEase(tween::Ease::kLinear);
  engine::ScaleTo(*o, {2, 3, 1}, 1, manager).SetEase(tween::Ease::kLinear);
  // A turn "by" an angle is added to the start and not reduced to the shortest way: 720 means two
  // full turns, so half way reads 360 and the end reads 720, not 0.
  engine::LocalRotateBy(*o, 720, 1, manager).SetEase(tween::Ease::kLinear);
  // Half of one second with linear easing gives the middle of each path: y scale goes from 1 to 3
  // and so stands at 1 + 2 * 0.5 = 2.
  manager.Update(0.5f);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{5, 10, 0}));
  EXPECT_EQ(o->transform().localScale(), (Vec3{1.5f, 2, 1}));
  EXPECT_FLOAT_EQ(o->transform().localEulerAngles().z, 360);
  manager.Update(0.5f);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{10, 20, 0}));
  EXPECT_FLOAT_EQ(o->transform().localEulerAngles().z, 720);
}

TEST_F(TweenGlue, WorldMoveUnderAMovedParent) {
  GameObject* parent = world.CreateObject("parent");
  // The offset makes world and local positions differ: for world x 0 under a parent at 100, the
  // child's local x has to become 0 - 100 = -100.
  parent->transform().SetLocalPosition({100, 0, 0});
  GameObject* child = world.CreateObject("child", parent);
  engine::MoveTo(*child, {0, 50, 0}, 1, manager);
  manager.Update(1);
  EXPECT_NEAR(child->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(child->transform().position().y, 50, 1e-4f);
  EXPECT_NEAR(child->transform().localPosition().x, -100, 1e-4f);
}

TEST_F(TweenGlue, LocalXAndAnchoredMoves) {
  GameObject* row = world.CreateObject("row");
  row->transform().SetLocalPosition({300, 40, 0});
  // Only x is tweened. The row's y of 40 must survive, which a move of the whole vector to zero
  // would not allow.
  engine::LocalMoveXTo(*row, 0, 0.5f, manager);
  GameObject* panel = world.CreateUIObject("panel");
  engine::AnchoredMoveTo(*panel, {-80, 0}, 0.5f, manager);
  manager.Update(0.5f);
  EXPECT_EQ(row->transform().localPosition(), (Vec3{0, 40, 0}));
  EXPECT_EQ(panel->transform().anchoredPosition(), (Vec2{-80, 0}));
}

TEST_F(TweenGlue, WheelComesToRestTheShortWay) {
  GameObject* wheel = world.CreateObject("wheel");
  // From 350 to 0 the plain difference is -350, but the short way is +10. The tween therefore
  // heads for 360 and passes 355 half way; the long way would show 175.
  wheel->transform().SetLocalRotationZ(350);
  engine::LocalRotateTo(*wheel, 0, 0.5f, manager).SetEase(tween::Ease::kLinear);
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(wheel->transform().localRotationZ(), 355);
  manager.Update(0.25f);
  // Read back in 0..360: the rest angle 360 and 0 are the same.
  EXPECT_NEAR(std::remainder(wheel->transform().localRotationZ(), 360.f), 0, 1e-4f);
}

TEST_F(TweenGlue, BlendedMovesOfOneObjectAddUp) {
  GameObject* logo = world.CreateObject("logo");
  // Both moves run at once on one field. Each adds just its own change, giving (0, 100) + (50, 0);
  // if they wrote absolute positions, the later one would wipe out the earlier.
  engine::LocalMoveBy(*logo, {0, 100, 0}, 1, manager).SetEase(tween::Ease::kLinear);
  engine::LocalMoveBy(*logo, {50, 0, 0}, 1, manager).SetEase(tween::Ease::kLinear);
  engine::ScaleBy(*logo, {0.5f, 0.5f, 0}, 1, manager);
  manager.Update(1);
  EXPECT_EQ(logo->transform().localPosition(), (Vec3{50, 100, 0}));
  EXPECT_EQ(logo->transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
}

TEST_F(TweenGlue, ColourAndAlphaOfAGraphic) {
  GameObject* o = world.CreateObject("image");
  Tinted* image = o->AddComponent<Tinted>();
  engine::FadeTo(*image, 0, 1, manager).SetEase(tween::Ease::kLinear);
  manager.Update(0.5f);
  EXPECT_EQ(image->color(), (Color{1, 1, 1, 0.5f}));
  // The fade must write alpha alone and take the other channels from the current colour. If it
  // kept the colour it started from, the white of the start would return on the next update.
  image->SetColor({1, 0, 0, image->color().a});  // a tint set meanwhile stays
  manager.Update(0.5f);
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 0}));
  // This starts from the faded red {1, 0, 0, 0}, so half way to opaque blue every changing
  // channel, alpha included, is at 0.5.
  engine::ColorTo(*image, {0, 0, 1, 1}, 1, manager).SetEase(tween::Ease::kLinear);
  manager.Update(0.5f);
  EXPECT_EQ(image->color(), (Color{0.5f, 0, 0.5f, 0.5f}));
  // The component itself is the target here, not its object. The finished fade no longer counts,
  // which leaves only the colour tween.
  EXPECT_EQ(engine::KillTweens(image, false, manager), 1);
}

TEST_F(TweenGlue, TweensOfADestroyedObjectEndSilently) {
  GameObject* o = world.CreateObject("o");
  Tinted* image = o->AddComponent<Tinted>();
  bool called = false;
  engine::LocalMoveTo(*o, {10, 0, 0}, 1, manager).OnKill([&] { called = true; });
  engine::FadeTo(*image, 0, 1, manager).OnComplete([&] { called = true; });
  engine::Delay(
      *o, 0.5f, [&] { called = true; }, manager);
  engine::NewSequence(*o, manager).AppendInterval(0.1f).AppendCallback([&] { called = true; });
  // Short enough that nothing has ended and the sequence's callback at 0.1 s is still ahead. The
  // later step of 1 s would pass all of these moments if the object were alive.
  manager.Update(0.05f);
  DestroyNow(o);
  manager.Update(1);  // under the address sanitizer, any touch of `o` would show here
  EXPECT_FALSE(called);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenGlue, KillTweensOfAnObject) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  engine::LocalMoveTo(*a, {10, 0, 0}, 1, manager);
  engine::ScaleTo(*a, {2, 2, 2}, 1, manager);
  engine::LocalMoveTo(*b, {10, 0, 0}, 1, manager);
  manager.Update(0.5f);
  // Passing true completes the tweens, so the scale jumps from half way to its end value. The
  // count covers the move and the scale of `a`; the move of `b` goes on.
  EXPECT_EQ(engine::KillTweens(a, true, manager), 2);
  EXPECT_EQ(a->transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenGlue, DelayRunsItsCallbackOnce) {
  GameObject* o = world.CreateObject("o");
  int calls = 0;
  engine::Delay(
      *o, 0.3f, [&] { ++calls; }, manager);
  // The running time is 0.2, 0.4 and 0.6 s against a delay of 0.3 s: the second update fires the
  // callback and the third must not fire it again.
  manager.Update(0.2f);
  EXPECT_EQ(calls, 0);
  manager.Update(0.2f);
  manager.Update(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenGlue, WithoutARunningEngineTheDefaultManagerIsUsed) {
  // Addresses are compared because it has to be the very same manager; tweens started through one
  // name must be updated and killed through the other.
  EXPECT_EQ(&engine::Tweens(), &tween::DefaultManager());
}

}  // namespace

// The chainable image element: setters, relative tweens that add up, appended and inserted
// sequence steps, the fade's captured colour, and an element whose object is gone.
#include <cmath>

#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/ui/t_image.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using game::TImage;

// Builds on the UI fixture, whose world, canvas and event system the tests share. Time passes only
// when frames are run, so a test checks a tween between calls to Seconds.
class TImageTest : public uitest::UiTest {
 protected:
  // An element on a fresh 100 x 100 box at the canvas's lower-left corner.
  TImage Element(const std::string& name = "el") {
    Image* img = ImageBox(name, {0, 0, 100, 100}, {1, 0, 0, 1});
    return TImage(&img->gameObject());
  }
  // A local position, so it is measured from the parent. It goes through getObject(), which is
  // null once the element was removed, so call it only while the object lives.
  static Vec3 Pos(const TImage& t) { return t.getObject()->transform().localPosition(); }
  // Seconds of tween time: the sequence starts in the first frame after it was built.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(TImageTest, AppendedMovesFollowEachOtherAndInsertedOnesRunTogether) {
  TImage a = Element("a");
  // Each appended step starts where the last one ended: 1 s to the right, then 1 s up, 2 s in all.
  a.pos(0, 0).aMoveBy(10, 0, 1).aMoveBy(0, 10, 1);
  TImage b = Element("b");
  // For inserted steps the first argument is the start time. Both start at 0 and last 1 s, so the
  // sequence is 1 s long and the image moves diagonally.
  b.pos(0, 0).iMoveBy(0, 10, 0, 1).iMoveBy(0, 0, 10, 1);
  EXPECT_FLOAT_EQ(a.sequence().Duration(), 2);
  EXPECT_FLOAT_EQ(b.sequence().Duration(), 1);
  Seconds(0.5f);
  EXPECT_GT(Pos(a).x, 1);
  EXPECT_FLOAT_EQ(Pos(a).y, 0) << "right first";
  EXPECT_NEAR(Pos(b).x, Pos(b).y, 1e-3f) << "diagonal";
  EXPECT_GT(Pos(b).x, 1);
  Seconds(0.5f);
  EXPECT_NEAR(Pos(a).x, 10, 1e-3f);
  EXPECT_NEAR(Pos(a).y, 0, 1e-3f);
  EXPECT_NEAR(Pos(b).x, 10, 1e-3f);
  EXPECT_NEAR(Pos(b).y, 10, 1e-3f);
  Seconds(0.5f);
  EXPECT_GT(Pos(a).y, 1) << "then up";
  // A little more than the remaining half second, because the sequence starts only in the frame
  // after it was built. In all 2.1 s pass for 2 s of tweens.
  Seconds(0.6f);
  EXPECT_NEAR(Pos(a).x, 10, 1e-3f);
  EXPECT_NEAR(Pos(a).y, 10, 1e-3f);
}

TEST_F(TImageTest, ScaleInsertedAtATimeOverlapsWhileTheAppendedOneWaits) {
  TImage inserted = Element("i");
  // With four arguments the first is again a start time. The second step runs from 0.5 to 1.5 s,
  // over the end of the first, and the two add up: 1 + 1 + 1 = 3.
  inserted.scale(1, 1).aScaleBy(1, 1, 1).aScaleBy(0.5f, 1, 1, 1);
  TImage appended = Element("p");
  appended.scale(1, 1).aScaleBy(1, 1, 1).aScaleBy(1, 1, 1);
  EXPECT_FLOAT_EQ(inserted.sequence().Duration(), 1.5f);
  EXPECT_FLOAT_EQ(appended.sequence().Duration(), 2);
  Seconds(1.5f);
  EXPECT_NEAR(inserted.getObject()->transform().localScale().x, 3, 1e-3f);
  // At 1.5 s the appended second step is only about half done, so the scale must still be clearly
  // below 3.
  EXPECT_LT(appended.getObject()->transform().localScale().x, 2.9f);
  Seconds(0.5f);
  EXPECT_NEAR(appended.getObject()->transform().localScale().x, 3, 1e-3f);
  EXPECT_EQ(inserted.getObject()->transform().localScale().z, 0) << "scale() set z to 0";
}

TEST_F(TImageTest, RelativeTweensOnOneElementAddUp) {
  TImage t = Element();
  t.pos(0, 0);
  // These four tweens run at the same time. Each one has to add its own share to the current
  // value: a tween that wrote a fixed end value would wipe out the others. The turns of 90 and -30
  // degrees leave 60.
  t.moveBy(30, 0, 0.5f);
  t.moveBy(0, 40, 1);
  t.rotateBy(90, 0.5f);
  t.rotateBy(-30, 0.5f);
  Seconds(1.1f);
  EXPECT_NEAR(Pos(t).x, 30, 1e-3f);
  EXPECT_NEAR(Pos(t).y, 40, 1e-3f);
  EXPECT_NEAR(t.getObject()->transform().localEulerAngles().z, 60, 1e-3f);
}

TEST_F(TImageTest, SettersChainAndAParentlessAddToLeavesItWhereItIs) {
  TImage t = Element();
  GameObject* before = t.getObject()->parent();
  // The casts choose the overload, since a bare nullptr would fit both pointer types and not
  // compile.
  TImage& same = t.addTo(static_cast<GameObject*>(nullptr)).addTo(static_cast<Transform*>(nullptr));
  EXPECT_EQ(&same, &t);
  EXPECT_EQ(t.getObject()->parent(), before);

  GameObject* holder = Box("holder", {200, 200, 300, 300});
  t.pos(5, 6)
      .addTo(holder)
      .name("star")
      .color({0, 1, 0, 0.5f})
      .size(40, 30)
      .touchable(false)
      .type(Image::Type::Sliced);
  EXPECT_EQ(t.getObject()->parent(), holder);
  EXPECT_EQ(Pos(t).x, 5) << "local values kept, not the world placement";
  EXPECT_EQ(Pos(t).y, 6);
  EXPECT_EQ(t.getObject()->name(), "star");
  EXPECT_EQ(t.getImage()->color(), (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(t.getWidth(), 40);
  EXPECT_EQ(t.getHeight(), 30);
  EXPECT_FALSE(t.getImage()->raycastTarget);
  EXPECT_EQ(t.getImage()->type, Image::Type::Sliced);
}

TEST_F(TImageTest, AFlatScaleStillHitsWhereTheImageIs) {
  TImage t = Element();
  t.scale(2, 2);
  EXPECT_EQ(t.getObject()->transform().localScale(), (Vec3{2, 2, 0}));
  // No frame has run since the scale was set, so the canvas is brought up to date by hand before
  // the raycasts.
  Canvas::ForceUpdateCanvases(world());
  auto hit = [&](Vec2 canvasPoint) {
    return eventSystem->Raycast(eng->CanvasToScreen(canvasPoint)).gameObject.get();
  };
  // The box grows from 100 to 200 units a side out of its lower-left corner, so (150, 150) is hit
  // only if the scale counts. A z scale of 0 has no inverse, so the hit test must manage without
  // one.
  EXPECT_EQ(hit({150, 150}), t.getObject()) << "inside the doubled image";
  EXPECT_EQ(hit({190, 30}), t.getObject());
  EXPECT_EQ(hit({250, 250}), nullptr) << "outside it";
  t.touchable(false);
  EXPECT_EQ(hit({150, 150}), nullptr);
}

TEST_F(TImageTest, AFadeUsesTheColourOfTheMomentItWasBuilt) {
  TImage t = Element();
  // The move by nothing is a half-second wait, which puts the fade between 0.5 and 1 s.
  t.color({1, 0, 0, 1}).aMoveBy(0, 0, 0.5f).aAlpha(0, 0.5f);
  // Changed before the fade plays: the fade still starts from the colour it copied.
  t.getImage()->SetColor({0, 1, 0, 0.2f});
  Seconds(0.25f);
  EXPECT_EQ(t.getImage()->color(), (Color{0, 1, 0, 0.2f})) << "not reached yet";
  Seconds(0.5f);
  Color c = t.getImage()->color();
  EXPECT_EQ(c.r, 1);
  EXPECT_EQ(c.g, 0);
  // At about 0.75 s the fade is half done. Starting from 0.2 the alpha could only have dropped
  // below that, so a higher value proves the start was 1.
  EXPECT_GT(c.a, 0.2f) << "from 1, not from 0.2";
  Seconds(0.4f);
  EXPECT_EQ(t.getImage()->color(), (Color{1, 0, 0, 0}));
}

TEST_F(TImageTest, ACallbackRunsWhenTheSequenceReachesIt) {
  TImage t = Element();
  int calls = 0;
  // moveBy makes a tween of its own, which append then takes into the sequence. The callback sits
  // at 0.5 s, between the two moves, so it is checked at 0.4 s, at 0.6 s and long after the end.
  t.aMoveBy(5, 0, 0.5f).appendCallback([&] { ++calls; }).append(t.moveBy(0, 5, 0.5f));
  Seconds(0.4f);
  EXPECT_EQ(calls, 0);
  Seconds(0.2f);
  EXPECT_EQ(calls, 1);
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TImageTest, MadeFromASpriteItHasTheSpritesSizeAtTheSceneRoot) {
  auto sprite = MakeSprite(24, 12, [](int, int) { return 0xFFFFFFFFu; });
  TImage t(world(), sprite);
  ASSERT_NE(t.getObject(), nullptr);
  EXPECT_EQ(t.getObject()->parent(), nullptr);
  EXPECT_EQ(t.getImage()->sprite, sprite);
  EXPECT_EQ(t.getWidth(), 24);
  EXPECT_EQ(t.getHeight(), 12);
  t.addTo(canvasObject);
  EXPECT_EQ(t.getObject()->parent(), canvasObject);
}

TEST_F(TImageTest, OnceRemovedEveryOperationDoesNothing) {
  TImage t = Element();
  t.aMoveBy(10, 0, 1);
  t.remove();
  Frames(2);
  EXPECT_EQ(t.getObject(), nullptr);
  EXPECT_EQ(t.getImage(), nullptr);
  EXPECT_FALSE(t.moveBy(1, 1, 1).IsActive());
  EXPECT_FALSE(t.alpha(0, 1).IsActive());
  // Each call still returns the element, so a whole chain, even a second remove(), has to run
  // through with no object behind it.
  t.pos(1, 1).scale(1, 1).aMoveBy(1, 1, 1).aAlpha(0, 1).appendCallback([] {}).remove();
  EXPECT_EQ(t.getWidth(), 0);
  Frames(70);  // the sequence of the gone object dies silently
}

}  // namespace

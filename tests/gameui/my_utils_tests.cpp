// The shared helpers: geometry, random numbers and shuffling from the game's generator, file
// locations, the touch switch, the delay, the particle burst and the dialog pop-in and
// pop-out, overlapping ones included.
#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "game/base/random.hpp"
#include "game/ui/my_utils.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using game::MyUtils;

// The rect is read as centred on its position and half-open: for {0, 0, 10, 10} x runs from -5 up
// to but not including 5, and y likewise.
TEST(MyUtilsGeometry, PointInRectTakesTheRectPositionAsItsCentre) {
  const Rect r{0, 0, 10, 10};
  struct Case {
    int x, y;
    bool inside;
  };
  // Each edge is tried from both sides: -5 is in and -6 is out, 4 is in and 5 is out. Two rects
  // side by side therefore never both claim a point on their shared edge.
  const Case cases[] = {{-5, -5, true}, {0, 0, true},   {4, 4, true},   {5, 0, false},
                        {0, 5, false},  {-6, 0, false}, {0, -6, false}, {4, -5, true}};
  for (const Case& c : cases)
    EXPECT_EQ(MyUtils::isPointInRect(r, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(MyUtilsGeometry, SetRectCenterTakesTheRectPositionAsItsCorner) {
  Rect r{0, 0, 10, 20};
  // The position becomes the centre minus half the size: 100 - 10/2 = 95 and 50 - 20/2 = 40.
  MyUtils::setRectCenter(r, 100, 50);
  EXPECT_EQ(r, (Rect{95, 40, 10, 20}));
  // The two helpers disagree: the centre just set is not inside by isPointInRect's reading.
  EXPECT_FALSE(MyUtils::isPointInRect(r, 100, 50 + 10));
  // Read as a centre, {95, 40, 10, 20} spans x 90 to 100 and y 30 to 50, so 95, 40 is its middle
  // while x = 100 already lies on the open edge.
  EXPECT_TRUE(MyUtils::isPointInRect(r, 95, 40));
  // A 3-4-5 triangle: the differences are 3 and 4, and the root of 9 + 16 is 5.
  EXPECT_FLOAT_EQ(MyUtils::getDistance(1, 2, 4, 6), 5);
  EXPECT_FLOAT_EQ(MyUtils::getDistance(3, 3, 3, 3), 0);
}

TEST(MyUtilsRandom, BothEndsAreIncludedAndNoBoundsOverflow) {
  // A fixed seed makes the draws repeat from run to run, so the coverage check below cannot fail
  // by chance now and then.
  game::rng::Seed(11);
  struct Case {
    int a, b;
  };
  for (Case c : {Case{1, 3}, Case{-2, 2}, Case{INT_MAX - 1, INT_MAX}, Case{INT_MIN, INT_MIN + 1}}) {
    std::set<int> seen;
    // The widest of these ranges holds five values, so 400 draws leave ample room for each of them
    // to turn up.
    for (int i = 0; i < 400; ++i) {
      int v = MyUtils::random(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LE(v, c.b);
      seen.insert(v);
    }
    // The count of distinct values must be b - a + 1, which for -2..2 is 5. One end left out would
    // give 4, even though each single draw passed the bounds checks above.
    EXPECT_EQ(static_cast<long>(seen.size()), static_cast<long>(c.b) - c.a + 1)
        << c.a << ".." << c.b;
  }
  // The whole int range holds 2^32 values with a 32-bit int, more than an int or a 32-bit unsigned
  // can count, so a width worked out in either would overflow.
  for (int i = 0; i < 100; ++i) {
    int v = MyUtils::random(INT_MIN, INT_MAX);
    (void)v;  // any int will do; it must not trap
  }
  EXPECT_EQ(MyUtils::random(4, 4), 4);
  // Bounds given the wrong way round are not swapped: the first argument comes back as it is.
  EXPECT_EQ(MyUtils::random(9, 2), 9);
  EXPECT_EQ(MyUtils::random(INT_MAX, INT_MIN), INT_MAX);
}

TEST(MyUtilsRandom, TheSameSeedRepeatsAndAShortDeckDrawsNothing) {
  // Takes one number from the shared generator, which shows how far earlier code has moved it on.
  auto nextDraw = [] { return game::rng::Generator()(); };
  for (std::vector<int> deck : {std::vector<int>{}, std::vector<int>{7}}) {
    // The draw after the shuffle is compared with the first draw after the same seed. They match
    // only if Shuffle took nothing from the generator for a deck of zero or one card.
    game::rng::Seed(5);
    auto before = deck;
    MyUtils::Shuffle(deck);
    EXPECT_EQ(deck, before);
    unsigned after = nextDraw();
    game::rng::Seed(5);
    EXPECT_EQ(after, nextDraw()) << "the generator was not touched";
  }
  std::vector<int> base(12);
  for (int i = 0; i < 12; ++i) base[static_cast<size_t>(i)] = i;
  // Copies base and reseeds on each call, so the seed is the only thing that can make two results
  // differ.
  auto shuffled = [&](unsigned seed) {
    game::rng::Seed(seed);
    auto d = base;
    MyUtils::Shuffle(d);
    return d;
  };
  auto one = shuffled(3);
  EXPECT_EQ(shuffled(3), one);
  EXPECT_TRUE(std::is_permutation(one.begin(), one.end(), base.begin()));
  // A shuffle may in principle give back the same order. With 12 elements and fixed seeds the
  // outcome is settled, so this and the next check are repeatable.
  EXPECT_NE(one, base);
  EXPECT_NE(shuffled(4), one);
  std::vector<std::string> words{"a", "b", "c"};
  MyUtils::Shuffle(words);  // any element type
  EXPECT_EQ(words.size(), 3u);
}

class MyUtilsTest : public uitest::UiTest {
 protected:
  // A dialog: a full-screen root with its popping "bg" panel and a button on it.
  GameObject* Dialog(bool withBg = true) {
    GameObject* d = Box("Dialog", {0, 0, 752, 1336});
    if (withBg) {
      bg = ImageBox(MyUtils::kDialogBg, {76, 368, 600, 600}, {1, 1, 1, 1}, d);
      // The pop scales the panel about its pivot, so the pivot goes to the middle. The position
      // then has to name the middle too: 76 + 300 = 376 and 368 + 300 = 668.
      bg->gameObject().transform().SetPivot({0.5f, 0.5f});
      bg->gameObject().transform().SetAnchoredPosition({376, 668});
    }
    return d;
  }
  // Reads x alone; the pop-in test checks y separately, to show that the panel scales evenly.
  float BgScale() const { return bg->gameObject().transform().localScale().x; }
  Image* bg = nullptr;
};

TEST_F(MyUtilsTest, ShowPopsInPastItsSizeAndSettlesAtOne) {
  GameObject* d = Dialog();
  // Hidden first, so that the active check below proves showDialog switched it on.
  d->SetActive(false);
  MyUtils::showDialog(d);
  EXPECT_TRUE(d->activeSelf());
  // The scale is already 0 before a frame has run, so the panel never flashes at full size.
  EXPECT_EQ(bg->gameObject().transform().localScale(), (Vec3{0, 0, 0}));
  float peak = 0;
  for (int i = 0; i < 25; ++i) {
    Frames();
    // The overshoot lasts only a moment, so the largest scale is gathered frame by frame; the end
    // value alone would not show it.
    peak = std::max(peak, BgScale());
  }
  EXPECT_NEAR(peak, 1.2f, 1e-3f);
  EXPECT_NEAR(BgScale(), 1, 1e-4f);
  EXPECT_NEAR(bg->gameObject().transform().localScale().y, 1, 1e-4f);
}

TEST_F(MyUtilsTest, CloseHidesOnlyWhenItsPopOutHasEnded) {
  GameObject* d = Dialog();
  MyUtils::showDialog(d);
  // Long enough for the pop-in to finish, so the close starts from a panel at rest at scale 1.
  Frames(30);
  MyUtils::closeDialog(d);
  Frames(6);  // 0.1 s: grown to 1.2
  EXPECT_NEAR(BgScale(), 1.2f, 1e-3f);
  // Now 17 frames into the close, about 0.28 s. The two frames after the check bring it to 19,
  // about 0.32 s, so the hide must fall between the two.
  Frames(11);
  EXPECT_TRUE(d->activeSelf()) << "still popping out";
  Frames(2);
  EXPECT_FALSE(d->activeSelf());
  EXPECT_NEAR(BgScale(), 0, 1e-4f);
}

TEST_F(MyUtilsTest, AShowOrCloseThatOverlapsTheOtherEndsWhereItShould) {
  struct Case {
    const char* what;
    bool closeFirst;
    int framesBetween;
  };
  // Both first cases cut into a running animation: the close comes 6 frames into the pop-in, at
  // its way up or peak, and the show 9 frames into a pop-out that the test above finds still
  // running at 17.
  for (Case c :
       {Case{"close during the pop-in", false, 6}, Case{"show during the pop-out", true, 9},
        Case{"close in the same frame as show", false, 0}}) {
    SCOPED_TRACE(c.what);
    GameObject* d = Dialog();
    if (c.closeFirst) {
      MyUtils::showDialog(d);
      Frames(30);
      MyUtils::closeDialog(d);
      Frames(c.framesBetween);
      MyUtils::showDialog(d);
    } else {
      MyUtils::showDialog(d);
      Frames(c.framesBetween);
      MyUtils::closeDialog(d);
    }
    // A full second outlasts both animations, so a leftover step of the interrupted one would have
    // shown its effect by now.
    Frames(60);
    if (c.closeFirst) {
      EXPECT_TRUE(d->activeSelf()) << "the late close's hide does not come after the show";
      EXPECT_NEAR(BgScale(), 1, 1e-3f);
    } else {
      EXPECT_FALSE(d->activeSelf());
      EXPECT_NEAR(BgScale(), 0, 1e-3f) << "never shrunk past 0 into a mirror image";
    }
    world().Destroy(d);
    Frames();
  }
}

TEST_F(MyUtilsTest, ADialogWithoutBgShowsAndHidesAtOnce) {
  GameObject* d = Dialog(false);
  d->SetActive(false);
  LogCapture log;
  MyUtils::showDialog(d);
  EXPECT_TRUE(d->activeSelf());
  MyUtils::closeDialog(d);
  EXPECT_FALSE(d->activeSelf());
  // One message from the show and one from the close; neither waits for an animation, as there is
  // no panel to animate.
  EXPECT_EQ(log.Count("dialog \"Dialog\" has no \"bg\"; at once"), 2);
  MyUtils::showDialog(nullptr);
  MyUtils::closeDialog(nullptr);
}

TEST_F(MyUtilsTest, DelayCallsBackAfterItsTimeUnlessTheObjectIsGone) {
  Image* img = ImageBox("timer", {100, 100, 100, 100}, {1, 1, 1, 1});
  Image* gone = ImageBox("gone", {300, 100, 100, 100}, {1, 1, 1, 1});
  int calls = 0, goneCalls = 0;
  MyUtils::delay(&img->gameObject(), 0.5f, [&] { ++calls; });
  MyUtils::delay(&gone->gameObject(), 0.5f, [&] { ++goneCalls; });
  // Destroyed while its delay is still pending, so its callback must be dropped and not run late.
  world().Destroy(&gone->gameObject());
  // At 60 frames a second 29 frames are 0.483 s, just short of 0.5 s, and the two below make 0.517
  // s.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(goneCalls, 0);
  // The delay leaves a trace on its object, a z scale of 0.9, while x stays at 1.
  EXPECT_FLOAT_EQ(img->gameObject().transform().localScale().z, 0.9f);
  EXPECT_EQ(img->gameObject().transform().localScale().x, 1);
  // The timer's z scale changes nothing the player can see or touch.
  Canvas::ForceUpdateCanvases(world());
  EXPECT_EQ(eventSystem->Raycast(eng->CanvasToScreen({150, 150})).gameObject.get(),
            &img->gameObject());
}

TEST_F(MyUtilsTest, TouchSwitchDrawableAndPaths) {
  Image* img = ImageBox("img", {100, 100, 100, 100}, {1, 1, 1, 1});
  GameObject* o = &img->gameObject();
  EXPECT_TRUE(MyUtils::isTouchEnabled(o));
  MyUtils::setTouchEnabled(o, false);
  EXPECT_FALSE(MyUtils::isTouchEnabled(o));
  EXPECT_FALSE(MyUtils::isTouchEnabled(nullptr));
  auto s = MakeSprite(2, 2, [](int, int) { return 0xFFFFFFFFu; });
  MyUtils::changeDrawable(o, s);
  EXPECT_EQ(img->sprite, s);
  EXPECT_EQ(MyUtils::getDataPath(eng->world().services()), eng->dataDir().string());
  // The suffix joins the data directory directly, with no separator between them.
  EXPECT_EQ(MyUtils::getStreamAssetsPath(eng->world().services()),
            eng->dataDir().string() + "!assets");
}

TEST_F(MyUtilsTest, GetPointIsThePointerInTheObjectsOwnSpace) {
  GameObject* o = Box("o", {100, 200, 50, 50});  // pivot at its lower-left
  o->transform().SetLocalScale({2, 2, 1});
  PointerEventData data;
  data.canvasPosition = {120, 230};
  // The offset from the pivot is divided by the scale: (120 - 100) / 2 = 10 and (230 - 200) / 2 =
  // 15.
  Vec2 p = MyUtils::getPoint(data, *o);
  EXPECT_NEAR(p.x, 10, 1e-4f);
  EXPECT_NEAR(p.y, 15, 1e-4f);
}

TEST_F(MyUtilsTest, AParticleBurstIsACopyUnderTheParentAtThePoint) {
  GameObject* templ = Box("sparkles", {0, 0, 10, 10});
  templ->SetActive(false);  // a hidden template, as scenes keep them
  auto* ps = templ->AddComponent<ParticleSystem>();
  // With play-on-awake off, a playing copy can only have been started by the helper.
  ps->playOnAwake = false;
  GameObject* parent = Box("parent", {300, 300, 200, 200});
  MyUtils::playParticleAt(templ, parent, 40, 60);
  ASSERT_EQ(parent->childCount(), 1u);
  GameObject* copy = parent->child(0);
  EXPECT_NE(copy, templ);
  EXPECT_EQ(copy->transform().localPosition().x, 40);
  EXPECT_EQ(copy->transform().localPosition().y, 60);
  ASSERT_NE(copy->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_TRUE(copy->activeSelf()) << "shown, though its template is hidden";
  EXPECT_FALSE(ps->isPlaying()) << "the template stays as it is";
  // A null template is accepted and adds no child.
  MyUtils::playParticleAt(nullptr, parent, 0, 0);
  EXPECT_EQ(parent->childCount(), 1u);
}

}  // namespace

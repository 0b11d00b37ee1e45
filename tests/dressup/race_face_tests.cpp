// The race and face scene, driven by pointer events: the wheel picks the tone, the face
// cards the face, the next control writes both.
#include <cmath>

#include "chain_fixture.hpp"
#include "engine/tweens.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/pick_feedback.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/dressup/skin_tone.hpp"

namespace {

using chaintest::ChainTest;
namespace look = game::look;

// Where the scene puts things (canvas units, y from the top).
constexpr float kWheelX = 376, kWheelY = 1270;

class RaceFaceTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    Enter(game::scenes::kRaceFace);
    chooser = world().FindObjectOfType<game::PrincessFaceRace>();
    ASSERT_NE(chooser, nullptr);
  }
  skeleton::Skeleton& Sk() { return *chooser->skeletonRenderer->skeleton(); }
  engine::GameObject& Wheel() { return *chooser->wheel; }
  // Lets the wheel come to rest (0.5 s) and the tone follow.
  void Settle() { Frames(40); }
  void ReleaseAt(float u) {
    Wheel().transform().SetLocalRotationZ(u);
    chooser->OnPointUp();
    Settle();
  }
  game::PrincessFaceRace* chooser = nullptr;
};

TEST_F(RaceFaceTest, TurningTheWheelShowsTheToneAtOnce) {
  EXPECT_EQ(chooser->raceIndex, 0);
  // One sector clockwise, through the real input path.
  TurnWheel(kWheelX, kWheelY, -22.5f, 22.5f);
  Settle();
  EXPECT_NEAR(Wheel().transform().rotationZ(), 315, 1e-2);
  EXPECT_EQ(chooser->raceIndex, 2);
  const auto* t = game::tone::ForRace(2);
  EXPECT_TRUE(Near(SlotColor(Sk(), "face"), t->skin));
  EXPECT_TRUE(Near(SlotColor(Sk(), "body"), t->skin));
  EXPECT_TRUE(Near(SlotColor(Sk(), "hair"), t->hairSlot));
  EXPECT_EQ(Shown(Sk(), "xoa_headband"), "headband1");
  EXPECT_EQ(Shown(Sk(), "xoa_ebR"), "ebR7");
  // While the scene is open the store still holds 0 and 0.
  EXPECT_EQ(prefs().GetInt(look::kRaceIndex), 0);
  EXPECT_EQ(prefs().GetInt(look::kFaceIndex), 0);
}

TEST_F(RaceFaceTest, RestAnglesAndTheirTones) {
  struct Case {
    float u;
    float rest;
    int race;
  };
  const Case cases[] = {{22.5f, 0, 0}, {22.6f, 45, 1}, {350, 0, 0},   {10, 0, 0},    {90, 90, 3},
                        {270, 270, 3}, {135, 135, 2},  {315, 315, 2}, {200, 180, 0}, {250, 270, 3}};
  for (const Case& c : cases) {
    ReleaseAt(c.u);
    EXPECT_NEAR(std::fmod(Wheel().transform().rotationZ(), 360.0f), c.rest, 1e-2) << c.u;
    EXPECT_EQ(chooser->raceIndex, c.race) << c.u;
  }
}

TEST_F(RaceFaceTest, AnAngleInAGapKeepsTheTone) {
  ReleaseAt(90);
  ASSERT_EQ(chooser->raceIndex, 3);
  Wheel().transform().SetLocalRotationZ(109);
  chooser->ChangeRace();
  EXPECT_EQ(chooser->raceIndex, 3);
  EXPECT_TRUE(Near(SlotColor(Sk(), "face"), game::tone::ForRace(3)->skin));
}

TEST_F(RaceFaceTest, FaceCardsAndTheNextControlWriteTheChoice) {
  TurnWheel(kWheelX, kWheelY, -22.5f, 22.5f);
  Settle();
  engine::GameObject* card = world().Find("face_3");
  ASSERT_NE(card, nullptr);
  TapObject(*card);
  EXPECT_EQ(chooser->faceIndex, 3);
  const skeleton::Attachment* face = Sk().FindSlot("face")->attachment;
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->atlas(), chooser->faces[3]);
  EXPECT_EQ(chooser->faces[3], eng->assets().LoadAtlas(game::face::AtlasPath(3)));
  // The marker sits on the pressed card.
  EXPECT_EQ(chooser->heart->transform().position().xy(), card->transform().position().xy());

  TapObject(*world().Find("Next"));
  EXPECT_EQ(prefs().GetInt(look::kRaceIndex), 2);
  EXPECT_EQ(prefs().GetInt(look::kFaceIndex), 3);
  EXPECT_TRUE(WaitForScene(game::scenes::kMakeup));
}

TEST_F(RaceFaceTest, TheNewToneIsFeltWhenTheWheelIsAtRestAndAFaceAtOnce) {
  auto* hop = chooser->gameObject().GetComponent<game::feel::HappyHop>();
  ASSERT_NE(hop, nullptr);
  TurnWheel(kWheelX, kWheelY, -22.5f, 22.5f);
  // This wheel chooses once at rest: the hop waits for the tone.
  EXPECT_FALSE(hop->playing());
  EXPECT_EQ(chooser->raceIndex, 0);
  bool felt = false;
  for (int i = 0; i < 40 && !felt; ++i) {
    Frames(1);
    felt = hop->playing();
    if (felt) {
      EXPECT_EQ(chooser->raceIndex, 2) << "felt before the tone changed";
    }
  }
  EXPECT_TRUE(felt);
  Frames(30);
  EXPECT_FALSE(hop->playing());
  // A face card: at once, with the sparkle, and the card pops.
  engine::GameObject* card = world().Find("face_3");
  ASSERT_NE(card, nullptr);
  TapObject(*card);
  EXPECT_EQ(chooser->faceIndex, 3);
  EXPECT_TRUE(hop->playing());
  EXPECT_TRUE(world().FindObjectOfType<game::feel::PickSparkle>()->playing());
  Frames(4);
  EXPECT_GT(card->transform().localScale().x, 1.05f);
  Frames(30);
  EXPECT_EQ(card->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(RaceFaceTest, LeavingWithoutAFaceStoresMinusOne) {
  TapObject(*world().Find("Next"));
  EXPECT_EQ(prefs().GetInt(look::kFaceIndex), -1);
  EXPECT_EQ(prefs().GetInt(look::kRaceIndex), 0);
}

TEST_F(RaceFaceTest, APointerAtTheWheelsCentreTurnsNothing) {
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  // The centre itself is covered by the wheel's heart, a part of the disc.
  Drag(kWheelX, kWheelY, kWheelX + 120, kWheelY, 12);
  Settle();
  EXPECT_GE(log.Count("pointer at its centre"), 1);
  float u = Wheel().transform().rotationZ();
  EXPECT_FALSE(std::isnan(u));
  EXPECT_NEAR(u, 0, 1e-3);
  EXPECT_EQ(chooser->raceIndex, 0);
}

TEST_F(RaceFaceTest, TheRestTurnsEndStepIsSkippedOnceTheSceneIsGone) {
  // Released mid-turn, then the scene goes before the wheel comes to rest.
  Wheel().transform().SetLocalRotationZ(40);
  chooser->OnPointUp();
  Frames(5);
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(60);
  EXPECT_EQ(world().activeSceneName(), game::scenes::kMain);

  // The chooser alone going first: the turn finishes, its end step does nothing.
  Enter(game::scenes::kRaceFace);
  auto* c = world().FindObjectOfType<game::PrincessFaceRace>();
  ASSERT_NE(c, nullptr);
  engine::Ref<engine::GameObject> wheel = c->wheel;
  wheel->transform().SetLocalRotationZ(40);
  c->OnPointUp();
  world().Destroy(&c->gameObject());
  Frames(60);
  ASSERT_TRUE(wheel);
  EXPECT_NEAR(wheel->transform().rotationZ(), 45, 1e-2);
}

}  // namespace

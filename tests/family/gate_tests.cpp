// The grown-ups' gate: its questions, its two steps played through the input path, what it
// keeps closed (the corner, the privacy page), and the input monkey never getting through.
#include <set>

#include "game/base/scene_names.hpp"
#include "game/scenes/scene_kit.hpp"
#include "tests/family/corner_fixture.hpp"
#include "tests/family/gate_monkey.hpp"

namespace {

using cornertest::CornerTest;
using game::ParentalGate;

TEST(GateQuestion, NumbersInWordsAndTwoDigitSums) {
  struct Case {
    int n;
    const char* word;
  } cases[] = {{0, "zero"},    {2, "two"}, {9, "nine"}, {13, "thirteen"},
               {20, "twenty"}, {21, "21"}, {-1, "-1"}};
  for (const Case& c : cases) EXPECT_EQ(game::NumberWord(c.n), c.word) << c.n;

  std::mt19937 gen(7);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 500; ++i) {
    const game::GateQuestion q = game::DrawGateQuestion(gen);
    SCOPED_TRACE(q.text());
    EXPECT_GE(q.a, 2);
    EXPECT_LE(q.a, 9);
    EXPECT_GE(q.b, 2);
    EXPECT_LE(q.b, 9);
    EXPECT_GE(q.answer(), 10);
    EXPECT_LE(q.answer(), 18);
    // Only words: a child who knows digits can't copy them onto the keys.
    EXPECT_EQ(q.text().find_first_of("0123456789"), std::string::npos);
    seen.insert({q.a, q.b});
  }
  // Every pair can come up (43 of them have a two-digit sum).
  EXPECT_EQ(seen.size(), 43u);
}

TEST_F(CornerTest, TheHoldMustBeUnbrokenAndLongEnough) {
  Enter(game::scenes::kMain);
  TapNamed("GrownUps");
  Frames(30);
  ASSERT_NE(Gate(), nullptr);
  HoldHand(ParentalGate::kHoldSeconds - 0.5f);
  EXPECT_EQ(Gate()->step(), ParentalGate::Step::Hold);
  EXPECT_EQ(Gate()->heldSeconds(), 0) << "letting go starts the count again";
  // Keys do nothing before the question.
  Gate()->Digit(1);
  EXPECT_TRUE(Gate()->typed().empty());
  HoldHand(ParentalGate::kHoldSeconds + 0.1f);
  EXPECT_EQ(Gate()->step(), ParentalGate::Step::Ask);
  EXPECT_NE(Gate()->questionText->text.find(" plus "), std::string::npos);
}

TEST_F(CornerTest, ThreeWrongAnswersCloseItAndTheRightOneOpensTheCorner) {
  Enter(game::scenes::kMain);
  TapNamed("GrownUps");
  Frames(30);
  HoldHand(ParentalGate::kHoldSeconds + 0.2f);
  std::set<std::string> asked;
  for (int wrong = 1; wrong <= ParentalGate::kTries; ++wrong) {
    ASSERT_NE(Gate(), nullptr) << wrong;
    asked.insert(Gate()->question().text());
    const int answer = Gate()->question().answer();
    Type(std::to_string(answer == 10 ? 11 : answer - 1));
    if (wrong < ParentalGate::kTries) {
      EXPECT_EQ(Gate()->wrongAnswers(), wrong);
      EXPECT_TRUE(Gate()->typed().empty());
      EXPECT_EQ(Gate()->step(), ParentalGate::Step::Ask);
    }
  }
  EXPECT_EQ(Gate(), nullptr);
  Frames(40);
  EXPECT_TRUE(GateGone());
  EXPECT_GE(asked.size(), 2u) << "each wrong answer brings a new question";
  Frames(60);
  EXPECT_EQ(world().activeSceneName(), game::scenes::kMain);

  // Open it again: a fresh gate with every try, and the right answer leads to the corner.
  TapNamed("GrownUps");
  Frames(30);
  ASSERT_NE(Gate(), nullptr);
  EXPECT_EQ(Gate()->wrongAnswers(), 0);
  PassGate();
  EXPECT_TRUE(GateGone());
  EXPECT_TRUE(WaitForScene(game::scenes::kCorner));
}

TEST_F(CornerTest, ThePrivacyPageOpensOnlyThroughTheGate) {
  Enter(game::scenes::kMain);
  TapNamed("Privacy");
  Frames(30);
  EXPECT_EQ(hostCalls.Count("showPrivacy 1"), 0);
  ASSERT_NE(Gate(), nullptr);
  // The close button: nothing opens.
  TapObject(*GatePart("bg/Close"));
  Frames(40);
  EXPECT_TRUE(GateGone());
  EXPECT_EQ(hostCalls.Count("showPrivacy 1"), 0);

  TapNamed("Privacy");
  Frames(30);
  PassGate();
  Frames(2);
  EXPECT_EQ(hostCalls.Count("showPrivacy 1"), 1);
  EXPECT_EQ(world().activeSceneName(), game::scenes::kMain);
}

// Random taps, drags, swipes, keys and wheel turns on an open gate, opened again whenever it
// closes, never get through: its longest press is far shorter than the hold. A small screen
// keeps the frames cheap; bench/gate runs the same for 100,000 events.
TEST_F(CornerTest, TheInputMonkeyNeverPassesIt) {
  screenWidth = 188;
  screenHeight = 334;
  Restart();
  {
    engine::World::BuildScope scope(world());
    game::BuildStartupObjects(world());
  }
  const gatemonkey::Result r = gatemonkey::Run(*eng, 5, 12000);
  SCOPED_TRACE(r.summary);
  EXPECT_EQ(r.passed, 0);
  EXPECT_EQ(r.askFrames, 0);
  EXPECT_GT(r.opened, 1) << "the monkey should close the gate now and then";
}

}  // namespace

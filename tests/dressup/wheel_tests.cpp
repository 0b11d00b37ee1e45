// The wheel arithmetic of the three choosers and the pressed-button parsing: the rounding
// to a rest angle, the bands and sector tables, a drag step with no direction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/face_others.hpp"
#include "game/dressup/hair_type_and_color.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/dressup/wheel_drag.hpp"

namespace {

using game::wheel::RestAngle;

// RestAngle gives the multiple of step nearest to u, and an angle exactly between two goes to the
// lower one. 22.5 with step 45 rests at 0 and 67.5 at 45, so the tie doesn't go to the even
// sector. The last sector ends at 360 and isn't wrapped to 0, as 350 shows for both step sizes.
TEST(WheelRest, RoundsToTheNearestSectorWithHalfWayStaying) {
  struct Case {
    float u;
    int step;
    float rest;
  };
  const Case cases[] = {
      {0, 45, 0},      {22.5f, 45, 0}, {22.6f, 45, 45},   {44.9f, 45, 45}, {67.5f, 45, 45},
      {67.6f, 45, 90}, {350, 45, 360}, {359.9f, 45, 360}, {20, 40, 0},     {20.5f, 40, 40},
      {60, 40, 40},    {350, 40, 360}, {339.9f, 40, 320}, {200, 40, 200},
  };
  // The exact comparison works because rest angles are small whole numbers, which a float holds
  // without rounding.
  for (const Case& c : cases) EXPECT_EQ(RestAngle(c.u, c.step), c.rest) << c.u << " / " << c.step;
}

// RaceForAngle is given the angle unrounded. Both edges of a band belong to it, and the degree
// between two bands belongs to neither: 20 is race 0, 21 gives -1 and 22 is race 1.
TEST(WheelRest, RaceBandsFollowTheToneOrderNotTheAngleOrder) {
  struct Case {
    float u;
    int race;
  };
  const Case cases[] = {
      // Rest angles: 90 and 270 are tone 3, 135 and 315 tone 2.
      {0, 0},
      {45, 1},
      {90, 3},
      {135, 2},
      {180, 0},
      {225, 1},
      {270, 3},
      {315, 2},
      // Closed band edges.
      {20, 0},
      {337, 0},
      {359.9f, 0},
      {155, 0},
      {198, 0},
      {22, 1},
      {64, 1},
      {201, 1},
      {244, 1},
      {110, 2},
      {153, 2},
      {291, 2},
      {335, 2},
      {66, 3},
      {108, 3},
      {246, 3},
      {289, 3},
      // Gaps select nothing.
      {21, -1},
      {65, -1},
      {109, -1},
      {154, -1},
      {199, -1},
      {245, -1},
      {290, -1},
      {336, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(game::PrincessFaceRace::RaceForAngle(c.u), c.race) << c.u;
}

TEST(WheelRest, MakeUpCategoriesAndHairColoursBySector) {
  // Entry i is the category at i * 45 degrees. The last entry repeats the first because a wheel
  // can rest at 360. Category 4 isn't reachable by any sector, while 0 and 2 have more than one.
  const int categories[] = {0, 1, 2, 3, 0, 5, 2, 6, 0};
  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(game::FaceOthers::CategoryForRestAngle(i * 45), categories[i]) << i * 45;
  // Nine colours of 40 degrees each, with "BL" listed again for 360.
  const char* colours[] = {"BL", "B", "G", "O", "P", "R", "V", "Y", "BR", "BL"};
  for (int i = 0; i <= 9; ++i)
    EXPECT_STREQ(game::HairTypeAndColor::ColourForAngle(static_cast<float>(i * 40)), colours[i])
        << i * 40;
  // Angles between rest positions follow the same rounding as RestAngle: 20 is half way and stays
  // at 0, 20.5 goes on to 40, and 359.5 reaches 360.
  EXPECT_STREQ(game::HairTypeAndColor::ColourForAngle(20), "BL");
  EXPECT_STREQ(game::HairTypeAndColor::ColourForAngle(20.5f), "B");
  EXPECT_STREQ(game::HairTypeAndColor::ColourForAngle(359.5f), "BL");
}

TEST(WheelDrag, TurnsBySignedAngleAndSkipsAStepWithoutDirection) {
  engine::World world;
  engine::GameObject* wheel = world.CreateObject("Wheel");
  // The pointer positions below are read relative to this centre: (150, 100) lies at 0 degrees and
  // (100, 150) at 90.
  wheel->transform().SetLocalPosition({100, 100, 0});
  // A quarter turn anticlockwise, then back.
  EXPECT_TRUE(game::wheel::Turn(*wheel, {150, 100, 0}, {100, 150, 0}));
  EXPECT_NEAR(wheel->transform().rotationZ(), 90, 1e-3);
  EXPECT_TRUE(game::wheel::Turn(*wheel, {100, 150, 0}, {150, 100, 0}));
  EXPECT_NEAR(wheel->transform().rotationZ(), 0, 1e-3);
  // Straight through the far side: half a turn, never NaN.
  EXPECT_TRUE(game::wheel::Turn(*wheel, {150, 100, 0}, {50, 100, 0}));
  EXPECT_NEAR(wheel->transform().rotationZ(), 180, 1e-3);
  // A pointer exactly at the centre has no angle: logged, nothing turns.
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  // The centre is tried as the start of the step and then as its end, since either leaves one
  // direction undefined.
  EXPECT_FALSE(game::wheel::Turn(*wheel, {100, 100, 0}, {150, 120, 0}));
  EXPECT_FALSE(game::wheel::Turn(*wheel, {150, 120, 0}, {100, 100, 0}));
  engine::SetLogToStderr(true);
  EXPECT_EQ(log.Count("pointer at its centre"), 2);
  EXPECT_FALSE(std::isnan(wheel->transform().rotationZ()));
  EXPECT_NEAR(wheel->transform().rotationZ(), 180, 1e-3);
}

TEST(PressedOption, TheNumberAfterTheUnderscore) {
  EXPECT_EQ(game::press::OptionText("lip_5"), "5");
  EXPECT_EQ(game::press::OptionText("hairBtn_12"), "12");
  // The text stops at a second underscore. An underscore with nothing after it gives an empty
  // text, which differs from the no-value result of a name without one.
  EXPECT_EQ(game::press::OptionText("x_1_2"), "1");
  EXPECT_EQ(game::press::OptionText("box_"), "");
  EXPECT_FALSE(game::press::OptionText("box"));
  EXPECT_EQ(game::press::Family("hairBtn_3"), "hairBtn");
  EXPECT_EQ(game::press::Family("plain"), "plain");
  struct Case {
    const char* text;
    int number;  // -1: refused
  };
  // Only digits are accepted: no sign, space, suffix or exponent. Leading zeros are fine, so "007"
  // is 7, and a number too large for an int is refused rather than wrapped.
  const Case cases[] = {{"0", 0},   {"5", 5},   {"35", 35}, {"007", 7},  {"", -1},
                        {"-1", -1}, {"5a", -1}, {" 5", -1}, {"1e3", -1}, {"99999999999", -1}};
  for (const Case& c : cases) {
    auto n = game::press::ParseNumber(c.text);
    if (c.number < 0) {
      EXPECT_FALSE(n) << c.text;
    } else {
      EXPECT_EQ(n, c.number) << c.text;
    }
  }
}

}  // namespace

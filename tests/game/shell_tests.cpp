/*
 * Checks pure calculations of the start-up code, which need neither an engine nor assets: canvas
 * width, colour splitting and the test for long screens.
 */
#include <gtest/gtest.h>

#include "game/shell/init.hpp"
#include "game/shell/loading.hpp"

using game::Init;
using game::LoadingControl;

TEST(InitTest, CanvasWidthKeepsTheHeightAndSurvivesAZeroHeight) {
  // 1336 * 1080 / 1920 = 751.5; a height of zero falls back to 752 instead of dividing.
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(1080, 1920), 751.5f);
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(752, 1336), 752.0f);
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(1080, 0), 752.0f);
}

TEST(InitTest, HexToColorSplitsChannelsWithinZeroToOne) {
  struct Case {
    int hex;
    engine::Color want;
  };
  // Red is the top byte: 0x513228 splits into 81, 50 and 40. Alpha is 1 throughout.
  const Case cases[] = {
      {0xFFFFFF, {1, 1, 1, 1}},
      {0x00FFFF, {0, 1, 1, 1}},
      {0x513228, {81 / 255.0f, 50 / 255.0f, 40 / 255.0f, 1}},
      {0x000000, {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    engine::Color got = Init::HexToColor(c.hex);
    EXPECT_FLOAT_EQ(got.r, c.want.r) << std::hex << c.hex;
    EXPECT_FLOAT_EQ(got.g, c.want.g) << std::hex << c.hex;
    EXPECT_FLOAT_EQ(got.b, c.want.b) << std::hex << c.hex;
    EXPECT_FLOAT_EQ(got.a, 1.0f);
  }
}

TEST(InitTest, LongScreenTestNeedsTheWideProportions) {
  struct Case {
    int w, h;
    bool want;
  };
  // 2436 / 1125 is about 2.17 and passes, 1920 / 1080 is about 1.78 and doesn't. Portrait sizes
  // fail because width comes first.
  const Case cases[] = {{2436, 1125, true}, {2688, 1242, true}, {1125, 2436, false},
                        {1242, 2688, false}, {1920, 1080, false}};
  for (const auto& c : cases) EXPECT_EQ(LoadingControl::IsIphoneX(c.w, c.h), c.want) << c.w << "x" << c.h;
}

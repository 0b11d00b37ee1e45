/*
 * Checks the canvas and colour arithmetic, the long-screen test, the random input generator and
 * the command-line parser. Four of the five tests pass plain values to functions and compare the
 * results. The generator test instead steps a headless engine over a temporary folder and counts
 * the events that reach an input filter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.hpp"
#include "game/shell/launch_options.hpp"
#include "game/shell/monkey.hpp"

#include "game/base/init.hpp"
#include "game/shell/loading.hpp"
#include "tests/support/headless_engine.hpp"

using game::Init;
using game::LoadingControl;

TEST(InitTest, CanvasWidthKeepsTheHeightAndSurvivesAZeroHeight) {
  // The height is held at 1336: 1080 * 1336 / 1920 = 751.5. With no height to divide by, the
  // result falls back to 752.
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(1080, 1920), 751.5f);
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(752, 1336), 752.0f);
  EXPECT_FLOAT_EQ(Init::GetCanvasWidth(1080, 0), 752.0f);
}

TEST(InitTest, HexToColorSplitsChannelsWithinZeroToOne) {
  struct Case {
    int hex;
    engine::Color want;
  };
  // Red is the top byte: 0x513228 splits into 0x51 = 81, 0x32 = 50 and 0x28 = 40, each divided by
  // 255.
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
  // 2436 / 1125 is about 2.17 and 1920 / 1080 about 1.78. Swapping width and height turns a match
  // into a miss, so the argument order matters.
  const Case cases[] = {{2436, 1125, true},
                        {2688, 1242, true},
                        {1125, 2436, false},
                        {1242, 2688, false},
                        {1920, 1080, false}};
  for (const auto& c : cases)
    EXPECT_EQ(LoadingControl::IsIphoneX(c.w, c.h), c.want) << c.w << "x" << c.h;
}

namespace {

TEST(MonkeyTest, SendsExactlyTheEventsAskedForWithEveryDownLetGo) {
  const auto dir = std::filesystem::temp_directory_path() / "shell-monkey-test";
  std::filesystem::remove_all(dir);
  engine::Engine eng(test::HeadlessOptions({.dataDir = dir}));
  ASSERT_TRUE(eng.ok());
  using K = engine::InputEvent::Kind;
  // With a budget of 1, equal downs and ups mean the single event can be neither, since a press
  // would have no event left for its release.
  for (long asked : {1L, 2L, 3L, 7L, 400L}) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::to_string(asked) + " events, seed " + std::to_string(seed));
      long seen = 0, downs = 0, ups = 0;
      engine::CallbackHandle filter = eng.SetInputFilter([&](const engine::InputEvent& e) {
        ++seen;
        downs += e.kind == K::PointerDown;
        ups += e.kind == K::PointerUp;
        return true;  // the events go no further: nothing else in this test reads them
      });
      game::Monkey monkey(seed, asked);
      // The cap of 10000 frames keeps a monkey that never finishes from hanging the test.
      for (int frame = 0; frame < 10000 && monkey.Feed(eng); ++frame) {
        eng.Frame();
        monkey.FrameDone(eng);
      }
      // One more frame lets anything still queued by the last Feed reach the filter before the
      // counts are compared.
      eng.Frame();
      EXPECT_EQ(seen, asked);
      EXPECT_EQ(monkey.sent(), asked);
      EXPECT_EQ(downs, ups);
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(LaunchOptionsTest, BadValuesAreRefusedWithAMessageThatHelps) {
  struct Case {
    std::vector<std::string> args;
    const char* says;  // null: accepted
  };
  const Case cases[] = {
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--data-dir", "/tmp/x"}, nullptr},
      {{"--size", "10x10"}, "each from 64 to 8192 pixels"},
      {{"--size", "9000x100"}, "each from 64 to 8192 pixels"},
      {{"--size", "752x1336"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " '" + c.args[1] + "'");
    game::LaunchOptions o;
    std::string err;
    EXPECT_EQ(game::ParseLaunchOptions(c.args, o, err), c.says == nullptr);
    if (c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
  }
}

}  // namespace

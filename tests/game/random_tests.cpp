/*
 * Checks that seeded draws stay inside their half-open range, that reseeding replays a sequence,
 * and that the seed option is parsed strictly. The generator is global state, so both drawing
 * tests seed it first.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/base/random.hpp"
#include "game/shell/launch_options.hpp"

TEST(RandomTest, RangeStaysInsideAndNeverOverflows) {
  game::rng::Seed(7);
  struct Case {
    int a, b;
  };
  // {INT_MIN, INT_MAX} is 4294967295 wide, more than an int holds, so a plain b - a would
  // overflow. {0, 1} leaves 0 as the one legal result.
  const Case cases[] = {{0, 1}, {0, 10}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
  for (const auto& c : cases)
    for (int i = 0; i < 200; ++i) {
      int v = game::rng::Range(c.a, c.b);
      EXPECT_GE(v, c.a);
      EXPECT_LT(v, c.b);
    }
  // An empty or reversed range gives back its first bound.
  EXPECT_EQ(game::rng::Range(5, 5), 5);
  EXPECT_EQ(game::rng::Range(9, 2), 9);
  EXPECT_EQ(game::rng::RangeF(3, 1), 3);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameChoices) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(game::rng::Range(0, 1000));
    return v;
  };
  game::rng::Seed(42);
  auto first = draw();
  game::rng::Seed(42);
  EXPECT_EQ(draw(), first);
}

TEST(RandomTest, SeedOptionTakesOnlyAWholeUnsignedNumber) {
  struct Case {
    const char* value;
    bool ok;
    long seed;
  };
  // 4294967295 is the 32-bit maximum; one more is refused, not wrapped to 0.
  const Case cases[] = {{"0", true, 0},           {"4294967295", true, 4294967295L},
                        {"4294967296", false, 0}, {"-1", false, 0},
                        {"3abc", false, 0},       {"", false, 0}};
  for (const auto& c : cases) {
    game::LaunchOptions o;
    std::string err;
    bool ok = game::ParseLaunchOptions({"--seed", c.value}, o, err);
    EXPECT_EQ(ok, c.ok) << c.value;
    if (c.ok) {
      EXPECT_EQ(o.seed, c.seed);
    }
  }
}

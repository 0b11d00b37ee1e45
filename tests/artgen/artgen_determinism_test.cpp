// Two runs of the generator give byte-identical files (the build relies on it: assets are
// never committed and must not change between machines or runs).
#include "../support/artgen_runs.hpp"

namespace {

using namespace artgentest;

TEST(Determinism, TwoRunsOfThePrincessFamiliesGiveTheSameBytes) {
  TempDir dir("artgen_test");
  const auto files = RunTwiceAndCompare(ARTGEN_EXE, "Princess,Face,Makeup,Hair", dir.path());
  EXPECT_GT(files.size(), 400u);
}

TEST(Determinism, BadArgumentsAreRefused) {
  EXPECT_EQ(RunArtgen({ARTGEN_EXE}), 2);
  EXPECT_EQ(RunArtgen({ARTGEN_EXE, "--out"}), 2);
  EXPECT_EQ(RunArtgen({ARTGEN_EXE, "--out", "x", "--bogus", "y"}), 2);
}

}  // namespace

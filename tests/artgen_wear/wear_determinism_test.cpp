// Two runs of the outfit families give byte-identical files, whatever the number of workers:
// the assets are generated at build time and must not change between runs or machines.
#include "../support/artgen_runs.hpp"

namespace {

using namespace artgentest;

TEST(WearDeterminism, TwoRunsGiveTheSameBytes) {
  TempDir dir("artgen_wear");
  // The shoes are skins of the body skeleton, which the Princess family writes.
  const auto files =
      RunTwiceAndCompare(ARTGEN_EXE, "Dress,Shoes,Wings,Bag,Pose,Princess", dir.path());
  // 40 + 30 + 25 + 25 + 25 + 10 cards, five skeletons, four atlases and the princess's own.
  EXPECT_GT(files.size(), 170u);
}

}  // namespace

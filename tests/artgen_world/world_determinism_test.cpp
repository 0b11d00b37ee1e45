// Two runs of the world families give byte-identical files, whatever the number of workers.
#include "../support/artgen_runs.hpp"

namespace {

using namespace artgentest;

TEST(WorldDeterminism, TwoRunsGiveTheSameBytes) {
  TempDir dir("artgen_world");
  const auto files = RunTwiceAndCompare(ARTGEN_EXE, "Background,Photo,Jewel,Pony", dir.path());
  // 31 backgrounds, 8 photo files, 71 jewellery images, 23 pony files and 138 option images.
  EXPECT_GT(files.size(), 250u);
  // The same set the build makes: nothing of these families goes missing in a partial run.
  for (const char* must : {"NewImage/BgChoose/bg30.png", "UI/Photo/frame.sprite.json",
                           "Sprites/Diamond/Diamon/gem35.png", "Sprites/PonyRes/boot/boot23.png",
                           "Sprites/PonyRes/Spine/wing_up_SkeletonData.json"}) {
    EXPECT_EQ(files.count(must), 1u) << must;
  }
}

}  // namespace

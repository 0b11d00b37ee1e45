#include <gtest/gtest.h>

#include "skeleton/atlas.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LoadDataAtlas;

TEST(SkeletonAtlas, ReadsPagesAndRegionsWithDefaults) {
  auto atlas = LoadDataAtlas("dressup_atlas.json");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->pages().size(), 2u);
  EXPECT_EQ(atlas->pages()[1].file, "dressup_1.png");
  EXPECT_EQ(atlas->pages()[0].rendererObject, nullptr);

  const AtlasRegion* front = atlas->FindRegion("front");
  ASSERT_TRUE(front);
  EXPECT_EQ(front->page, 1);
  EXPECT_EQ(front->pageWidth, 128);
  EXPECT_EQ(&atlas->regions()[static_cast<size_t>(front->index)], front);

  // A rotated region without trimming: the original is the upright stored image.
  const AtlasRegion* lip = atlas->FindRegion("lip_m");
  ASSERT_TRUE(lip);
  EXPECT_TRUE(lip->rotated);
  EXPECT_EQ(lip->UprightWidth(), 50);
  EXPECT_EQ(lip->UprightHeight(), 20);
  EXPECT_EQ(lip->originalWidth, 50);
  EXPECT_EQ(lip->originalHeight, 20);

  EXPECT_EQ(atlas->FindRegion("nope"), nullptr);
  EXPECT_EQ(atlas->FindRegion(""), nullptr);
}

TEST(SkeletonAtlas, RendererObjectIsTheOwnersToFill) {
  auto atlas = LoadDataAtlas("dressup_atlas.json");
  ASSERT_TRUE(atlas);
  int texture = 0;
  atlas->pages()[0].rendererObject = &texture;
  EXPECT_EQ(atlas->pages()[0].rendererObject, &texture);
}

TEST(SkeletonAtlas, StoredUVOfUprightAndRotatedRegions) {
  auto atlas = LoadDataAtlas("dressup_atlas.json");
  ASSERT_TRUE(atlas);
  float u, v;
  const AtlasRegion& back = *atlas->FindRegion("back");  // 64 x 64 at (0, 0) of 512 x 256
  back.StoredUV(1, 1, u, v);
  EXPECT_FLOAT_EQ(u, 64.0f / 512);
  EXPECT_FLOAT_EQ(v, 64.0f / 256);

  // lip_m: stored 20 x 50 at (328, 0), the upright image turned clockwise.
  const AtlasRegion& lip = *atlas->FindRegion("lip_m");
  struct Case {
    float s, t;    // upright image point
    float px, py;  // expected page pixel
  } cases[] = {
      {0, 0, 348, 0},   // upright top-left is the stored top-right
      {1, 0, 348, 50},  // upright top-right is the stored bottom-right
      {0, 1, 328, 0},   // upright bottom-left is the stored top-left
      {1, 1, 328, 50}, {0.5f, 0.5f, 338, 25},
  };
  for (const Case& c : cases) {
    lip.StoredUV(c.s, c.t, u, v);
    EXPECT_FLOAT_EQ(u, c.px / 512) << c.s << "," << c.t;
    EXPECT_FLOAT_EQ(v, c.py / 256) << c.s << "," << c.t;
  }
}

TEST(SkeletonAtlas, OriginalUVAccountsForTrimming) {
  auto atlas = LoadDataAtlas("face_atlas.json");
  ASSERT_TRUE(atlas);
  const AtlasRegion& face = *atlas->FindRegion("face");
  // Original 100 x 120; the stored upright part is 90 x 110, 4 from the left, 6 from the
  // bottom, hence 4 from the top.
  float u0, v0, u1, v1;
  face.OriginalUV(4.0f / 100, 1 - 6.0f / 120, u0, v0);
  face.StoredUV(0, 1, u1, v1);
  EXPECT_FLOAT_EQ(u0, u1);
  EXPECT_FLOAT_EQ(v0, v1);
  face.OriginalUV(94.0f / 100, 4.0f / 120, u0, v0);
  face.StoredUV(1, 0, u1, v1);
  EXPECT_NEAR(u0, u1, 1e-6);
  EXPECT_NEAR(v0, v1, 1e-6);
}

}  // namespace
}  // namespace skeleton

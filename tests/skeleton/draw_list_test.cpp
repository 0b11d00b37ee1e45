// Triangle output: positions, texture coordinates, colours, batches.
#include "skeleton/draw_list.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

class SkeletonDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data);
    skeleton.UpdateWorldTransform();
  }
  // The vertices a slot produced, found by drawing with only that slot visible.
  std::vector<Vertex> VerticesOf(std::string_view slotName) {
    std::vector<const Attachment*> saved;
    for (Slot& s : skeleton.slots()) {
      saved.push_back(s.attachment);
      if (s.data().name != slotName) s.attachment = nullptr;
    }
    DrawList list;
    AppendSkeleton(skeleton, list);
    size_t i = 0;
    for (Slot& s : skeleton.slots()) s.attachment = saved[i++];
    return list.vertices;
  }
  std::shared_ptr<Atlas> atlas = testing::LoadDataAtlas("dressup_atlas.json");
  std::shared_ptr<const SkeletonData> data =
      LoadSkeletonData(testing::ReadData("dressup.json"), atlas, 1, "dressup.json");
  Skeleton skeleton{data};
};

TEST_F(SkeletonDrawListTest, BatchesFollowDrawOrderPageAndBlend) {
  int texture0 = 0, texture1 = 0;
  atlas->pages()[0].rendererObject = &texture0;
  atlas->pages()[1].rendererObject = &texture1;
  DrawList list;
  AppendSkeleton(skeleton, list);
  // back, dress, shoe, face, lip (page 0) | glow (page 0, additive) | front (page 1).
  ASSERT_EQ(list.batches.size(), 3u);
  const Batch& first = list.batches[0];
  EXPECT_EQ(first.rendererObject, &texture0);
  EXPECT_EQ(first.blend, BlendMode::kNormal);
  EXPECT_EQ(first.firstVertex, 0);
  EXPECT_EQ(first.vertexCount, 20);
  EXPECT_EQ(first.indexCount, 30);
  EXPECT_EQ(list.batches[1].blend, BlendMode::kAdditive);
  EXPECT_EQ(list.batches[1].vertexCount, 3);
  EXPECT_EQ(list.batches[1].firstVertex, 20);
  EXPECT_EQ(list.batches[1].firstIndex, 30);
  EXPECT_EQ(list.batches[2].rendererObject, &texture1);
  EXPECT_EQ(list.batches[2].vertexCount, 4);
  EXPECT_EQ(list.vertices.size(), 27u);
  EXPECT_EQ(list.indices.size(), 39u);
  // Indices are relative to their batch and stay inside it.
  for (const Batch& b : list.batches) {
    for (int i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
      EXPECT_GE(list.indices[static_cast<size_t>(i)], 0);
      EXPECT_LT(list.indices[static_cast<size_t>(i)], b.vertexCount);
    }
  }
  // Two skeletons on the same pages share batches when appended one after the other.
  Skeleton second(data);
  second.UpdateWorldTransform();
  for (Slot& s : second.slots()) {
    if (s.data().blend != BlendMode::kNormal || s.data().name == "front") s.attachment = nullptr;
  }
  AppendSkeleton(second, list);
  EXPECT_EQ(list.batches.size(), 4u);  // page 1 then page 0 again
}

TEST_F(SkeletonDrawListTest, RegionQuadInWorldSpaceWithPageUVs) {
  std::vector<Vertex> v = VerticesOf("back");  // 64 x 64 centred on body at (0, 300)
  ASSERT_EQ(v.size(), 4u);
  const float expected[4][4] = {
      {-32, 268, 0, 0.25f}, {-32, 332, 0, 0}, {32, 332, 0.125f, 0}, {32, 268, 0.125f, 0.25f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[i].x, expected[i][0], 1e-4) << i;
    EXPECT_NEAR(v[i].y, expected[i][1], 1e-4) << i;
    EXPECT_FLOAT_EQ(v[i].u, expected[i][2]) << i;
    EXPECT_FLOAT_EQ(v[i].v, expected[i][3]) << i;
  }
}

TEST_F(SkeletonDrawListTest, ColourIsSkeletonTimesSlotTimesAttachment) {
  // front: slot FFFFFF80, attachment FF000080.
  std::vector<Vertex> v = VerticesOf("front");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 0);
  EXPECT_EQ(v[0].b, 0);
  EXPECT_EQ(v[0].a, 64);  // 128/255 * 128/255 * 255
  skeleton.color = Color{1, 1, 0.5f, 0.5f};
  skeleton.FindSlot("front")->color = Color{0.5f, 1, 1, 1};
  v = VerticesOf("front");
  EXPECT_EQ(v[0].r, 128);
  EXPECT_EQ(v[0].a, 64);
  // Fully transparent attachments produce nothing.
  skeleton.FindSlot("front")->color.a = 0;
  EXPECT_TRUE(VerticesOf("front").empty());
}

TEST_F(SkeletonDrawListTest, UnweightedMeshOnARotatedRegion) {
  // lip0 on head (world (0, 550), x axis up); region lip_m stored turned at (328, 0).
  std::vector<Vertex> v = VerticesOf("xoa_lip_up");
  ASSERT_EQ(v.size(), 4u);
  const float expected[4][4] = {{10, 525, 328.f / 512, 0},
                                {-10, 525, 348.f / 512, 0},
                                {-10, 575, 348.f / 512, 50.f / 256},
                                {10, 575, 328.f / 512, 50.f / 256}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[i].x, expected[i][0], 1e-4) << i;
    EXPECT_NEAR(v[i].y, expected[i][1], 1e-4) << i;
    EXPECT_FLOAT_EQ(v[i].u, expected[i][2]) << i;
    EXPECT_FLOAT_EQ(v[i].v, expected[i][3]) << i;
  }
  // Slot tint FDC8BE.
  EXPECT_EQ(v[0].r, 0xFD);
  EXPECT_EQ(v[0].g, 0xC8);
  EXPECT_EQ(v[0].b, 0xBE);
}

TEST_F(SkeletonDrawListTest, WeightedMeshFollowsItsBones) {
  std::vector<Vertex> v = VerticesOf("glow");
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0].x, -20, 1e-4);  // body only
  EXPECT_NEAR(v[0].y, 300, 1e-4);
  EXPECT_NEAR(v[1].x, 0, 1e-4);  // half body (0, 320), half head (0, 560)
  EXPECT_NEAR(v[1].y, 440, 1e-4);
  EXPECT_NEAR(v[2].x, 20, 1e-4);  // head only, its x axis points up
  EXPECT_NEAR(v[2].y, 550, 1e-4);

  skeleton.FindBone("head")->rotation = 0;
  skeleton.UpdateWorldTransform();
  v = VerticesOf("glow");
  EXPECT_NEAR(v[1].x, 5, 1e-4);  // half (0, 320) + half (10, 550)
  EXPECT_NEAR(v[1].y, 435, 1e-4);
  EXPECT_NEAR(v[2].x, 0, 1e-4);
  EXPECT_NEAR(v[2].y, 530, 1e-4);
}

TEST_F(SkeletonDrawListTest, SteadyFramesReuseTheBuffers) {
  DrawList list;
  AppendSkeleton(skeleton, list);
  const Vertex* vertices = list.vertices.data();
  const int* indices = list.indices.data();
  for (int frame = 0; frame < 3; ++frame) {
    list.Clear();
    AppendSkeleton(skeleton, list);
  }
  EXPECT_EQ(list.vertices.data(), vertices);
  EXPECT_EQ(list.indices.data(), indices);
}

// The region "back" (64 x 64 pixels stored at (0, 0) of a 512 x 256 page) changed by the
// test; its attachment is 64 x 64 units centred on the body bone at (0, 300). Only its slot
// is drawn.
class SkeletonShapedRegionTest : public ::testing::Test {
 protected:
  using Json = nlohmann::json;
  std::vector<Vertex> Draw(const Json& region, const char* blend = "normal") {
    Json atlasJson = Json::parse(testing::ReadData("dressup_atlas.json"));
    for (const auto& [key, value] : region.items()) atlasJson["regions"][0][key] = value;
    Json skeletonJson = Json::parse(testing::ReadData("dressup.json"));
    for (Json& slot : skeletonJson["slots"]) {
      if (slot["name"] == "back") slot["blend"] = blend;
    }
    auto atlas = LoadAtlas(atlasJson.dump(), "shaped");
    auto data = LoadSkeletonData(skeletonJson.dump(), atlas, 1, "shaped");
    if (!atlas || !data) {
      ADD_FAILURE() << "fixture refused";
      return {};
    }
    Skeleton s(data);
    s.UpdateWorldTransform();
    for (Slot& slot : s.slots()) {
      if (slot.data().name != "back") slot.attachment = nullptr;
    }
    if (alpha) s.color.a = *alpha;
    DrawList list;
    AppendSkeleton(s, list, splitOpaque);
    indices = list.indices;
    batches = list.batches;
    return list.vertices;
  }
  std::vector<int> indices;
  std::vector<Batch> batches;
  bool splitOpaque = false;
  std::optional<float> alpha;
};

struct Expected {
  float x, y, u, v;
};

void ExpectVertices(const std::vector<Vertex>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << i;
    EXPECT_FLOAT_EQ(got[i].u, want[i].u) << i;
    EXPECT_FLOAT_EQ(got[i].v, want[i].v) << i;
  }
}

TEST_F(SkeletonShapedRegionTest, OnlyTheShapeIsDrawnWhereTheWholePictureWas) {
  // The left half, as two triangles; pixel (0, 0) is the picture's top-left.
  std::vector<Vertex> v = Draw(
      {{"shape", {{"vertices", {0, 0, 32, 0, 32, 64, 0, 64}}, {"triangles", {0, 1, 2, 0, 2, 3}}}}});
  ExpectVertices(v, {{-32, 332, 0, 0},
                     {0, 332, 32.0f / 512, 0},
                     {0, 268, 32.0f / 512, 0.25f},
                     {-32, 268, 0, 0.25f}});
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST_F(SkeletonShapedRegionTest, TrimmedShapeLandsWhereTheUntrimmedImageHadIt) {
  // A 128 x 128 picture shown 64 units wide (half a unit per pixel) of which the 64 x 64
  // middle part starting 32 pixels from the left and 48 from the top was kept.
  std::vector<Vertex> v =
      Draw({{"offsetX", 32},
            {"offsetY", 16},
            {"originalWidth", 128},
            {"originalHeight", 128},
            {"shape", {{"vertices", {0, 0, 64, 0, 64, 64}}, {"triangles", {0, 1, 2}}}}});
  // Left edge -32 + 32 / 2, top 300 + 32 - 48 / 2.
  ExpectVertices(v, {{-16, 308, 0, 0}, {16, 308, 0.125f, 0}, {16, 276, 0.125f, 0.25f}});
}

TEST_F(SkeletonShapedRegionTest, EmptyShapeDrawsNothingAndMultiplyDrawsTheWholeRectangle) {
  EXPECT_TRUE(
      Draw({{"shape", {{"vertices", Json::array()}, {"triangles", Json::array()}}}}).empty());
  // Multiplying by transparent pixels still changes what is under them.
  const Json half = {{"shape", {{"vertices", {0, 0, 32, 0, 32, 64}}, {"triangles", {0, 1, 2}}}}};
  ExpectVertices(
      Draw(half, "multiply"),
      {{-32, 268, 0, 0.25f}, {-32, 332, 0, 0}, {32, 332, 0.125f, 0}, {32, 268, 0.125f, 0.25f}});
  EXPECT_EQ(Draw(half, "additive").size(), 3u);
}

TEST_F(SkeletonShapedRegionTest, AnOpaqueMiddleIsABatchOfItsOwnOnlyWhereNothingShowsThrough) {
  // The whole picture as its shape; the middle 32 x 32 opaque, the rest one triangle.
  const Json region = {
      {"shape", {{"vertices", {0, 0, 64, 0, 64, 64, 0, 64}}, {"triangles", {0, 1, 2, 0, 2, 3}}}},
      {"opaque",
       {{"x", 16},
        {"y", 8},
        {"width", 32},
        {"height", 32},
        {"vertices", {0, 0, 64, 0, 0, 64}},
        {"triangles", {0, 1, 2}}}}};
  struct Case {
    const char* what;
    bool split;
    const char* blend;
    float alpha;
    bool parts;
  } cases[] = {
      {"split at full alpha", true, "normal", 1, true},
      {"not asked to split", false, "normal", 1, false},
      {"half transparent", true, "normal", 0.5f, false},
      {"additive", true, "additive", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    splitOpaque = c.split;
    alpha = c.alpha;
    std::vector<Vertex> v = Draw(region, c.blend);
    if (!c.parts) {
      ASSERT_EQ(batches.size(), 1u);
      EXPECT_FALSE(batches[0].opaque);
      EXPECT_EQ(v.size(), 4u) << "the whole shape, as without a middle";
      continue;
    }
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_FALSE(batches[0].opaque);
    EXPECT_EQ(batches[0].indexCount, 3) << "the rest, blended";
    EXPECT_TRUE(batches[1].opaque);
    EXPECT_EQ(batches[1].firstVertex, 3);
    EXPECT_EQ(batches[1].indexCount, 6);
    // The rest's triangle, then the middle's corners from its bottom-left, in the same
    // place and texels as the whole picture has them.
    ExpectVertices(v, {{-32, 332, 0, 0},
                       {32, 332, 0.125f, 0},
                       {-32, 268, 0, 0.25f},
                       {-16, 292, 16.0f / 512, 40.0f / 256},
                       {-16, 324, 16.0f / 512, 8.0f / 256},
                       {16, 324, 48.0f / 512, 8.0f / 256},
                       {16, 292, 48.0f / 512, 40.0f / 256}});
    for (const Vertex& x : v) EXPECT_EQ(x.a, 255);
  }
}

}  // namespace
}  // namespace skeleton

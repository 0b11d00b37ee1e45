// The loading and door animations, read back through the skeleton runtime: files load, the
// door ends shut over the whole canvas of a phone or a tablet, the loading cycle loops without
// a jump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "artgen_ui_run.hpp"
#include "skeleton/animation.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/draw_list.hpp"
#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace artgen_ui_test {
namespace {

struct Loaded {
  std::shared_ptr<const skeleton::SkeletonData> data;
  const skeleton::Animation* anim = nullptr;
};

Loaded Load(const std::string& skel, const std::string& animation) {
  Loaded out;
  const std::string text = ReadFile(First() / (skel + ".json"));
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << skel;
  if (doc.is_discarded()) return out;
  const std::string atlasPath = doc.value("atlas", "");
  const std::string atlasText = ReadFile(First() / (atlasPath + ".json"));
  std::shared_ptr<const skeleton::Atlas> atlas = skeleton::LoadAtlas(atlasText, atlasPath);
  EXPECT_NE(atlas, nullptr) << atlasPath;
  if (!atlas) return out;
  // Each page is a PNG of the stated size beside the atlas file.
  const auto dir = (First() / atlasPath).parent_path();
  for (const skeleton::AtlasPage& page : atlas->pages()) {
    Image img;
    EXPECT_TRUE(LoadPng(dir / page.file, img)) << page.file;
    EXPECT_EQ(img.width, page.width) << page.file;
    EXPECT_EQ(img.height, page.height) << page.file;
  }
  out.data = skeleton::LoadSkeletonData(text, atlas, 1.0f, skel);
  EXPECT_NE(out.data, nullptr) << skel;
  if (out.data) out.anim = out.data->FindAnimation(animation);
  EXPECT_NE(out.anim, nullptr) << animation;
  return out;
}

std::vector<skeleton::Vertex> Pose(const Loaded& l, double time) {
  skeleton::Skeleton sk(l.data);
  sk.SetToSetupPose();
  l.anim->Apply(sk, -1, time, false);
  sk.UpdateWorldTransform();
  skeleton::DrawList list;
  skeleton::AppendSkeleton(sk, list);
  return list.vertices;
}

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Box Bounds(const std::vector<skeleton::Vertex>& v, std::size_t from, std::size_t count) {
  Box b;
  for (std::size_t i = from; i < from + count && i < v.size(); ++i) {
    b.x0 = std::min(b.x0, v[i].x);
    b.x1 = std::max(b.x1, v[i].x);
    b.y0 = std::min(b.y0, v[i].y);
    b.y1 = std::max(b.y1, v[i].y);
  }
  return b;
}

TEST(ArtgenUiDoor, ClosesOverTheWholeCanvasInAboutEightTenths) {
  const Loaded door = Load("Anim/Door/door", "close");
  ASSERT_TRUE(door.anim);
  EXPECT_GE(door.anim->duration, 0.7f);
  EXPECT_LE(door.anim->duration, 0.9f);
  // Open at the start: the doors are edge-on at the sides.
  const auto start = Pose(door, 0);
  ASSERT_EQ(start.size(), 8u);  // two quads
  // The canvas is 1336 high and, on a 3:4 tablet (1536 x 2048), 1002 wide.
  const float half = 1336.0f * 1536 / 2048 / 2;
  EXPECT_LT(Bounds(start, 0, 4).x1, -half);
  EXPECT_GT(Bounds(start, 4, 4).x0, half);
  // Half way, on their way in.
  const auto mid = Pose(door, door.anim->duration / 2);
  EXPECT_GT(Bounds(mid, 0, 4).x1, -360);
  EXPECT_LT(Bounds(mid, 0, 4).x1, 0);
  // Shut at the end: together they cover the tablet's whole canvas around the origin, meeting
  // in the middle, in full light.
  const auto end = Pose(door, door.anim->duration);
  const Box l = Bounds(end, 0, 4), r = Bounds(end, 4, 4);
  EXPECT_LE(l.x0, -half);
  EXPECT_GE(r.x1, half);
  EXPECT_GE(l.x1, r.x0) << "a gap between the doors";
  for (const Box& b : {l, r}) {
    EXPECT_LE(b.y0, -668);
    EXPECT_GE(b.y1, 668);
  }
  for (const skeleton::Vertex& v : end) {
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.a, 255);
  }
}

TEST(ArtgenUiLoading, CycleLoopsWithoutAJump) {
  const Loaded loading = Load("Anim/Loading/loading", "loading");
  ASSERT_TRUE(loading.anim);
  const float d = loading.anim->duration;
  EXPECT_GE(d, 1.0f);
  EXPECT_LE(d, 1.5f);
  const auto a = Pose(loading, 0), b = Pose(loading, d), mid = Pose(loading, d / 2);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  float moved = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 0.05f) << i;
    EXPECT_NEAR(a[i].y, b[i].y, 0.05f) << i;
    EXPECT_NEAR(a[i].a, b[i].a, 1) << i;
    moved = std::max(moved, std::abs(mid[i].y - a[i].y));
  }
  EXPECT_GT(moved, 40) << "the crown should bounce";
}

}  // namespace
}  // namespace artgen_ui_test

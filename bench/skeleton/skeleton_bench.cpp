// Posing and triangle output for a scene's worth of skeletons (8 skeletons of 40 slots, as a
// princess of body, face, hand, hair layers and outfits), and loading one skeleton file.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "skeleton/animation_state.hpp"
#include "skeleton/draw_list.hpp"
#include "skeleton/log.hpp"
#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"

// Counted by the operator new of alloc_count.cpp.
extern std::atomic<long> gAllocations;

namespace {

using nlohmann::json;

// kBones counts the root, so the others are b1 to b29. The atlas grid holds eight regions a row on
// a 1024-high page, which leaves room for at most 64 slots.
constexpr int kSkeletons = 8;
constexpr int kSlots = 40;
constexpr int kBones = 30;

std::string AtlasText() {
  json regions = json::array();
  // One region per slot in cells of 120 with a gap of 10: r13 lies at x 600, y 120. Every fifth is
  // marked rotated, and being square it takes the same space either way.
  for (int i = 0; i < kSlots; ++i) {
    regions.push_back({{"name", "r" + std::to_string(i)},
                       {"x", (i % 8) * 120},
                       {"y", (i / 8) * 120},
                       {"width", 110},
                       {"height", 110},
                       {"rotated", i % 5 == 0}});
  }
  return json{{"format", "princess-atlas"},
              {"version", 1},
              {"pages", {{{"file", "bench.png"}, {"width", 1024}, {"height", 1024}}}},
              {"regions", regions}}
      .dump();
}

// 30 bones in a tree, 40 slots: 28 regions, 8 plain meshes of a 5 x 5 grid, 4 weighted ones;
// an idle animation that turns every bone along bezier keys and tints two slots.
std::string SkeletonText() {
  json bones = json::array({{{"name", "root"}}});
  // The first three bones hang from the root and later ones go in threes under b2, b3 and so on:
  // b4 to b6 under b2, b29 under b10. A parent always comes earlier in the list than its children.
  for (int i = 1; i < kBones; ++i) {
    bones.push_back({{"name", "b" + std::to_string(i)},
                     {"parent", i < 4 ? "root" : "b" + std::to_string((i - 1) / 3 + 1)},
                     {"x", 10 * (i % 3)},
                     {"y", 40},
                     {"rotation", 5 * (i % 7)}});
  }
  json slots = json::array(), attachments = json::array();
  for (int i = 0; i < kSlots; ++i) {
    std::string name = "s" + std::to_string(i);
    // Slots 30 to 39 wrap round to bones 0 to 9, which then carry two slots each. The name is
    // looked up because bone 0 is "root" and not "b0".
    int bone = i % kBones;
    slots.push_back(
        {{"name", name}, {"bone", bones[static_cast<size_t>(bone)]["name"]}, {"attachment", "a"}});
    json a = {{"name", "a"}, {"path", "r" + std::to_string(i)}, {"width", 110}, {"height", 110}};
    // The two tests never overlap: 1, 6, 11 up to 36 become plain meshes, and 3, 13, 23 and 33
    // weighted ones. The rest stay regions.
    if (i % 5 == 1 || i % 10 == 3) {
      json uvs = json::array(), vertices = json::array(), weights = json::array(),
           triangles = json::array();
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
          // Texture coordinates run from 0 to 1 and positions from -55 to 55, the region's 110
          // units. Texture y grows downwards while position y falls, so the image stays upright.
          uvs.push_back(x / 4.0);
          uvs.push_back(y / 4.0);
          vertices.push_back(x * 27.5 - 55);
          vertices.push_back(55 - y * 27.5);
          int other = (bone + 1) % kBones;
          // Two bones pull each vertex: the slot's own at 0.75 and the next one at 0.25, which add
          // up to 1. Bones are given here by their index in the list, so reordering the bones
          // changes the mesh.
          weights.push_back({bone, x * 27.5 - 55, 55 - y * 27.5, 0.75, other, 0, 0, 0.25});
          // The last column and row start no cell, which keeps v + 6 within the 25 vertices. The
          // 16 cells give 32 triangles; cell 0 gives 0, 1, 5 and 1, 6, 5.
          if (x < 4 && y < 4) {
            int v = y * 5 + x;
            triangles.insert(triangles.end(), {v, v + 1, v + 5, v + 1, v + 6, v + 5});
          }
        }
      }
      a["type"] = "mesh";
      a["uvs"] = uvs;
      a["triangles"] = triangles;
      // Both forms were filled in the loop above, but a mesh gets just one of them.
      if (i % 10 == 3) {
        a["weights"] = weights;
      } else {
        a["vertices"] = vertices;
      }
    }
    attachments.push_back({{"slot", name}, {"attachments", {a}}});
  }
  json timelines = json::array();
  // The root turns as well. The angle goes 0, 8, 0 over two seconds, so the loop joins up; the
  // last key needs no curve because no key follows it.
  for (int i = 0; i < kBones; ++i) {
    timelines.push_back({{"bone", bones[static_cast<size_t>(i)]["name"]},
                         {"rotate",
                          {{{"time", 0}, {"angle", 0}, {"curve", {0.25, 0, 0.75, 1}}},
                           {{"time", 1}, {"angle", 8}, {"curve", {0.25, 0, 0.75, 1}}},
                           {{"time", 2}, {"angle", 0}}}}});
  }
  // The tint is on s0 and ends on another colour than it starts with, so it jumps back at each
  // loop.
  json tints = json::array(
      {{{"slot", "s0"},
        {"color", {{{"time", 0}, {"color", "FFFFFFFF"}}, {{"time", 2}, {"color", "FFC0C0FF"}}}}}});
  return json{{"format", "princess-skeleton"},
              {"version", 1},
              {"atlas", "Bench/atlas"},
              {"bones", bones},
              {"slots", slots},
              {"skins", {{{"name", "default"}, {"slots", attachments}}}},
              {"animations", {{{"name", "0_idle"}, {"bones", timelines}, {"slots", tints}}}}}
      .dump();
}

// Skeletons and states are paired by index and share one data object, which is why the atlas and
// data are loaded first.
struct Scene {
  Scene() {
    atlas = skeleton::LoadAtlas(AtlasText(), "bench");
    data = skeleton::LoadSkeletonData(SkeletonText(), atlas, 1, "bench");
    for (int i = 0; i < kSkeletons; ++i) {
      skeletons.push_back(std::make_unique<skeleton::Skeleton>(data));
      states.push_back(std::make_unique<skeleton::AnimationState>(data));
      states.back()->SetAnimation(0, "0_idle", true);
      // Start times run from 0 to 0.7 s, so the eight skeletons are at different points between
      // keys.
      states.back()->Update(0.1f * static_cast<float>(i));  // not all in step
    }
  }
  // Moves all eight on by a sixtieth of a second. World transforms come last because they depend
  // on the pose that Apply has just written.
  void Pose() {
    for (int i = 0; i < kSkeletons; ++i) {
      states[static_cast<size_t>(i)]->Update(1.0f / 60);
      states[static_cast<size_t>(i)]->Apply(*skeletons[static_cast<size_t>(i)]);
      skeletons[static_cast<size_t>(i)]->UpdateWorldTransform();
    }
  }
  // Without the Clear the list would grow by a whole scene on each call. Draw leaves the pose
  // alone, so Pose must have run first.
  void Draw() {
    list.Clear();
    for (auto& s : skeletons) skeleton::AppendSkeleton(*s, list);
  }
  std::shared_ptr<skeleton::Atlas> atlas;
  std::shared_ptr<const skeleton::SkeletonData> data;
  std::vector<std::unique_ptr<skeleton::Skeleton>> skeletons;
  std::vector<std::unique_ptr<skeleton::AnimationState>> states;
  skeleton::DrawList list;
};

void BM_Pose8x40(benchmark::State& st) {
  Scene scene;
  if (!scene.data) return st.SkipWithError("bench skeleton refused");
  for (auto _ : st) {
    scene.Pose();
    // Reads a result of the last bone so that the posing can't be optimised away.
    benchmark::DoNotOptimize(scene.skeletons[0]->bones()[kBones - 1].worldX);
  }
}
BENCHMARK(BM_Pose8x40);

void BM_Triangles8x40(benchmark::State& st) {
  Scene scene;
  if (!scene.data) return st.SkipWithError("bench skeleton refused");
  // Posed once, outside the timing, so each pass turns the same pose into triangles.
  scene.Pose();
  for (auto _ : st) {
    scene.Draw();
    benchmark::DoNotOptimize(scene.list.vertices.data());
  }
  // Draw clears the list first, so these counts are for one pass, however many were run.
  st.counters["vertices"] = static_cast<double>(scene.list.vertices.size());
  st.counters["batches"] = static_cast<double>(scene.list.batches.size());
}
BENCHMARK(BM_Triangles8x40);

void BM_PoseAndTriangles8x40(benchmark::State& st) {
  Scene scene;
  if (!scene.data) return st.SkipWithError("bench skeleton refused");
  scene.Pose();
  scene.Draw();  // warm-up: the draw list reaches its size
  // Taken after the warm-up, so allocations from building the scene don't count. The counter
  // covers the whole process.
  long before = gAllocations.load();
  for (auto _ : st) {
    scene.Pose();
    scene.Draw();
    benchmark::DoNotOptimize(scene.list.vertices.data());
  }
  // kAvgIterations divides the total by the number of passes: 600 allocations over 300 passes show
  // as 2.
  st.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoseAndTriangles8x40);

void BM_LoadSkeleton(benchmark::State& st) {
  std::string text = SkeletonText();
  // The atlas and the text are made once, so the timing covers reading the skeleton alone. The
  // result is let go inside the loop, so that is timed as well.
  auto atlas = skeleton::LoadAtlas(AtlasText(), "bench");
  for (auto _ : st) {
    auto data = skeleton::LoadSkeletonData(text, atlas, 1, "bench");
    if (!data) return st.SkipWithError("bench skeleton refused");
    benchmark::DoNotOptimize(data.get());
  }
  // The size of the one text that each pass reads, not a total or a rate.
  st.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadSkeleton);

}  // namespace

BENCHMARK_MAIN();

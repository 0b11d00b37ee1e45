// Eight skeletons of 40 slots posed and drawn per headless frame through the engine, beside
// the same triangles drawn by bare SDL calls; posing alone is reported apart.
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench_support.hpp"
#include "engine/replay.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_canvas.hpp"

namespace {

// 40 slots on a chain of 10 bones, each a 60 x 60 region; one looping animation turns
// every bone.
void WriteSkeleton(const std::filesystem::path& root) {
  // Does nothing when the folder is already there, so each later Build writes the same three files
  // over the old ones. The streams opened below would not create the folder themselves.
  std::filesystem::create_directories(root / "Bench");
  std::ostringstream atlas, skel;
  atlas
      << R"({"format":"princess-atlas","version":1,"pages":[{"file":"page.png","width":256,"height":256}],"regions":[)";
  // Sixteen regions in a 4 x 4 grid fill the 256 x 256 page: i = 6 gives x 128, y 64. The comma
  // goes before each entry but the first, since JSON allows none after the last.
  for (int i = 0; i < 16; ++i)
    atlas << (i ? "," : "") << R"({"name":"r)" << i << R"(","x":)" << (i % 4) * 64 << R"(,"y":)"
          << (i / 4) * 64 << R"(,"width":64,"height":64})";
  atlas << "]}";
  skel
      << R"({"format":"princess-skeleton","version":1,"atlas":"Bench/atlas","bones":[{"name":"root"})";
  // The root is already in the list, so each bone here can begin with a comma. b0 hangs from root
  // and b3 from b2.
  for (int b = 0; b < 10; ++b)
    skel << R"(,{"name":"b)" << b << R"(","parent":")" << (b ? "b" + std::to_string(b - 1) : "root")
         << R"(","y":40,"rotation":5})";
  skel << R"(],"slots":[)";
  // Integer division puts four slots on each bone: slots 0 to 3 on b0, slots 36 to 39 on b9.
  for (int s = 0; s < 40; ++s)
    skel << (s ? "," : "") << R"({"name":"s)" << s << R"(","bone":"b)" << s / 4
         << R"(","attachment":"a)" << s << R"("})";
  skel << R"(],"skins":[{"name":"default","slots":[)";
  // The attachment names must match those the slots ask for above. The four regions of a bone sit
  // at x -30, -10, 10 and 30, so at 60 wide they overlap. Slot 21 takes region r5 at x -10.
  for (int s = 0; s < 40; ++s)
    skel << (s ? "," : "") << R"({"slot":"s)" << s << R"(","attachments":[{"name":"a)" << s
         << R"(","path":"r)" << s % 16 << R"(","x":)" << (s % 4) * 20 - 30
         << R"(,"width":60,"height":60}]})";
  skel << R"(]}],"animations":[{"name":"sway","duration":1,"bones":[)";
  // The last angle equals the first, so the loop closes without a jump.
  for (int b = 0; b < 10; ++b)
    skel << (b ? "," : "") << R"({"bone":"b)" << b
         << R"(","rotate":[{"time":0,"angle":0},{"time":0.5,"angle":12},{"time":1,"angle":0}]})";
  skel << "]}]}";
  std::ofstream(root / "Bench/atlas.json") << atlas.str();
  std::ofstream(root / "Bench/skel.json") << skel.str();
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(page, nullptr, 0xFFE0C0F0u);
  IMG_SavePNG(page, (root / "Bench/page.png").c_str());
  SDL_FreeSurface(page);
}

// The players belong to objects in the engine's world, so these pointers hold only while eng
// lives.
struct Scene {
  std::unique_ptr<engine::Engine> eng;
  std::vector<engine::SkeletonPlayer*> skeletons;
};

Scene Build(int64_t driver) {
  auto root = std::filesystem::temp_directory_path() / "princess-bench-assets";
  WriteSkeleton(root);
  // The last argument replaces a value already in the environment, so a caller's own asset root
  // does not hide the files just written.
  setenv("PRINCESS_ASSET_ROOT", root.c_str(), 1);
  Scene s{bench::HeadlessEngine(driver), {}};
  // Leaves the skeleton list empty, which is why the benchmarks test ok() before they look at
  // skeletons[0].
  if (!s.eng->ok()) return s;
  s.eng->assets().SetRoot(root);
  engine::World& w = s.eng->world();
  engine::World::BuildScope scope(w);
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* o = w.CreateObject("skeleton");
    // Two rows of four: i = 5 lands at x 282, y 800. The row is divided as an integer before the
    // cast; a float division would set the skeletons on a slope.
    o->transform().SetLocalPosition({94.0f + 188.0f * static_cast<float>(i % 4),
                                     200.0f + 600.0f * static_cast<float>(i / 4), 0});
    auto* a = o->AddComponent<engine::SkeletonPlayer>();
    a->dataPath = "Bench/skel";
    a->startAnimation = "sway";
    s.skeletons.push_back(a);
  }
  return s;
}

void BM_EngineSkeletonFrame(benchmark::State& state) {
  Scene s = Build(state.range(0));
  if (!s.eng->ok() || !s.skeletons[0]->valid()) {
    state.SkipWithError("no renderer or no skeleton");
    return;
  }
  // One frame goes untimed, so work done only on the first frame stays out of the figures.
  s.eng->Frame();
  for (auto _ : state) {
    s.eng->Frame();
    bench::Sync(s.eng->renderer());
  }
  state.SetLabel(bench::DriverName(state.range(0)));
}
BENCHMARK(BM_EngineSkeletonFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareSdlSkeletonTriangles(benchmark::State& state) {
  Scene s = Build(state.range(0));
  if (!s.eng->ok() || !s.skeletons[0]->valid()) {
    state.SkipWithError("no renderer or no skeleton");
    return;
  }
  // What the engine sent for one frame, drawn again each time by bare SDL calls.
  std::vector<engine::DrawList::SentBatch> sent;
  s.eng->Frame();
  // Recording starts after the first frame, so the list holds the second frame alone. The null
  // below ends it before the timed loop.
  s.eng->RecordSubmits(&sent);
  s.eng->Frame();
  s.eng->RecordSubmits(nullptr);
  size_t vertices = 0;
  for (const auto& call : sent) vertices += call.vertices.size();
  for (auto _ : state) {
    engine::ReplaySubmits(*s.eng, sent);
    bench::Sync(s.eng->renderer());
  }
  state.counters["calls"] = static_cast<double>(sent.size());
  state.counters["vertices"] = static_cast<double>(vertices);
  state.SetLabel(bench::DriverName(state.range(0)));
}
BENCHMARK(BM_BareSdlSkeletonTriangles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// No frame runs and nothing is drawn here, so the driver chosen does not affect the figure; the
// time is for all eight skeletons.
void BM_PoseOnly(benchmark::State& state) {
  Scene s = Build(0);
  if (!s.eng->ok() || !s.skeletons[0]->valid()) {
    state.SkipWithError("no renderer or no skeleton");
    return;
  }
  for (auto _ : state)
    for (auto* a : s.skeletons) {
      // The order matters: time moves on first, the pose for that time is then applied to the
      // bones, and the world transforms are worked out from that pose.
      a->state()->Update(1.0f / 60);
      a->state()->Apply(*a->skeleton());
      a->skeleton()->UpdateWorldTransform();
    }
}
BENCHMARK(BM_PoseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

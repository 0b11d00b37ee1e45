// Opening the album over 5,000 photos: listing the folder, and building the scene up to its
// first page of thumbnails (read from the cache, as on every visit after the first). The
// time of the second includes the first; both stay far under a second.
//
//   build/default/bench/album/album_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/capture.hpp"
#include "engine/engine.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/album_control.hpp"
#include "game/dressup/album_library.hpp"
#include "game/shell/app.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int kPhotos = 5000;

const fs::path& DataDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / "album-bench";
    fs::remove_all(d);
    fs::create_directories(d / "Screenshot");
    // Small pictures: the listing and the pages cost the same whatever the pictures' size.
    std::vector<uint8_t> rgb(60 * 100 * 3, 180);
    for (int i = 0; i < kPhotos; ++i)
      engine::PhotoWriter::WritePngFile(d / "Screenshot" / ("photo_" + std::to_string(i) + ".png"),
                                        rgb.data(), 60, 100, {{"princess-look", "version=1\n"}});
    return d;
  }();
  return dir;
}

void BM_ListFivethousandPhotos(benchmark::State& state) {
  const fs::path folder = DataDir() / "Screenshot";
  for (auto _ : state) {
    game::album::Listing l = game::album::ListPhotos(folder);
    benchmark::DoNotOptimize(l.photos.data());
    if (l.photos.size() != kPhotos) state.SkipWithError("photos missing");
  }
}
BENCHMARK(BM_ListFivethousandPhotos)->Unit(benchmark::kMillisecond);

// The scene built at once (as --scene does), then frames until the first page shows its six
// thumbnails.
void BM_OpenAlbumToFirstPage(benchmark::State& state) {
  static const bool registered = [] {
    game::RegisterScenes();
    return true;
  }();
  (void)registered;
  engine::EngineOptions o;
  o.headless = true;
  o.fixedDt = true;
  o.audio = false;
  o.dataDir = DataDir();
  // The build's generated art, two folders up from this program, unless told otherwise.
  if (!std::getenv("PRINCESS_ASSET_ROOT"))
    o.assetRoot = fs::read_symlink("/proc/self/exe").parent_path() / "../../assets";
  auto eng = std::make_unique<engine::Engine>(o);
  int frames = 0;
  for (auto _ : state) {
    if (!eng->world().LoadSceneNow(game::scenes::kAlbum)) state.SkipWithError("no album scene");
    frames = 0;
    for (;;) {
      eng->Frame();
      ++frames;
      auto* album = eng->world().FindObjectOfType<game::AlbumControl>();
      if (album && album->pageReady()) break;
      if (frames > 2000) {
        state.SkipWithError("the first page never filled");
        break;
      }
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenAlbumToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

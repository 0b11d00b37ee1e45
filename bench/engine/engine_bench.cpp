// One headless frame of 400 sprites and 40 buttons at 752 x 1336 through the engine, beside
// the same textured triangles drawn by bare SDL calls and beside one memcpy of a frame.
// Argument: 0 = the gles2 driver, 1 = the software driver.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "bench_support.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"

namespace {

struct Scene {
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<engine::Texture> tex;
};

Scene Build(int64_t driver) {
  Scene s{bench::HeadlessEngine(driver), nullptr};
  if (!s.eng->ok()) return s;
  s.tex = bench::MakeTexture(s.eng->renderer());
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = s.tex;
  sprite->rect = {0, 0, 64, 64};
  engine::World& w = s.eng->world();
  engine::World::BuildScope scope(w);
  engine::GameObject* canvas = w.CreateUIObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 752), y(0, 1336), rot(0, 360);
  for (int i = 0; i < 400; ++i) {
    engine::GameObject* o = w.CreateUIObject("sprite", canvas);
    o->transform().SetAnchors({0, 0}, {0, 0});
    o->transform().SetSizeDelta({120, 120});
    o->transform().SetAnchoredPosition({x(rng), y(rng)});
    o->transform().SetLocalRotationZ(rot(rng));
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
  }
  engine::GameObject* row = w.CreateUIObject("row", canvas);
  row->transform().SetSizeDelta({752, 1336});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 4;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* b = w.CreateUIObject("button_" + std::to_string(i), row);
    b->transform().SetSizeDelta({150, 150});
    auto* img = b->AddComponent<engine::Image>();
    img->sprite = sprite;
    b->AddComponent<engine::Button>()->targetGraphic = img;
  }
  return s;
}

void BM_EngineFrame(benchmark::State& state) {
  Scene s = Build(state.range(0));
  if (!s.eng->ok()) {
    state.SkipWithError("no renderer");
    return;
  }
  s.eng->Frame();
  for (auto _ : state) {
    s.eng->Frame();
    bench::Sync(s.eng->renderer());
  }
  state.SetLabel(bench::DriverName(state.range(0)));
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame's triangles, captured once, drawn with one SDL geometry call.
void BM_BareSdlFrame(benchmark::State& state) {
  Scene s = Build(state.range(0));
  if (!s.eng->ok()) {
    state.SkipWithError("no renderer");
    return;
  }
  SDL_Renderer* r = s.eng->renderer();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 752), y(0, 1336), rot(0, 6.283f);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  auto quad = [&](float cx, float cy, float half, float a) {
    int base = static_cast<int>(v.size());
    float c = std::cos(a) * half, sn = std::sin(a) * half;
    const float px[4] = {-c + sn, -c - sn, c - sn, c + sn};
    const float py[4] = {-sn - c, -sn + c, sn + c, sn - c};
    const float u[4] = {0, 0, 1, 1}, vv[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
      v.push_back({{cx + px[i], cy + py[i]}, {255, 255, 255, 255}, {u[i], vv[i]}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
  };
  for (int i = 0; i < 400; ++i) quad(x(rng), y(rng), 60, rot(rng));
  for (int i = 0; i < 40; ++i) quad(75.0f + 154.0f * static_cast<float>(i), 668, 75, 0);
  SDL_SetTextureBlendMode(s.tex->sdl(), SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 240, 230, 240, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, s.tex->sdl(), v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
    SDL_RenderPresent(r);
    bench::Sync(r);
  }
  state.SetLabel(bench::DriverName(state.range(0)));
}
BENCHMARK(BM_BareSdlFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: copying one 752 x 1336 RGBA frame.
void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint8_t> a(752 * 1336 * 4, 1), b(752 * 1336 * 4);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

// The engine's own work per frame: updates, layout and the draw list, without drawing.
void BM_EngineWorkOnly(benchmark::State& state) {
  Scene s = Build(0);
  if (!s.eng->ok()) {
    state.SkipWithError("no renderer");
    return;
  }
  engine::World& w = s.eng->world();
  engine::DrawList list;
  for (auto _ : state) {
    w.time.Advance(1.0f / 60);
    w.RunStarts();
    w.RunUpdates();
    w.RunRoutines();
    w.RunLateUpdates();
    w.EndFrame();
    list.Reset({});
    engine::BuildDrawList(w, list);
    benchmark::DoNotOptimize(list.vertexCount());
  }
  state.counters["batches"] = static_cast<double>(list.batchCount());
  state.counters["vertices"] = static_cast<double>(list.vertexCount());
}
BENCHMARK(BM_EngineWorkOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

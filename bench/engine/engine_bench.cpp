// One headless frame of 400 sprites and 40 buttons at 752 x 1336 through the engine, beside
// the same textured triangles drawn by bare SDL calls (worked out by hand and checked against
// the engine's before timing) and beside one memcpy of a frame.
// Argument: 0 = the gles2 driver, 1 = the software driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"

namespace {

constexpr int kSprites = 400, kButtons = 40;
constexpr float kSpriteSize = 120, kButtonSize = 150, kSpacing = 4;

// Where the sprites go, drawn once in a fixed order (x, then y, then the angle) so that the
// engine's scene and the bare quads get the same numbers whatever order a compiler gives
// the arguments of a call.
struct Placement {
  float x, y, degrees;
};
std::vector<Placement> Placements() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 752), y(0, 1336), rot(0, 360);
  std::vector<Placement> out;
  for (int i = 0; i < kSprites; ++i) {
    const float px = x(rng);
    const float py = y(rng);
    const float deg = rot(rng);
    out.push_back({px, py, deg});
  }
  return out;
}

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
  for (const Placement& p : Placements()) {
    engine::GameObject* o = w.CreateUIObject("sprite", canvas);
    o->transform().SetAnchors({0, 0}, {0, 0});
    o->transform().SetSizeDelta({kSpriteSize, kSpriteSize});
    o->transform().SetAnchoredPosition({p.x, p.y});
    o->transform().SetLocalRotationZ(p.degrees);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
  }
  engine::GameObject* row = w.CreateUIObject("row", canvas);
  row->transform().SetSizeDelta({752, 1336});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = kSpacing;
  for (int i = 0; i < kButtons; ++i) {
    engine::GameObject* b = w.CreateUIObject("button_" + std::to_string(i), row);
    b->transform().SetSizeDelta({kButtonSize, kButtonSize});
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

// The quads of the engine's scene worked out by hand: the sprites where Placements() puts
// them, the buttons in their row from the top-left, in target pixels (y down, so a turn that
// is anticlockwise on the canvas is clockwise here), corners and texture coordinates in the
// engine's order.
struct BareFrame {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
BareFrame BareQuads() {
  BareFrame f;
  auto quad = [&f](float cx, float cy, float half, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a), sn = std::sin(a);
    const float lx[4] = {-half, -half, half, half}, ly[4] = {-half, half, half, -half};
    const float u[4] = {0, 0, 1, 1}, v[4] = {1, 0, 0, 1};
    const int base = static_cast<int>(f.vertices.size());
    for (int i = 0; i < 4; ++i) {
      const float wx = cx + lx[i] * c - ly[i] * sn, wy = cy + lx[i] * sn + ly[i] * c;
      f.vertices.push_back({{wx, 1336 - wy}, {255, 255, 255, 255}, {u[i], v[i]}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) f.indices.push_back(base + i);
  };
  for (const Placement& p : Placements()) quad(p.x, p.y, kSpriteSize / 2, p.degrees);
  for (int i = 0; i < kButtons; ++i)
    quad(kButtonSize / 2 + (kButtonSize + kSpacing) * static_cast<float>(i), 1336 - kButtonSize / 2,
         kButtonSize / 2, 0);
  return f;
}

// Whether the hand-made quads are the engine's: the same vertices in the same order (within
// a hundredth of a pixel), and which triangles it left out as off the target.
std::string SameAsEngine(const BareFrame& bare, const engine::DrawList& list) {
  const auto& ev = list.vertices();
  if (ev.size() != bare.vertices.size())
    return "the engine has " + std::to_string(ev.size()) + " vertices, the bare quads " +
           std::to_string(bare.vertices.size());
  for (size_t i = 0; i < ev.size(); ++i) {
    const SDL_Vertex &e = ev[i], &b = bare.vertices[i];
    if (std::abs(e.position.x - b.position.x) > 0.01f ||
        std::abs(e.position.y - b.position.y) > 0.01f || e.tex_coord.x != b.tex_coord.x ||
        e.tex_coord.y != b.tex_coord.y || e.color.r != b.color.r || e.color.g != b.color.g ||
        e.color.b != b.color.b || e.color.a != b.color.a)
      return "vertex " + std::to_string(i) + " differs";
  }
  return {};
}

// Drops the triangles wholly beside the target, as the engine does before drawing.
void DropOffTarget(BareFrame& f, float w, float h) {
  std::vector<int> kept;
  for (size_t i = 0; i + 2 < f.indices.size(); i += 3) {
    const SDL_FPoint& p = f.vertices[static_cast<size_t>(f.indices[i])].position;
    const SDL_FPoint& q = f.vertices[static_cast<size_t>(f.indices[i + 1])].position;
    const SDL_FPoint& r = f.vertices[static_cast<size_t>(f.indices[i + 2])].position;
    if ((p.x < 0 && q.x < 0 && r.x < 0) || (p.x > w && q.x > w && r.x > w) ||
        (p.y < 0 && q.y < 0 && r.y < 0) || (p.y > h && q.y > h && r.y > h))
      continue;
    kept.insert(kept.end(), {f.indices[i], f.indices[i + 1], f.indices[i + 2]});
  }
  f.indices = std::move(kept);
}

// The same frame's triangles drawn with one bare SDL geometry call: the engine's quads (the
// benchmark stops if they are not), the same triangles left out, the same clear.
void BM_BareSdlFrame(benchmark::State& state) {
  Scene s = Build(state.range(0));
  if (!s.eng->ok()) {
    state.SkipWithError("no renderer");
    return;
  }
  SDL_Renderer* r = s.eng->renderer();
  s.eng->Frame();
  BareFrame f = BareQuads();
  if (const std::string why = SameAsEngine(f, s.eng->drawList()); !why.empty()) {
    state.SkipWithError(("the bare quads are not the engine's: " + why).c_str());
    return;
  }
  DropOffTarget(f, 752, 1336);
  if (static_cast<int>(f.indices.size() / 3) != s.eng->drawList().stats().triangles ||
      s.eng->drawList().stats().drawCalls != 1) {
    state.SkipWithError("the engine drew other triangles or made more than one call");
    return;
  }
  // The canvas fills the target, so the engine's frame is one clear in the canvas colour
  // (no fill of the viewport) and then its one call.
  auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  const engine::Color bg = s.eng->clearColor;
  SDL_SetTextureBlendMode(s.tex->sdl(), SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, u8(bg.r), u8(bg.g), u8(bg.b), 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, s.tex->sdl(), f.vertices.data(), static_cast<int>(f.vertices.size()),
                       f.indices.data(), static_cast<int>(f.indices.size()));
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

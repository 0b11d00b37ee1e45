/*
 * Measures, in seconds, how long a frame's recorded geometry calls take to send again, and how
 * long the cheapest full picture takes for comparison. SentBatch::Of makes a self-contained copy
 * of one call; ReplaySubmits sends a list of them between a clear and a present, while
 * FloorFrame::Draw only copies one viewport-sized texture and presents it. Both timings begin with
 * OpenTimedScreen and give 0 when there is no renderer.
 */
#include "engine/replay.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

// Indices {7, 5, 9} copy the five vertices 5 to 9 and become {2, 0, 4}. Each index must lie inside
// frameVertices, as no bounds are checked here.
DrawList::SentBatch DrawList::SentBatch::Of(SDL_Texture* tex, SDL_BlendMode blend,
                                            const std::optional<SDL_Rect>& clip,
                                            const std::vector<SDL_Vertex>& frameVertices,
                                            const std::vector<int>& indices) {
  SentBatch call{tex, blend, clip, {}, {}};
  // On an empty range minmax_element returns the end iterator, which must not be read.
  if (indices.empty()) return call;
  // A call's triangles come from one run of the frame's vertices: that run is copied, the
  // indices moved to it (cheap enough to record every frame).
  const auto [low, high] = std::minmax_element(indices.begin(), indices.end());
  call.vertices.assign(frameVertices.begin() + *low, frameVertices.begin() + *high + 1);
  call.indices.reserve(indices.size());
  for (int i : indices) call.indices.push_back(i - *low);
  return call;
}

namespace {

// What both timed drawings start from: the screen as the target, the game's viewport on it,
// and (headless on OpenGL) glFinish, so the time taken includes the drawing itself.
struct TimedScreen {
  SDL_Renderer* renderer = nullptr;
  int outW = 0, outH = 0, w = 0, h = 0;
  SDL_Rect viewport{};
  // Stays null unless the conditions in OpenTimedScreen hold, so callers test it before the call.
  void (*finish)() = nullptr;
};

std::optional<TimedScreen> OpenTimedScreen(Engine& engine) {
  TimedScreen s;
  s.renderer = engine.renderer();
  if (!s.renderer) return std::nullopt;
  SDL_SetRenderTarget(s.renderer, nullptr);
  SDL_GetRendererOutputSize(s.renderer, &s.outW, &s.outH);
  s.w = engine.screenWidth();
  s.h = engine.screenHeight();
  // Centres the game on the output: 1600x1080 on 1920x1080 starts at (160, 0).
  s.viewport = SDL_Rect{(s.outW - s.w) / 2, (s.outH - s.h) / 2, s.w, s.h};
  SDL_RendererInfo info{};
  // Comparing six letters accepts "opengl" as well as the "opengles" drivers.
  if (engine.options().headless && SDL_GetRendererInfo(s.renderer, &info) == 0 &&
      SDL_strncasecmp(info.name, "opengl", 6) == 0)
    s.finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  return s;
}

}  // namespace

// The calls hold bare texture pointers, so those textures must still exist when they are replayed.
double ReplaySubmits(Engine& engine, const std::vector<DrawList::SentBatch>& calls) {
  const std::optional<TimedScreen> screen = OpenTimedScreen(engine);
  if (!screen) return 0;
  SDL_Renderer* renderer = screen->renderer;
  const int outW = screen->outW, outH = screen->outH, w = screen->w, h = screen->h;
  const SDL_Rect viewport = screen->viewport;
  const bool plain = engine.options().plainDrawing;
  // Plain drawing fills the viewport whatever its size; otherwise the fill happens only when the
  // game is smaller than the output and the draw list doesn't cover the viewport.
  const bool fill =
      (plain || w < outW || h < outH) && !(!plain && engine.drawList().Covers(viewport));
  // The frame set the colour it cleared with last (nothing in Submit changes it).
  Uint8 r = 0, g = 0, b = 0, a = 255;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  void (*finish)() = screen->finish;

  // The clock starts after the Covers test and the colour read, so neither is counted.
  const Uint64 start = SDL_GetPerformanceCounter();
  SDL_SetRenderDrawColor(renderer, r, g, b, 255);
  SDL_RenderClear(renderer);
  if (fill) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &viewport);
  }
  for (const DrawList::SentBatch& call : calls) {
    // A call without a clip passes null, or it would inherit the clip of the call before.
    SDL_RenderSetClipRect(renderer, call.clip ? &*call.clip : nullptr);
    if (call.tex)
      SDL_SetTextureBlendMode(call.tex, call.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer, call.blend);
    SDL_RenderGeometry(renderer, call.tex, call.vertices.data(),
                       static_cast<int>(call.vertices.size()), call.indices.data(),
                       static_cast<int>(call.indices.size()));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  // Presenting may only queue the work; waiting here brings the drawing into the measured time.
  if (finish) finish();
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL frees a renderer's textures along with it, so this object must go before the renderer does.
FloorFrame::~FloorFrame() {
  if (texture_) SDL_DestroyTexture(texture_);
}

double FloorFrame::Draw(Engine& engine) {
  const std::optional<TimedScreen> screen = OpenTimedScreen(engine);
  if (!screen) return 0;
  SDL_Renderer* renderer = screen->renderer;
  const int w = screen->w, h = screen->h;
  // The texture is built on the first call or after a size change, before the clock starts. If
  // creation fails, the null texture_ makes the next call try again.
  if (!texture_ || w != w_ || h != h_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    w_ = w;
    h_ = h;
    if (!texture_) return 0;
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Fills an opaque gradient: red grows with y and green with x, from 0 to 255 at the last
    // pixel. The max keeps a one-pixel side from dividing by zero.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
            0xFF000000u | static_cast<Uint32>((x * 255 / std::max(1, w - 1)) << 8) |
            static_cast<Uint32>(y * 255 / std::max(1, h - 1));
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  const Uint64 start = SDL_GetPerformanceCounter();
  SDL_RenderCopy(renderer, texture_, nullptr, &screen->viewport);
  SDL_RenderPresent(renderer);
  if (screen->finish) screen->finish();
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine

#pragma once
// Shared set-up for the engine benchmarks: a headless engine with a chosen render driver.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>

#include "engine/engine.hpp"

namespace bench {

inline const char* DriverName(int64_t arg) {
  return arg == 0 ? "gles2" : "software";
}

inline std::unique_ptr<engine::Engine> HeadlessEngine(int64_t driverArg) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::EngineOptions o;
  o.headless = true;
  o.fixedDt = true;
  o.openPrefs = false;
  o.audio = false;
  o.renderer = DriverName(driverArg);
  o.dataDir = std::filesystem::temp_directory_path() / "princess-bench";
  return std::make_unique<engine::Engine>(o);
}

// A 64 x 64 texture with a soft round shape, like an option image.
inline std::shared_ptr<engine::Texture> MakeTexture(SDL_Renderer* r) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int dx = x - 32, dy = y - 32;
      bool in = dx * dx + dy * dy < 30 * 30;
      px[y * 64 + x] = in ? 0xFFB0A0F0u : 0x00000000u;
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return std::make_shared<engine::Texture>(t, 64, 64);
}

// Waits for the GPU (or the rasteriser thread) to finish, so frames are timed whole.
inline void Sync(SDL_Renderer* r) {
  uint8_t px[4];
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

}  // namespace bench

#pragma once
// A PNG file's pixels as RGB rows (top first, 3 bytes a pixel), for tests that compare
// photos with the screen.
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace phototest {

inline std::optional<std::vector<uint8_t>> ReadPng(const std::filesystem::path& file, int* w,
                                                   int* h) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::nullopt;
  *w = s->w;
  *h = s->h;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    rgb.insert(rgb.end(), row, row + s->w * 3);
  }
  SDL_FreeSurface(s);
  return rgb;
}

}  // namespace phototest

#pragma once
// What the asset loader and its background decoding share.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render.hpp"

namespace engine::assets_detail {

// An image file as an RGBA32 surface; null (logged where it says why) if it can't be read.
SDL_Surface* DecodeRgba(const std::filesystem::path& file);
// The alpha of every pixel of an RGBA32 surface, row by row from the top.
std::shared_ptr<std::vector<uint8_t>> AlphaOf(SDL_Surface* s);
// root/path+ext when that file, links followed, lies under one of `trusted` (canonical).
std::optional<std::filesystem::path> ContainedIn(const std::filesystem::path& root,
                                                 const std::vector<std::filesystem::path>& trusted,
                                                 std::string_view path, std::string_view ext);

// An image made ready off the thread that draws: pixels, their alpha, whether all are
// opaque, and its sprite metadata file's text, if there is one.
struct DecodedImage {
  SDL_Surface* surface = nullptr;
  std::shared_ptr<std::vector<uint8_t>> alpha;
  bool opaque = false;
  std::optional<std::string> metadata;
};
// The sprite of a whole image, its texture uploaded through `renderer` (may be null), or
// `uploaded` when its pixels are already in one. Takes the surface and the texture.
std::shared_ptr<Sprite> MakeSprite(SDL_Renderer* renderer, std::string_view path,
                                   DecodedImage image, SDL_Texture* uploaded = nullptr);

}  // namespace engine::assets_detail

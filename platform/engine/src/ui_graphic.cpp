#include "engine/ui_graphic.hpp"

#include <map>

#include "engine/log.hpp"

namespace engine {

std::shared_ptr<Texture> WhiteTexture(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  // Weak entries: the texture goes with its last user, before its renderer does, so a new
  // renderer at the same address never finds a stale texture.
  static std::map<SDL_Renderer*, std::weak_ptr<Texture>> cache;
  if (auto it = cache.find(renderer); it != cache.end())
    if (auto t = it->second.lock()) return t;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!tex) {
    Log(std::string("No white texture for plain images: ") + SDL_GetError());
    return nullptr;
  }
  const Uint8 white[4] = {255, 255, 255, 255};
  SDL_UpdateTexture(tex, nullptr, white, 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  auto t = std::make_shared<Texture>(tex, 1, 1);
  cache[renderer] = t;
  return t;
}

}  // namespace engine

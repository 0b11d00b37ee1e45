#include "game/base/init.hpp"

#include "engine/engine.hpp"

namespace game {

float Init::GetCanvasWidth(int w, int h) {
  // A zero height would divide by zero; the reference width is the sane answer.
  if (h == 0) return static_cast<float>(preWidth);
  return static_cast<float>(preHeight) * static_cast<float>(w) / static_cast<float>(h);
}

float Init::GetCanvasWidth(const engine::Engine* e) {
  return e ? GetCanvasWidth(e->screenWidth(), e->screenHeight()) : static_cast<float>(preWidth);
}

engine::Color Init::HexToColor(int hex) {
  int r = hex / 65536, g = (hex / 256) % 256, b = hex % 256;
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace game

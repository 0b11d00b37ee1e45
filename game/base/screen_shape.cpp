/*
 * Recognises two long phone proportions exactly, by cross-multiplying in 64 bits instead of
 * comparing rounded quotients.
 */
#include "game/base/screen_shape.hpp"

#include "engine/engine.hpp"

namespace game::screen {

bool IsLongPhone(int w, int h) {
  long long lw = w, lh = h;
  return lw * 1242 == lh * 2688 || lw * 1125 == lh * 2436;
}

bool IsLongPhone(const engine::Engine* e) {
  return e && IsLongPhone(e->screenWidth(), e->screenHeight());
}

}  // namespace game::screen

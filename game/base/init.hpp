#pragma once
// Screen constants and small helpers shared by the scenes.
#include "engine/math.hpp"

namespace engine {
class Engine;
}

namespace game {

struct Init {
  static constexpr int preWidth = 752;    // reference canvas width, canvas units
  static constexpr int preHeight = 1336;  // reference canvas height

  // Canvas units across the engine's screen when its height is held at preHeight; preWidth
  // without an engine.
  static float GetCanvasWidth(const engine::Engine* engine);
  // The same for a screen of w x h pixels; a screen of height 0 gives preWidth.
  static float GetCanvasWidth(int screenWidth, int screenHeight);
  // 0xRRGGBB to an opaque colour.
  static engine::Color HexToColor(int hex);
};

// State codes for the hub's gamePause.
struct Settings {
  static constexpr int GAME_PAUSE = 0;
  static constexpr int GAME_PASS = 1;
  static constexpr int GAME_FAIL = 2;
};

}  // namespace game

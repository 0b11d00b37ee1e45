#pragma once
// The value kinds a tween can drive. Plain aggregates, so the engine glue converts from its own
// math types without this library knowing them.

namespace tween {

struct Vec2 {
  float x = 0;
  float y = 0;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Red, green, blue and alpha, each usually 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

}  // namespace tween

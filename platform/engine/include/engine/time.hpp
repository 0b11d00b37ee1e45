#pragma once
// Frame time. All durations are in seconds.

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled by timeScale
  float unscaledDeltaTime = 0;  // wall (or fixed) time of the last frame
  float smoothDeltaTime = 0;    // a running average of deltaTime
  float timeScale = 1;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  long frameCount = 0;       // frames completed
  int targetFrameRate = 60;  // frame pacing in a window; 0 or less = unpaced
  bool fixedStep = false;    // every frame is exactly fixedDelta (deterministic runs)
  float fixedDelta = 1.0f / 60.0f;

  // Advances by one frame of `unscaled` seconds (clamped to 0.1 s so a stall can't
  // make everything jump).
  void Advance(float unscaled);
};

}  // namespace engine

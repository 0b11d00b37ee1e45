/*
 * Advances the frame clock by a step clamped to 0 to 0.1 seconds, keeping scaled, unscaled and
 * smoothed times.
 */
#include "engine/time.hpp"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaled) {
  if (fixedStep) unscaled = fixedDelta;
  unscaled = std::clamp(unscaled, 0.0f, 0.1f);
  unscaledDeltaTime = unscaled;
  deltaTime = unscaled * timeScale;
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
  time += deltaTime;
  unscaledTime += unscaled;
  ++frameCount;
}

}  // namespace engine

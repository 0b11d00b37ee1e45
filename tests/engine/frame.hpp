#pragma once
// Runs the world's frame phases the way the engine does, without a window.
#include "engine/world.hpp"

namespace enginetest {

inline void Frame(engine::World& w, float dt = 1.0f / 60) {
  w.time.Advance(dt);
  w.RunStarts();
  w.RunUpdates();
  w.RunRoutines();
  w.RunLateUpdates();
  w.EndFrame();
}

}  // namespace enginetest

#pragma once
// Engine-owned systems that come from the other platform libraries.
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "tween/manager.hpp"

namespace engine {

class EngineSystems {
 public:
  explicit EngineSystems(Engine& engine) : engine_(engine) {
    tweens_.SetWarningSink([](std::string_view line) { Log(line); });
  }
  tween::Manager& tweens() { return tweens_; }
  // Before the first Update of a frame.
  void BeforeUpdate() {}
  // After step routines: tweens advance with scaled time.
  void AfterRoutines() { tweens_.Update(engine_.time().deltaTime); }

 private:
  Engine& engine_;
  tween::Manager tweens_;
};

}  // namespace engine

#pragma once
// Engine-owned systems that come from the other platform libraries.
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "tween/manager.hpp"

namespace engine {

class EngineSystems {
 public:
  explicit EngineSystems(Engine& engine)
      : engine_(engine), audio_([](std::string_view l) { Log(l); }) {
    tweens_.SetWarningSink([](std::string_view line) { Log(line); });
  }
  tween::Manager& tweens() { return tweens_; }
  AudioSystem& audio() { return audio_; }
  // The mixer opens once SDL is up; without a sound card the game runs silent.
  void OpenAudio() { audio_.Open(); }
  // Before the first Update of a frame.
  void BeforeUpdate() {}
  // After step routines: tweens advance with scaled time.
  void AfterRoutines() {
    tweens_.Update(engine_.time().deltaTime);
    audio_.Update();
  }

 private:
  Engine& engine_;
  tween::Manager tweens_;
  AudioSystem audio_;
};

}  // namespace engine

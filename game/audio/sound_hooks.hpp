#pragma once
// Small scene behaviours that reach the audio manager from buttons and scenes.
#include <string>

#include "engine/object.hpp"

namespace game {

// Starts (or stops) the music when "Main" opens.
class PlayBgm : public engine::Behaviour<PlayBgm> {
 public:
  std::string bgmClip = "bgm";
  void Bgm();

 protected:
  void Start() override;
};

// The audio manager's operations for buttons.
class PlayClip : public engine::Behaviour<PlayClip> {
 public:
  void PlayShortClip(const std::string& clipName);
  void PlayLongClipLoop(const std::string& clipName);
  void PlayLongClipDontLoop(const std::string& clipName);
  void StopLongClip(const std::string& name);
  void PauseLongClip(const std::string& name);
  void PauseAllLongClip();
  void StopAllLongClip();
  void Soundkey();
  void Musickey();
  void AllAudioControl();
};

}  // namespace game

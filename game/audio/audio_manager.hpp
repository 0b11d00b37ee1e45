#pragma once
// The one audio manager: music on channel 0, short effects as one-shots over it, long
// clips on pooled channels, and the sound and music switches kept in the preference store.
#include <map>
#include <memory>
#include <string>

#include "engine/audio_source.hpp"
#include "engine/object.hpp"

namespace game {

class AudioManager : public engine::Behaviour<AudioManager> {
 public:
  // Preference keys of the switches (integers, 1 on and 0 off). A toggle button that keeps
  // its state under one of these shows the switch it flips.
  static constexpr const char* kShortClipKey = "shortClipKey";  // sound: read on waking
  static constexpr const char* kLongClipKey = "longClipKey";    // sound: written, never read
  static constexpr const char* kBgmKey = "bgmKey";              // music: read on waking
  // The family's loudness settings, integers 0..100 (percent); absent means 100.
  static constexpr const char* kMusicVolumeKey = "corner_musicVolume";
  static constexpr const char* kEffectsVolumeKey = "corner_effectsVolume";

  // The manager of `world`, or null before it woke or once it is gone.
  static AudioManager* instance(const engine::World& world);
  // True once the first manager woke; never cleared.
  static bool isHaveAudio();

  bool soundOn() const { return _soundOn; }
  void SetSoundOn(bool v);
  bool musicOn() const { return _musicOn; }
  void SetMusicOn(bool v);

  // Loudness in percent, 0..100 (other values are clamped), stored and applied at once:
  // the music to the music channel, the effects to short and long clips.
  int musicVolume() const { return musicVolume_; }
  void SetMusicVolume(int percent);
  int effectsVolume() const { return effectsVolume_; }
  void SetEffectsVolume(int percent);

  void PlayShortClip(const std::string& clipName);
  // Plays the named clip looped on the music channel while music is on; an unknown name is
  // logged and leaves the channel as it was.
  void PlayBGM(const std::string& clipName);
  void StopBGM();
  void PauseBGM();
  int PlayLongClip(const std::string& clipName, bool isloop);
  void PauseLongClip(const std::string& clipName);
  void StopLongClip(const std::string& clipName);
  void StartAllLongClip();
  void StopAllLongClip();
  void PauseAllLongClip();

  int shortClipKey = 1;
  // Channels by key: 0 is the music channel (on the manager's own object).
  const std::map<int, engine::AudioSource*>& channels() const { return _audioSources; }

 protected:
  void Awake() override;

 private:
  void SetLongClipKey(int v);
  void SetBgmKey(int v);
  std::shared_ptr<engine::AudioClip> Find(const std::string& name) const;
  void ApplyVolumes();

  bool _soundOn = true;
  int _longClipKey = 1;
  bool _musicOn = true;
  int _bgm = 1;
  int musicVolume_ = 100, effectsVolume_ = 100;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> _soundDictionary;
  std::map<int, engine::AudioSource*> _audioSources;
};

// Plays the short clip through the manager of `world`; nothing when it has none.
void PlayShortClip(const engine::World& world, const std::string& clipName);

// Forces the test-visible "first manager" flag back (tests only: one per process otherwise).
void ResetAudioManagerForTests();

}  // namespace game

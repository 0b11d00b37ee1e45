#pragma once
// An audio channel on a scene object.
#include <memory>

#include "engine/audio.hpp"
#include "engine/object.hpp"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings; the copy gets its own channel

  void SetClip(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void Play();
  void Pause();
  void Stop();
  // Mixes a clip over the current one without changing it.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // At a volume of its own (0..1), whatever the source's volume is.
  void PlayOneShotAt(std::shared_ptr<AudioClip> clip, float volume);
  float volume() const { return volume_; }
  bool isPlaying() const;
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Plays the clip when the object wakes.
  bool playOnAwake = true;
  void SetVolume(float v);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AudioChannel* Channel();
  std::unique_ptr<AudioChannel> channel_;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
};

}  // namespace engine

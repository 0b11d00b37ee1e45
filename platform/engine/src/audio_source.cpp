/*
 * Keeps a clip, a volume and two flags for a sound-playing behaviour, and hands them to an audio
 * channel that is built only when first needed. The setters store their value before asking for
 * the channel, so one made while no engine exists is kept and applied when Channel() builds it
 * later.
 */
#include "engine/audio_source.hpp"

#include "engine/engine.hpp"

namespace engine {

// channel_ is left out on purpose: the copy builds its own on first use.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_) {}

AudioChannel* AudioSource::Channel() {
  if (!channel_) {
    Engine* e = Engine::Get();
    if (!e) return nullptr;
    channel_ = std::make_unique<AudioChannel>(e->audio());
    channel_->SetVolume(volume_);
    channel_->SetLoop(loop_);
    channel_->SetPlayOnWake(playOnAwake);
    if (clip_) channel_->SetClip(clip_);
  }
  return channel_.get();
}

void AudioSource::Awake() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDestroy() {
  channel_.reset();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  if (auto* c = Channel()) c->SetClip(clip_);
}

void AudioSource::Play() {
  if (auto* c = Channel()) c->Play();
}

void AudioSource::Pause() {
  if (auto* c = Channel()) c->Pause();
}

void AudioSource::Stop() {
  if (auto* c = Channel()) c->Stop();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (auto* c = Channel()) c->PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::PlayOneShotAt(std::shared_ptr<AudioClip> clip, float volume) {
  if (auto* c = Channel()) c->PlayOneShotAt(std::move(clip), volume);
}

bool AudioSource::isPlaying() const {
  // Looks at channel_ directly, so that merely asking never builds a channel.
  return channel_ && channel_->IsPlaying();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (auto* c = Channel()) c->SetLoop(loop);
}

void AudioSource::SetVolume(float v) {
  volume_ = v;
  if (auto* c = Channel()) c->SetVolume(v);
}

}  // namespace engine

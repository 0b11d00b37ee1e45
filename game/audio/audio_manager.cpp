/*
 * Plays music, one-shot effects and long clips through one map of channels: key 0 carries the
 * music and the one-shots, higher keys are long-clip channels added on demand. Awake registers the
 * manager, fills the clip dictionary and channel 0, then restores volumes and switches, and the
 * play methods rely on that having run. Each switch goes through a private setter that records the
 * new state before it starts or stops sound, because the play methods return early while their
 * state is off.
 */
#include "game/audio/audio_manager.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
// Shared by the whole process, not kept per world: once set, a manager waking in any world
// destroys its own object.
bool g_haveAudio = false;

int ClampPercent(int v) {
  return v < 0 ? 0 : v > 100 ? 100 : v;
}
float Gain(int percent) {
  return static_cast<float>(percent) / 100.0f;
}
}  // namespace

AudioManager* AudioManager::instance(const engine::World& world) {
  return world.services().Find<AudioManager>();
}
bool AudioManager::isHaveAudio() {
  return g_haveAudio;
}
void PlayShortClip(const engine::World& world, const std::string& clipName) {
  if (AudioManager* am = AudioManager::instance(world)) am->PlayShortClip(clipName);
}

void ResetAudioManagerForTests() {
  g_haveAudio = false;
}

void AudioManager::Awake() {
  // A duplicate leaves before it registers itself, so the services keep pointing at the first
  // manager.
  if (g_haveAudio) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  g_haveAudio = true;
  services().Provide(this);
  gameObject().world().DontDestroyOnLoad(&gameObject());
  // Must come before the switches below, since turning music on looks up "bgm" here. Of two clips
  // with the same name, the one loaded later wins.
  if (engine::Assets* assets = services().assets)
    for (auto& clip : assets->LoadAllAudio("AudioClip")) _soundDictionary[clip->name()] = clip;
  // Channel 0 has to be in the map before the switches are restored: PlayBGM and StopBGM use it
  // without a null check.
  engine::AudioSource* music = gameObject().GetComponent<engine::AudioSource>();
  if (!music) music = gameObject().AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  _audioSources[0] = music;

  auto& store = *services().prefs;
  // Before the switches: music that starts here starts at its own loudness.
  musicVolume_ = ClampPercent(store.GetInt(kMusicVolumeKey, 100));
  effectsVolume_ = ClampPercent(store.GetInt(kEffectsVolumeKey, 100));
  ApplyVolumes();
  // The sound key alone decides whether settings were saved before. If it is there but the music
  // key is not, music starts off; if it is absent, both switches start on.
  if (store.HasKey(kShortClipKey)) {
    SetSoundOn(store.GetInt(kShortClipKey) == 1);
    SetMusicOn(store.GetInt(kBgmKey, 0) == 1);
  } else {
    store.SetInt(kShortClipKey, 1);
    store.SetInt(kLongClipKey, 1);
    store.SetInt(kBgmKey, 1);
    SetSoundOn(true);
    SetMusicOn(true);
  }
}

void AudioManager::SetSoundOn(bool v) {
  _soundOn = v;
  auto& store = *services().prefs;
  store.SetInt(kLongClipKey, v ? 1 : 0);
  store.SetInt(kShortClipKey, v ? 1 : 0);
  SetLongClipKey(v ? 1 : 0);
  shortClipKey = v ? 1 : 0;
}

void AudioManager::SetLongClipKey(int v) {
  // Set before the channels are touched, as PlayLongClip refuses to play while this is 0.
  _longClipKey = v;
  if (v == 1)
    StartAllLongClip();
  else
    StopAllLongClip();
}

void AudioManager::SetMusicOn(bool v) {
  _musicOn = v;
  services().prefs->SetInt(kBgmKey, v ? 1 : 0);
  SetBgmKey(v ? 1 : 0);
}

void AudioManager::SetBgmKey(int v) {
  // Has to be stored first: PlayBGM returns at once while _bgm is 0, so turning music on would
  // stay silent.
  _bgm = v;
  if (v != 0)
    PlayBGM("bgm");
  else
    StopBGM();
}

void AudioManager::SetMusicVolume(int percent) {
  musicVolume_ = ClampPercent(percent);
  services().prefs->SetInt(kMusicVolumeKey, musicVolume_);
  ApplyVolumes();
}

void AudioManager::SetEffectsVolume(int percent) {
  effectsVolume_ = ClampPercent(percent);
  services().prefs->SetInt(kEffectsVolumeKey, effectsVolume_);
  ApplyVolumes();
}

// Reaches the channels that exist now; PlayLongClip sets the gain of those it adds later. With
// music at 100 and effects at 40, channel 0 gets 1.0 and the others 0.4.
void AudioManager::ApplyVolumes() {
  for (auto& [key, ch] : _audioSources)
    ch->SetVolume(Gain(key == 0 ? musicVolume_ : effectsVolume_));
}

std::shared_ptr<engine::AudioClip> AudioManager::Find(const std::string& name) const {
  auto it = _soundDictionary.find(name);
  return it == _soundDictionary.end() ? nullptr : it->second;
}

void AudioManager::PlayShortClip(const std::string& clipName) {
  if (shortClipKey == 0) return;
  auto clip = Find(clipName);
  if (!clip) {
    engine::Log("PlayShortClipError:not find clip:" + clipName);
    return;
  }
  // Over the music but at the effects' own loudness.
  _audioSources[0]->PlayOneShotAt(clip, Gain(effectsVolume_));
}

void AudioManager::PlayBGM(const std::string& clipName) {
  if (_bgm == 0) return;
  auto clip = Find(clipName);
  if (!clip) {  // the look-up fails before the music channel is touched
    engine::Log("PlayBGMError:not find clip:" + clipName);
    return;
  }
  engine::AudioSource* music = _audioSources[0];
  music->SetClip(clip);
  music->SetLoop(true);
  music->Play();
}

void AudioManager::StopBGM() {
  engine::AudioSource* music = _audioSources[0];
  // Dropping the clip is what ends the music here; a channel that is not playing keeps its clip
  // and only a line is logged.
  if (music->isPlaying())
    music->SetClip(nullptr);
  else
    engine::Log("StopBGMError:the clip is not playing");
}

void AudioManager::PauseBGM() {
  engine::AudioSource* music = _audioSources[0];
  if (music->isPlaying())
    music->Pause();
  else
    engine::Log("PauseBGMError:the clip is not playing");
}

// Returns how many long-clip channels were busy ahead of the chosen one, or -1 if nothing was
// started. With channels 1 and 2 playing and 3 idle, the clip goes to 3 and the result is 2, one
// less than the channel's key.
int AudioManager::PlayLongClip(const std::string& clipName, bool isloop) {
  if (_longClipKey == 0) return -1;
  auto clip = Find(clipName);
  if (!clip) {
    engine::Log("PlayLongClipError:not find clip:" + clipName);
    return -1;
  }
  // The same clip never runs on two channels at once; the music channel counts too.
  for (auto& [key, ch] : _audioSources)
    if (ch->isPlaying() && ch->clip() == clip) {
      engine::Log("PlayLongClipError:the clip is playing");
      return -1;
    }
  engine::AudioSource* music = _audioSources[0];
  engine::AudioSource* found = nullptr;
  int busy = 0;
  for (auto& [key, ch] : _audioSources) {
    if (ch == music) continue;
    // Either condition frees a channel, so one that is no longer playing is reused even if it
    // still holds a clip.
    if (!ch->isPlaying() || !ch->clip()) {
      found = ch;
      break;
    }
    ++busy;
  }
  if (!found) {
    found = gameObject().AddComponent<engine::AudioSource>();
    found->playOnAwake = false;
    found->SetVolume(Gain(effectsVolume_));
    // The size is read before the new entry goes in, and entries are never removed, so keys stay
    // consecutive: with only the music channel present, the first long-clip channel gets key 1.
    _audioSources[static_cast<int>(_audioSources.size())] = found;
  }
  found->SetClip(clip);
  found->Play();
  found->SetLoop(isloop);
  return busy;
}

void AudioManager::PauseLongClip(const std::string& clipName) {
  auto clip = Find(clipName);
  if (clip)
    for (auto& [key, ch] : _audioSources)
      if (ch->clip() == clip) {
        ch->Pause();
        return;
      }
  // Reached both for an unknown name and for a known clip that no channel holds.
  engine::Log("PauseLongClipError: not find clip:" + clipName);
}

void AudioManager::StopLongClip(const std::string& clipName) {
  auto clip = Find(clipName);
  if (clip)
    for (auto& [key, ch] : _audioSources)
      if (ch->clip() == clip) {
        if (ch->isPlaying()) ch->Stop();
        ch->SetClip(nullptr);
        return;
      }
  engine::Log("StopLongClipError:not find clip:" + clipName);
}

void AudioManager::StartAllLongClip() {
  // The count check keeps operator[] from inserting a null channel under key 0, which the loop
  // would then call.
  engine::AudioSource* music = _audioSources.count(0) ? _audioSources[0] : nullptr;
  for (auto& [key, ch] : _audioSources)
    if (ch != music) ch->Play();
}

void AudioManager::StopAllLongClip() {
  engine::AudioSource* music = _audioSources.count(0) ? _audioSources[0] : nullptr;
  for (auto& [key, ch] : _audioSources)
    if (ch != music && ch->isPlaying()) {
      ch->Stop();
      ch->SetClip(nullptr);
    }
}

void AudioManager::PauseAllLongClip() {
  engine::AudioSource* music = _audioSources.count(0) ? _audioSources[0] : nullptr;
  for (auto& [key, ch] : _audioSources)
    if (ch != music && ch->isPlaying()) {
      engine::Log("PauseAllLongClip");
      ch->Pause();
    }
}

}  // namespace game

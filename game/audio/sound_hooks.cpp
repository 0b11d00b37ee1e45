#include "game/audio/sound_hooks.hpp"

#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"

namespace game {

void PlayBgm::Start() {
  if (gameObject().world().activeSceneName() == "Main") Bgm();
}

void PlayBgm::Bgm() {
  AudioManager* am = AudioManager::instance();
  if (!am) return;
  if (look::Store().GetInt(AudioManager::kBgmKey, 0) == 1)
    am->PlayBGM(bgmClip);
  else
    am->StopBGM();
}

namespace {
template <class Fn>
void WithManager(Fn fn) {
  if (AudioManager* am = AudioManager::instance()) fn(*am);
}
}  // namespace

void PlayClip::PlayShortClip(const std::string& n) {
  WithManager([&](AudioManager& a) { a.PlayShortClip(n); });
}
void PlayClip::PlayLongClipLoop(const std::string& n) {
  WithManager([&](AudioManager& a) { a.PlayLongClip(n, true); });
}
void PlayClip::PlayLongClipDontLoop(const std::string& n) {
  WithManager([&](AudioManager& a) { a.PlayLongClip(n, false); });
}
void PlayClip::StopLongClip(const std::string& n) {
  WithManager([&](AudioManager& a) { a.StopLongClip(n); });
}
void PlayClip::PauseLongClip(const std::string& n) {
  WithManager([&](AudioManager& a) { a.PauseLongClip(n); });
}
void PlayClip::PauseAllLongClip() {
  WithManager([](AudioManager& a) { a.PauseAllLongClip(); });
}
void PlayClip::StopAllLongClip() {
  WithManager([](AudioManager& a) { a.StopAllLongClip(); });
}
void PlayClip::Soundkey() {
  WithManager([](AudioManager& a) { a.SetSoundOn(!a.soundOn()); });
}
void PlayClip::Musickey() {
  WithManager([](AudioManager& a) { a.SetMusicOn(!a.musicOn()); });
}
void PlayClip::AllAudioControl() {
  WithManager([](AudioManager& a) {
    a.SetSoundOn(!a.soundOn());
    a.SetMusicOn(!a.musicOn());
  });
}

}  // namespace game

/*
 * Lets scenes and buttons drive the world's audio manager, which is looked up anew on each call
 * and never kept. The music behaviour acts on the stored music preference when its scene starts;
 * the button behaviour forwards its calls through one helper that checks for null. Without a
 * manager every call here does nothing.
 */
#include "game/audio/sound_hooks.hpp"

#include "engine/prefs.hpp"
#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"

namespace game {

void PlayBgm::Start() {
  if (gameObject().world().activeSceneName() == "Main") Bgm();
}

void PlayBgm::Bgm() {
  AudioManager* am = AudioManager::instance(gameObject().world());
  if (!am) return;
  // A preference that was never stored reads as 0, so the music stays stopped until a 1 has been
  // saved.
  if (services().prefs->GetInt(AudioManager::kBgmKey, 0) == 1)
    am->PlayBGM(bgmClip);
  else
    am->StopBGM();
}

namespace {
template <class Fn>
void WithManager(const engine::Component& c, Fn fn) {
  if (AudioManager* am = AudioManager::instance(c.gameObject().world())) fn(*am);
}
}  // namespace

void PlayClip::PlayShortClip(const std::string& n) {
  WithManager(*this, [&](AudioManager& a) { a.PlayShortClip(n); });
}
void PlayClip::PlayLongClipLoop(const std::string& n) {
  WithManager(*this, [&](AudioManager& a) { a.PlayLongClip(n, true); });
}
void PlayClip::PlayLongClipDontLoop(const std::string& n) {
  WithManager(*this, [&](AudioManager& a) { a.PlayLongClip(n, false); });
}
void PlayClip::StopLongClip(const std::string& n) {
  WithManager(*this, [&](AudioManager& a) { a.StopLongClip(n); });
}
void PlayClip::PauseLongClip(const std::string& n) {
  WithManager(*this, [&](AudioManager& a) { a.PauseLongClip(n); });
}
void PlayClip::PauseAllLongClip() {
  WithManager(*this, [](AudioManager& a) { a.PauseAllLongClip(); });
}
void PlayClip::StopAllLongClip() {
  WithManager(*this, [](AudioManager& a) { a.StopAllLongClip(); });
}
void PlayClip::Soundkey() {
  WithManager(*this, [](AudioManager& a) { a.SetSoundOn(!a.soundOn()); });
}
void PlayClip::Musickey() {
  WithManager(*this, [](AudioManager& a) { a.SetMusicOn(!a.musicOn()); });
}
void PlayClip::AllAudioControl() {
  WithManager(*this, [](AudioManager& a) {
    // Each switch flips from its own state: sound on with music off becomes sound off with music
    // on.
    a.SetSoundOn(!a.soundOn());
    a.SetMusicOn(!a.musicOn());
  });
}

}  // namespace game

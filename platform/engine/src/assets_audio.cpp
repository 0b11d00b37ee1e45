/*
 * Loads audio clips by resource path, caching each under the path without its extension, and loads
 * whole folders by passing each listed name through the same cached path.
 */
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace engine {

std::shared_ptr<AudioClip> Assets::LoadAudio(std::string_view path) {
  if (auto it = audio_.find(path); it != audio_.end()) return it->second;
  if (!IsSafePath(path)) {
    LogRefused(path);
    return nullptr;
  }
  // The order decides: when both files exist, the .wav is used.
  for (const char* ext : {".wav", ".ogg"}) {
    if (!Exists(path, ext)) continue;
    auto file = Resolve(path, ext);
    if (!file) return nullptr;
    auto clip = AudioClip::Load(*file, [](std::string_view l) { Log(l); });
    // Whatever Load returned is cached, so a null result isn't tried again.
    audio_[std::string(path)] = clip;
    return clip;
  }
  LogOnce("Missing audio clip: \"" + std::string(path) + "\"");
  return nullptr;
}

std::vector<std::shared_ptr<AudioClip>> Assets::LoadAllAudio(std::string_view folder) {
  std::vector<std::string> names = ListFolder(folder, ".wav");
  for (auto& n : ListFolder(folder, ".ogg")) names.push_back(n);
  std::sort(names.begin(), names.end(), NaturalLess);
  // "hit.wav" beside "hit.ogg" lists "hit" twice; sorting made the two adjacent, as unique needs.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::shared_ptr<AudioClip>> out;
  for (const auto& n : names)
    if (auto c = LoadAudio(std::string(folder) + "/" + n)) out.push_back(c);
  return out;
}

}  // namespace engine

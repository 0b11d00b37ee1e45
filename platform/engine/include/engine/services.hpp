#pragma once
// What game code reaches the machine through, handed to a world by whoever runs it: the
// engine fills in its own parts at start-up, the program adds the native host, the ad network
// and the random generator, and a test hands in fakes of its own. Components read it through
// `services()`, helpers that are not components take what they need as parameters.
//
// Lifetime: every pointer is owned elsewhere (the engine, the program, the test) and must
// outlive the world's objects that use it. Any of them may be null in a world that runs
// without an engine; `prefs` never is (a world starts with an in-memory store of its own).
#include <map>
#include <random>
#include <typeindex>

#include "engine/object.hpp"

namespace host {
class NativeHost;
}
namespace adnetwork {
class Network;
}

namespace engine {

class Assets;
class AudioSystem;
class Engine;
class Input;
class PhotoWriter;
class PreferenceStore;

struct Services {
  PreferenceStore* prefs = nullptr;
  Assets* assets = nullptr;
  Input* input = nullptr;
  AudioSystem* audio = nullptr;
  PhotoWriter* photos = nullptr;
  // The screen's size, the renderer, frame hooks and the data folder.
  Engine* engine = nullptr;
  host::NativeHost* host = nullptr;
  adnetwork::Network* adNetwork = nullptr;
  // Every random choice of the game draws from it, so a run with fixed steps repeats.
  std::mt19937* random = nullptr;

  // Components that serve every scene (the game's sound and ads hubs) make themselves known
  // here while they live; Find gives the one of type T, or null once it is gone.
  template <class T>
  void Provide(T* hub) {
    hubs_[std::type_index(typeid(T))] = hub;
  }
  template <class T>
  T* Find() const {
    auto it = hubs_.find(std::type_index(typeid(T)));
    return it == hubs_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  std::map<std::type_index, Ref<Component>> hubs_;
};

}  // namespace engine

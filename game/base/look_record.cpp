#include "game/base/look_record.hpp"

#include "engine/engine.hpp"

namespace game::look {

engine::PreferenceStore& Store() {
  // Without an engine (a unit test of pure code) a private store keeps calls harmless.
  static engine::PreferenceStore fallback;
  engine::Engine* e = engine::Engine::Get();
  return e ? e->prefs() : fallback;
}

}  // namespace game::look

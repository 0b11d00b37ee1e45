#include "engine/world.hpp"

namespace game {

void RegisterDemoScenes() {
  engine::SceneRegistry::Get().Register("Demo", [](engine::World& w) { w.CreateObject("demo"); });
}

}  // namespace game

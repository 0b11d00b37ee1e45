#include "engine/world.hpp"

namespace game {

void DemoScene() {
  engine::SceneRegistry::Get().Register("Demo", [](engine::World& w) { w.CreateObject("demo"); });
}

}  // namespace game

#include "game/scenes/scene_names.hpp"
#include "game/shell/app.hpp"

namespace game {

void RegisterShellScenes();
void RegisterDemoScenes();
void RegisterPrincessChainScenes();

void RegisterScenes() {
  RegisterShellScenes();
  RegisterDemoScenes();
  RegisterPrincessChainScenes();
}

const char* FirstSceneName() { return scenes::kLoading; }

}  // namespace game

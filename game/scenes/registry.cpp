#include "game/shell/app.hpp"

namespace game {

void DemoScene();  // until the game's own scenes exist

void RegisterScenes() { DemoScene(); }

const char* FirstSceneName() { return "Demo"; }

}  // namespace game

#pragma once
#include "game/shell/launch_options.hpp"

namespace game {

// Registers every scene and template of the game (called once, before the first scene).
void RegisterScenes();
// The first scene when no --scene is given.
const char* FirstSceneName();
// Runs the game until it quits or the frame count runs out; returns the exit code.
int Run(const LaunchOptions& options);

}  // namespace game

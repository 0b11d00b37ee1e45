#pragma once
#include <string>

#include "engine/world.hpp"
#include "game/shell/launch_options.hpp"

namespace game {

// Registers every scene and template of the game (called once, before the first scene).
void RegisterScenes();
// The first scene when no --scene is given.
const char* FirstSceneName();
// The objects that the first scene brings up and that live through every scene: the hub
// and the audio manager. A start in another scene (--scene) builds them first.
void BuildStartupObjects(engine::World& w);
// The names of every registered scene, for messages ("Crown, Demo, ...").
std::string SceneNameList();
// Runs the game until it quits or the frame count runs out; returns the exit code.
int Run(const LaunchOptions& options);

}  // namespace game

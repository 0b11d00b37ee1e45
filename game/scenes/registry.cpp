/*
 * Runs the scene groups' registration functions in one call and gives the loading scene's name as
 * the first. The menu looks scenes up in the registry while it is built, so registration has to
 * come before it.
 */
#include "game/base/scene_names.hpp"
#include "game/shell/app.hpp"

namespace game {

void RegisterShellScenes();
void RegisterDemoScenes();
void RegisterPrincessChainScenes();
void RegisterShowcaseScene();
void RegisterAdNetworkScene();
void RegisterJewelScenes();
void RegisterPonyScene();
void RegisterAlbumScene();
void RegisterCornerScene();

void RegisterScenes() {
  RegisterShellScenes();
  RegisterDemoScenes();
  RegisterPrincessChainScenes();
  RegisterShowcaseScene();
  RegisterAdNetworkScene();
  RegisterJewelScenes();
  RegisterPonyScene();
  RegisterAlbumScene();
  RegisterCornerScene();
}

const char* FirstSceneName() {
  return scenes::kLoading;
}

}  // namespace game

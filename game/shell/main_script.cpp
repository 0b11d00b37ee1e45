/*
 * Sets up the hub's ads and bottom banner when the scene starts, and passes the Escape key and
 * privacy requests to the hub; without a hub nothing happens.
 */
#include "game/shell/main_script.hpp"

#include "engine/engine.hpp"
#include "game/ads/ad_manager.hpp"

namespace game {

void MainScript::Start() {
  AdManager* hub = AdManager::instance();
  if (!hub) return;
  hub->init();
  hub->setBannerVisibility(hub->isAdOpen());
  hub->setBannerBottom(true);
}

void MainScript::Update() {
  engine::Engine* e = engine::Engine::Get();
  if (e && e->input().GetKeyDown(SDLK_ESCAPE))
    if (AdManager* hub = AdManager::instance()) hub->exit();
}

void MainScript::showPrivacy(int value) {
  if (AdManager* hub = AdManager::instance()) hub->showPrivacy(value);
}

}  // namespace game

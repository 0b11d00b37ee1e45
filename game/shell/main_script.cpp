/*
 * Sets up ads and the banner when the scene starts, then passes the escape key and privacy
 * requests on to the hub. The hub is looked up anew for each use, and without one nothing happens.
 */
#include "game/shell/main_script.hpp"

#include "engine/input.hpp"
#include "engine/world.hpp"
#include "game/ads/ad_manager.hpp"

namespace game {

void MainScript::Start() {
  AdManager* hub = AdManager::instance(gameObject().world());
  if (!hub) return;
  hub->init();
  hub->setBannerVisibility(hub->isAdOpen());
  hub->setBannerBottom(true);
}

void MainScript::Update() {
  engine::Input* input = services().input;
  if (input && input->GetKeyDown(SDLK_ESCAPE))
    if (AdManager* hub = AdManager::instance(gameObject().world())) hub->exit();
}

void MainScript::showPrivacy(int value) {
  if (AdManager* hub = AdManager::instance(gameObject().world())) hub->showPrivacy(value);
}

}  // namespace game

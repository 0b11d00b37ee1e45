/*
 * Reads the hub afresh on each call; a world without one gives 0.
 */
#include "game/ads/banner_band.hpp"

#include "game/ads/ad_manager.hpp"

namespace game {

float BannerBand(const engine::World& world) {
  AdManager* hub = AdManager::instance(world);
  return hub && hub->isAdOpen() ? kBannerBand : 0.0f;
}

}  // namespace game

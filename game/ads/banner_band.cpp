#include "game/ads/banner_band.hpp"

#include "game/ads/ad_manager.hpp"

namespace game {

float BannerBand() {
  AdManager* hub = AdManager::instance();
  return hub && hub->isAdOpen() ? kBannerBand : 0.0f;
}

}  // namespace game

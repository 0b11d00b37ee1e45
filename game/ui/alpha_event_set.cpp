/*
 * At start, hands kThreshold to the object's image; without an image nothing happens.
 */
#include "game/ui/alpha_event_set.hpp"

#include "engine/ui_image.hpp"

namespace game {

void AlphaEventSet::Start() {
  if (auto* img = gameObject().GetComponent<engine::Image>())
    img->alphaHitTestMinimumThreshold = kThreshold;
}

}  // namespace game

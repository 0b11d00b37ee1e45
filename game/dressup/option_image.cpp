/*
 * Loads option images and works out their size at a given height, answering null or nullopt where
 * there is nothing to show.
 */
#include "game/dressup/option_image.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"

namespace game::option {

std::shared_ptr<engine::Sprite> LoadImage(engine::Assets* assets, const std::string& path) {
  std::shared_ptr<engine::Sprite> s = assets ? assets->LoadSprite(path) : nullptr;
  if (!s) engine::Log("Option image \"" + path + "\" is missing; its button keeps the template");
  return s;
}

std::optional<engine::Vec2> SizeAtHeight(const std::shared_ptr<engine::Sprite>& sprite,
                                         float height) {
  // Written as !(x > 0) so that a NaN side is refused too.
  if (!sprite || !(sprite->rect.h > 0) || !(sprite->rect.w > 0)) return std::nullopt;
  // A 200 x 300 image at height 150 becomes 100 x 150.
  return engine::Vec2{height / sprite->rect.h * sprite->rect.w, height};
}

}  // namespace game::option

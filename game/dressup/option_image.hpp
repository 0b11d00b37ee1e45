#pragma once
// Option images of the choosers' rows, by numbered resource path.
#include <memory>
#include <optional>
#include <string>

#include "engine/math.hpp"
#include "engine/render.hpp"

namespace engine {
class Assets;
}

namespace game::option {

// The image, or null with a log line: the button then keeps its template's look and size.
std::shared_ptr<engine::Sprite> LoadImage(engine::Assets* assets, const std::string& path);
// The image's size scaled to `height` with its aspect kept (150 / image height x image
// width); nullopt for no image or an image without height, so nothing divides by zero.
std::optional<engine::Vec2> SizeAtHeight(const std::shared_ptr<engine::Sprite>& sprite,
                                         float height);

}  // namespace game::option

#include "skeleton/atlas.hpp"

namespace skeleton {

void AtlasRegion::StoredUV(float s, float t, float& u, float& v) const {
  float px, py;
  if (rotated) {
    // The upright image was turned clockwise: its top row runs down the right edge.
    px = static_cast<float>(x) + (1 - t) * static_cast<float>(width);
    py = static_cast<float>(y) + s * static_cast<float>(height);
  } else {
    px = static_cast<float>(x) + s * static_cast<float>(width);
    py = static_cast<float>(y) + t * static_cast<float>(height);
  }
  u = px / static_cast<float>(pageWidth);
  v = py / static_cast<float>(pageHeight);
}

void AtlasRegion::OriginalUV(float s, float t, float& u, float& v) const {
  float ow = static_cast<float>(originalWidth), oh = static_cast<float>(originalHeight);
  float sw = static_cast<float>(UprightWidth()), sh = static_cast<float>(UprightHeight());
  // Pixels trimmed from the top: what the stored part and the bottom trim leave over.
  float topTrim = oh - sh - static_cast<float>(offsetY);
  StoredUV((s * ow - static_cast<float>(offsetX)) / sw, (t * oh - topTrim) / sh, u, v);
}

const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &regions_[static_cast<size_t>(it->second)];
}

}  // namespace skeleton

#include "skeleton/attachment.hpp"

#include <cmath>
#include <numbers>

namespace skeleton {

RegionAttachment::RegionAttachment(std::string name, std::string path, Color color,
                                   std::shared_ptr<const Atlas> atlas, const AtlasRegion& region,
                                   const RegionPlacement& placement)
    : Attachment(AttachmentType::kRegion, std::move(name), std::move(path), color, std::move(atlas),
                 region),
      placement_(placement) {
  const RegionPlacement& p = placement_;
  // Lay the stored (trimmed) part of the image inside the whole image's rectangle.
  float perPixelX = p.width / static_cast<float>(region.originalWidth) * p.scaleX;
  float perPixelY = p.height / static_cast<float>(region.originalHeight) * p.scaleY;
  float left = -p.width / 2 * p.scaleX + static_cast<float>(region.offsetX) * perPixelX;
  float bottom = -p.height / 2 * p.scaleY + static_cast<float>(region.offsetY) * perPixelY;
  float right = left + static_cast<float>(region.UprightWidth()) * perPixelX;
  float top = bottom + static_cast<float>(region.UprightHeight()) * perPixelY;

  float radians = p.rotation * std::numbers::pi_v<float> / 180;
  float cos = std::cos(radians), sin = std::sin(radians);
  const float local[8] = {left, bottom, left, top, right, top, right, bottom};
  for (int i = 0; i < 4; ++i) {
    float lx = local[2 * i], ly = local[2 * i + 1];
    corners_[2 * i] = lx * cos - ly * sin + p.x;
    corners_[2 * i + 1] = lx * sin + ly * cos + p.y;
  }
  // Same corner order; t runs down the image, so the bottom is t = 1.
  const float st[8] = {0, 1, 0, 0, 1, 0, 1, 1};
  for (int i = 0; i < 4; ++i)
    region.StoredUV(st[2 * i], st[2 * i + 1], uvs_[2 * i], uvs_[2 * i + 1]);
}

MeshAttachment::MeshAttachment(std::string name, std::string path, Color color,
                               std::shared_ptr<const Atlas> atlas, const AtlasRegion& region,
                               std::shared_ptr<const MeshGeometry> geometry, float width,
                               float height, const MeshAttachment* parentMesh)
    : Attachment(AttachmentType::kMesh, std::move(name), std::move(path), color, std::move(atlas),
                 region),
      geometry_(std::move(geometry)),
      width_(width),
      height_(height),
      parentMesh_(parentMesh) {
  uvs_.resize(geometry_->regionUVs.size());
  for (size_t i = 0; i + 1 < uvs_.size(); i += 2) {
    region.OriginalUV(geometry_->regionUVs[i], geometry_->regionUVs[i + 1], uvs_[i], uvs_[i + 1]);
  }
}

}  // namespace skeleton

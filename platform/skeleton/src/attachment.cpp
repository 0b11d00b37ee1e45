/*
 * Prepares attachment geometry once, at construction, so that drawing only has to transform
 * points. A region gets corner positions in its bone's space and matching page coordinates, for
 * the full rectangle and for the part to fill. A mesh shares its geometry and gets only page
 * coordinates of its own.
 */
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
  // Width 100 for 50 original pixels is 2 units per pixel; an offsetX of 5 gives left = -50 + 10 =
  // -40, and 30 stored pixels end at 20.
  float left = -p.width / 2 * p.scaleX + static_cast<float>(region.offsetX) * perPixelX;
  // offsetY counts from the bottom edge, because y points up here.
  float bottom = -p.height / 2 * p.scaleY + static_cast<float>(region.offsetY) * perPixelY;
  float right = left + static_cast<float>(region.UprightWidth()) * perPixelX;
  float top = bottom + static_cast<float>(region.UprightHeight()) * perPixelY;

  float radians = p.rotation * std::numbers::pi_v<float> / 180;
  float cos = std::cos(radians), sin = std::sin(radians);
  // The point (s, t) of the stored image (t down) in the bone's space.
  auto place = [&](float s, float t, float* xy) {
    float lx = left + s * (right - left), ly = top - t * (top - bottom);
    xy[0] = lx * cos - ly * sin + p.x;
    xy[1] = lx * sin + ly * cos + p.y;
  };
  // Bottom-left, top-left, top-right, bottom-right.
  const float st[8] = {0, 1, 0, 0, 1, 0, 1, 1};
  // Corners and UVs must share one order, as the triangle indices address both.
  for (int i = 0; i < 4; ++i) {
    place(st[2 * i], st[2 * i + 1], corners_ + 2 * i);
    region.StoredUV(st[2 * i], st[2 * i + 1], uvs_[2 * i], uvs_[2 * i + 1]);
  }
  // Without an outline the shape is the rectangle itself, as two triangles sharing the diagonal
  // 0-2, so readers of the shape need no special case.
  if (!region.hasShape) {
    shapeCorners_.assign(corners_, corners_ + 8);
    shapeUVs_.assign(uvs_, uvs_ + 8);
    shapeTriangles_ = {0, 1, 2, 2, 3, 0};
    return;
  }
  // Only the inked part: the rest of the rectangle is transparent and would cost fill.
  const float sw = static_cast<float>(region.UprightWidth());
  const float sh = static_cast<float>(region.UprightHeight());
  const std::vector<float>& shape = region.shapeVertices;
  shapeCorners_.resize(shape.size());
  shapeUVs_.resize(shape.size());
  for (size_t i = 0; i + 1 < shape.size(); i += 2) {
    // Outline vertices are pixels of the upright stored image with y down, the same sense as t.
    float s = shape[i] / sw, t = shape[i + 1] / sh;
    place(s, t, &shapeCorners_[i]);
    region.StoredUV(s, t, shapeUVs_[i], shapeUVs_[i + 1]);
  }
  shapeTriangles_ = region.shapeTriangles;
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
  // Reads the member because the `geometry` parameter has been moved from; it must not be null.
  // Its UVs refer to the untrimmed image, so OriginalUV corrects for trimming and rotation.
  uvs_.resize(geometry_->regionUVs.size());
  for (size_t i = 0; i + 1 < uvs_.size(); i += 2) {
    region.OriginalUV(geometry_->regionUVs[i], geometry_->regionUVs[i + 1], uvs_[i], uvs_[i + 1]);
  }
}

}  // namespace skeleton

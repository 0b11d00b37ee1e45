/*
 * Works out attachment geometry once, at construction, so that drawing only has to apply bone
 * transforms and colours. A region attachment gets positions in the bone's space and page texture
 * coordinates for its full rectangle, its inked shape and, when the region has one, its opaque
 * middle with the surrounding rest. All of these go through the same placement, so they line up. A
 * mesh attachment keeps its positions in geometry it can share and maps only the texture
 * coordinates to its own region.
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
  // For an original 100 pixels wide shown at width 50 and scale 1, a pixel is 0.5 units; with
  // offsetX 10 and a stored width of 60, left is -25 + 5 = -20 and right is 10. A negative scale
  // makes left larger than right, which mirrors the image.
  float left = -p.width / 2 * p.scaleX + static_cast<float>(region.offsetX) * perPixelX;
  float bottom = -p.height / 2 * p.scaleY + static_cast<float>(region.offsetY) * perPixelY;
  float right = left + static_cast<float>(region.UprightWidth()) * perPixelX;
  float top = bottom + static_cast<float>(region.UprightHeight()) * perPixelY;

  float radians = p.rotation * std::numbers::pi_v<float> / 180;
  float cos = std::cos(radians), sin = std::sin(radians);
  // The point (s, t) of the stored image (t down) in the bone's space.
  auto place = [&](float s, float t, float* xy) {
    // Scale is already in the edges, so the order is scale, rotate, then move. t runs down while y
    // runs up, hence the subtraction from top.
    float lx = left + s * (right - left), ly = top - t * (top - bottom);
    xy[0] = lx * cos - ly * sin + p.x;
    xy[1] = lx * sin + ly * cos + p.y;
  };
  // Bottom-left, top-left, top-right, bottom-right.
  const float st[8] = {0, 1, 0, 0, 1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    place(st[2 * i], st[2 * i + 1], corners_ + 2 * i);
    region.StoredUV(st[2 * i], st[2 * i + 1], uvs_[2 * i], uvs_[2 * i + 1]);
  }
  const float sw = static_cast<float>(region.UprightWidth());
  const float sh = static_cast<float>(region.UprightHeight());
  // Vertices in pixels of the stored image to the bone's space and the page.
  auto placeAll = [&](const std::vector<float>& pixels, std::vector<float>& xy,
                      std::vector<float>& uv) {
    xy.resize(pixels.size());
    uv.resize(pixels.size());
    for (size_t i = 0; i + 1 < pixels.size(); i += 2) {
      // Shape pixels count from the corner of the trimmed image, so they are divided by the stored
      // upright size, not the original one.
      float s = pixels[i] / sw, t = pixels[i + 1] / sh;
      place(s, t, &xy[i]);
      region.StoredUV(s, t, uv[i], uv[i + 1]);
    }
  };
  if (region.hasOpaque()) {
    hasOpaque_ = true;
    const float x0 = static_cast<float>(region.opaqueX) / sw;
    const float y0 = static_cast<float>(region.opaqueY) / sh;
    const float x1 = static_cast<float>(region.opaqueX + region.opaqueWidth) / sw;
    const float y1 = static_cast<float>(region.opaqueY + region.opaqueHeight) / sh;
    const float rect[8] = {x0, y1, x0, y0, x1, y0, x1, y1};  // as the corners
    for (int i = 0; i < 4; ++i) {
      place(rect[2 * i], rect[2 * i + 1], opaqueCorners_ + 2 * i);
      region.StoredUV(rect[2 * i], rect[2 * i + 1], opaqueUVs_[2 * i], opaqueUVs_[2 * i + 1]);
    }
    placeAll(region.opaqueRestVertices, restCorners_, restUVs_);
    restTriangles_ = region.opaqueRestTriangles;
  }
  // Without a shape the full rectangle stands in for it, so drawing code can use the shape arrays
  // without asking.
  if (!region.hasShape) {
    shapeCorners_.assign(corners_, corners_ + 8);
    shapeUVs_.assign(uvs_, uvs_ + 8);
    shapeTriangles_ = {0, 1, 2, 2, 3, 0};
    return;
  }
  // Only the inked part: the rest of the rectangle is transparent and would cost fill.
  placeAll(region.shapeVertices, shapeCorners_, shapeUVs_);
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
  // Read geometry_, not the parameter, which has been moved from. The source coordinates are
  // fractions of the whole untrimmed image, so OriginalUV accounts for the trim.
  uvs_.resize(geometry_->regionUVs.size());
  for (size_t i = 0; i + 1 < uvs_.size(); i += 2) {
    region.OriginalUV(geometry_->regionUVs[i], geometry_->regionUVs[i + 1], uvs_[i], uvs_[i + 1]);
  }
}

}  // namespace skeleton

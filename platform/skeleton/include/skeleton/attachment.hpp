#pragma once
// What a slot shows: a rectangle image (region) or a textured triangle list (mesh).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/atlas.hpp"
#include "skeleton/color.hpp"

namespace skeleton {

enum class AttachmentType { kRegion, kMesh };

// Attachments of loaded data are read-only and live as long as their SkeletonData. Copies
// made at run time (Skeleton::MakeCopyOnRegion) live as long as the skeleton that made them.
class Attachment {
 public:
  virtual ~Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  AttachmentType type() const { return type_; }
  // The name skins and slots know it by.
  const std::string& name() const { return name_; }
  // The atlas region's name.
  const std::string& path() const { return path_; }
  const Color& color() const { return color_; }
  // The region drawn and the atlas it belongs to (kept alive by the attachment).
  const AtlasRegion& region() const { return *region_; }
  const AtlasPage& page() const { return atlas_->pages()[static_cast<size_t>(region_->page)]; }
  const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }

 protected:
  Attachment(AttachmentType type, std::string name, std::string path, Color color,
             std::shared_ptr<const Atlas> atlas, const AtlasRegion& region)
      : type_(type),
        name_(std::move(name)),
        path_(std::move(path)),
        color_(color),
        atlas_(std::move(atlas)),
        region_(&region) {}

 private:
  AttachmentType type_;
  std::string name_;
  std::string path_;
  Color color_;
  std::shared_ptr<const Atlas> atlas_;
  const AtlasRegion* region_;
};

// Placement of a region attachment in its slot bone's space (lengths in canvas units).
struct RegionPlacement {
  float x = 0, y = 0;  // centre of the image
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // size of the whole untrimmed image
};

class RegionAttachment final : public Attachment {
 public:
  RegionAttachment(std::string name, std::string path, Color color,
                   std::shared_ptr<const Atlas> atlas, const AtlasRegion& region,
                   const RegionPlacement& placement);

  const RegionPlacement& placement() const { return placement_; }
  // Corners of the stored image in the bone's space: bottom-left, top-left, top-right,
  // bottom-right, as x, y pairs.
  const float* corners() const { return corners_; }
  // Page texture coordinates of the same corners, as u, v pairs.
  const float* uvs() const { return uvs_; }

  // What is drawn: the region's shape (or the four corners when it has none) in the bone's
  // space as x, y pairs, its page texture coordinates as u, v pairs and its triangles.
  const std::vector<float>& shapeCorners() const { return shapeCorners_; }
  const std::vector<float>& shapeUVs() const { return shapeUVs_; }
  const std::vector<std::uint16_t>& shapeTriangles() const { return shapeTriangles_; }

  // The same picture in two parts when its region has an opaque middle: the middle's four
  // corners (as corners()) with their texture coordinates, which may be drawn without
  // blending at full alpha, and the rest in the form of the shape.
  bool hasOpaque() const { return hasOpaque_; }
  const float* opaqueCorners() const { return opaqueCorners_; }
  const float* opaqueUVs() const { return opaqueUVs_; }
  const std::vector<float>& restCorners() const { return restCorners_; }
  const std::vector<float>& restUVs() const { return restUVs_; }
  const std::vector<std::uint16_t>& restTriangles() const { return restTriangles_; }

 private:
  RegionPlacement placement_;
  float corners_[8];
  float uvs_[8];
  bool hasOpaque_ = false;
  float opaqueCorners_[8] = {};
  float opaqueUVs_[8] = {};
  std::vector<float> restCorners_;
  std::vector<float> restUVs_;
  std::vector<std::uint16_t> restTriangles_;
  std::vector<float> shapeCorners_;
  std::vector<float> shapeUVs_;
  std::vector<std::uint16_t> shapeTriangles_;
};

// The shape of a mesh, shared by a mesh and the linked copies made from it.
struct MeshGeometry {
  int vertexCount = 0;
  std::vector<float> regionUVs;          // s, t per vertex over the original image (t down)
  std::vector<std::uint16_t> triangles;  // three vertex indices per triangle
  bool weighted = false;
  std::vector<float> vertices;  // unweighted: x, y per vertex in the slot bone's space
  // Weighted: per vertex a count n, then n bone indices (into the skeleton's bones).
  std::vector<int> bones;
  std::vector<float> weights;  // weighted: x, y, weight per bone of each vertex, same order
};

class MeshAttachment final : public Attachment {
 public:
  MeshAttachment(std::string name, std::string path, Color color,
                 std::shared_ptr<const Atlas> atlas, const AtlasRegion& region,
                 std::shared_ptr<const MeshGeometry> geometry, float width, float height,
                 const MeshAttachment* parentMesh);

  const MeshGeometry& geometry() const { return *geometry_; }
  const std::shared_ptr<const MeshGeometry>& sharedGeometry() const { return geometry_; }
  // Page texture coordinates, u, v per vertex.
  const std::vector<float>& uvs() const { return uvs_; }
  // Size of the original image in canvas units; kept by linked copies.
  float width() const { return width_; }
  float height() const { return height_; }
  // For a linked copy, the mesh whose geometry it shares; null for a mesh of loaded data.
  const MeshAttachment* parentMesh() const { return parentMesh_; }

 private:
  std::shared_ptr<const MeshGeometry> geometry_;
  std::vector<float> uvs_;
  float width_;
  float height_;
  const MeshAttachment* parentMesh_;
};

}  // namespace skeleton

#pragma once
// Atlas pages and regions (docs/atlas-format.md).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

struct AtlasPage {
  std::string file;  // PNG file name, next to the atlas file
  int width = 0;     // pixels
  int height = 0;
  // The engine's texture for this page; the runtime never touches it. Filled by the owner of
  // the atlas after loading, before drawing.
  void* rendererObject = nullptr;
};

struct AtlasRegion {
  std::string name;
  int index = 0;  // position in Atlas::regions()
  int page = 0;   // index into Atlas::pages()
  // Rectangle on the page as stored, in page pixels (y down).
  int x = 0, y = 0, width = 0, height = 0;
  bool rotated = false;  // stored turned 90 degrees clockwise
  int offsetX = 0;       // pixels trimmed from the left of the original image
  int offsetY = 0;       // pixels trimmed from the bottom
  int originalWidth = 0;
  int originalHeight = 0;
  int pageWidth = 0;  // copies of the page size, for texture coordinates
  int pageHeight = 0;
  // The part of the stored image worth drawing, as triangles: x, y per vertex in pixels of the
  // stored upright image (y down), three vertex indices per triangle. Without a shape the
  // whole stored rectangle is drawn; a shape without triangles draws nothing.
  bool hasShape = false;
  std::vector<float> shapeVertices;
  std::vector<std::uint16_t> shapeTriangles;
  // An opaque middle that may be drawn without blending (pixels of the stored upright image,
  // y down; empty when width is 0), and the triangles of the rest, in the same form as the
  // shape. Drawn together at full alpha they look exactly like the shape.
  int opaqueX = 0, opaqueY = 0, opaqueWidth = 0, opaqueHeight = 0;
  std::vector<float> opaqueRestVertices;
  std::vector<std::uint16_t> opaqueRestTriangles;
  bool hasOpaque() const { return opaqueWidth > 0 && opaqueHeight > 0; }

  // Size of the stored image as it is shown (upright), in pixels.
  int UprightWidth() const { return rotated ? height : width; }
  int UprightHeight() const { return rotated ? width : height; }

  // Page texture coordinates (0..1, v down) of the point (s, t) of the stored upright image,
  // s to the right and t down, both 0..1.
  void StoredUV(float s, float t, float& u, float& v) const;

  // The same for a point (s, t) of the original, untrimmed image (mesh coordinates).
  void OriginalUV(float s, float t, float& u, float& v) const;
};

class Atlas {
 public:
  const std::vector<AtlasPage>& pages() const { return pages_; }
  // Mutable for filling AtlasPage::rendererObject.
  std::vector<AtlasPage>& pages() { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }

  // The region of that name, or null. The pointer lives as long as the atlas.
  const AtlasRegion* FindRegion(std::string_view name) const;

 private:
  friend class AtlasBuilder;
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  std::map<std::string, int, std::less<>> byName_;
};

// Reads an atlas file's text. `sourceName` (usually the resource path) only names the file in
// log lines. Returns null and logs one line when the text is not a valid atlas. Never throws;
// safe to call on any thread (the log handler aside).
std::shared_ptr<Atlas> LoadAtlas(std::string_view json, std::string_view sourceName);

}  // namespace skeleton

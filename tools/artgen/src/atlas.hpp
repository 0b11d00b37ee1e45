#pragma once
// Atlas packing (stb_rect_pack) and writing in the "princess-atlas" format (docs/atlas-format.md),
// plus the JSON writer every generated data file goes through.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "draw.hpp"
#include "job.hpp"

namespace artgen {

using Json = nlohmann::ordered_json;  // keys keep insertion order: byte-stable files

// Writes JSON with fixed formatting (one space indent), creating parent folders.
bool WriteJson(const std::filesystem::path& file, const Json& json);
// Rounds to 1/100 so files stay short and stable.
double Round2(double v);

struct AtlasEntry {
  std::string name;     // region name, unique in the atlas
  const Canvas* image;  // not owned; packed trimmed to its ink (fine for region attachments;
                        // a mesh would need its image whole)
};

// The drawn part of an image: its box of ink (plus one transparent pixel all round, so linear
// filtering shows exactly what the whole image showed) and, inside that box, a few rectangles
// in bands that cover the ink, as triangles that meet edge to edge without T-junctions.
struct InkShape {
  int x = 0, y = 0, width = 0, height = 0;  // the box, in image pixels (y down)
  std::vector<int> vertices;                // x, y pairs relative to the box
  std::vector<int> triangles;               // three vertex indices each
  bool empty = false;                       // no ink at all: nothing to draw
  // True when the shape is just the whole box (no need to write it).
  bool WholeBox() const;
};
// Premultiplied ARGB32 image; pixels with alpha 0 count as empty.
InkShape ShapeOfInk(cairo_surface_t* image);
// The atlas file keys of a trimmed region with its shape (offsets, original size, "shape").
void AddTrim(Json& region, const InkShape& shape, int originalWidth, int originalHeight);

struct AtlasRegion {
  std::string name;
  int page = 0, x = 0, y = 0, width = 0, height = 0;  // the stored (trimmed) part
  int offsetX = 0, offsetY = 0;                       // from the left and from the bottom
};

// Packs the images onto pages of at most maxSide x maxSide pixels (as few and as small as they
// fit), writes the pages as <leaf>.png, <leaf>_2.png ... and the atlas JSON at resource path
// `path`. Returns false when a file cannot be written or an image is larger than a page.
bool WriteAtlas(const Context& ctx, std::string_view path, const std::vector<AtlasEntry>& entries,
                int maxSide = 2048, std::vector<AtlasRegion>* placed = nullptr);

}  // namespace artgen

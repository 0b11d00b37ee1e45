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
  const Canvas* image;  // not owned; packed untrimmed
};

struct AtlasRegion {
  std::string name;
  int page = 0, x = 0, y = 0, width = 0, height = 0;
};

// Packs the images onto pages of at most maxSide x maxSide pixels (as few and as small as they
// fit), writes the pages as <leaf>.png, <leaf>_2.png ... and the atlas JSON at resource path
// `path`. Returns false when a file cannot be written or an image is larger than a page.
bool WriteAtlas(const Context& ctx, std::string_view path, const std::vector<AtlasEntry>& entries,
                int maxSide = 2048, std::vector<AtlasRegion>* placed = nullptr);

}  // namespace artgen

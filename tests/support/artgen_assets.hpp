#pragma once
// Reading the generated asset root back the way the engine does: files by resource path,
// PNG sizes, atlases and skeletons. For the art tests; the target defines ARTGEN_ASSET_ROOT.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_data.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace artgen_assets {

// $PRINCESS_ASSET_ROOT, else the build's.
inline std::filesystem::path AssetRoot() {
  if (const char* env = std::getenv("PRINCESS_ASSET_ROOT")) return env;
  return ARTGEN_ASSET_ROOT;
}

// <root>/<resource><ext>
inline std::filesystem::path File(const std::string& resource, const char* ext) {
  return AssetRoot() / (resource + ext);
}

// The whole file; empty when it can't be read.
inline std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Width and height from a PNG's header; {0, 0} when the file is missing or not a PNG.
inline std::pair<int, int> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  return {be(16), be(20)};
}

// Null when the file is missing or the loader refuses it.
inline std::shared_ptr<skeleton::Atlas> Atlas(const std::string& path) {
  const std::filesystem::path file = File(path, ".json");
  if (!std::filesystem::exists(file)) return nullptr;
  return skeleton::LoadAtlas(Slurp(file), path);
}

// The atlas comes from the path the skeleton file names, as in the engine; null when missing
// or refused.
inline std::shared_ptr<const skeleton::SkeletonData> Skeleton(const std::string& path) {
  const std::filesystem::path file = File(path, ".json");
  if (!std::filesystem::exists(file)) return nullptr;
  const skeleton::AtlasProvider provider =
      [](std::string_view atlasPath) -> std::shared_ptr<const skeleton::Atlas> {
    return Atlas(std::string(atlasPath));
  };
  return skeleton::LoadSkeletonData(Slurp(file), provider, 1.0f, path);
}

}  // namespace artgen_assets

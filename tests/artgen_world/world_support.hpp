#pragma once
// Reading the generated asset root back: files by resource path, PNG pixels (straight RGBA)
// and skeletons loaded the way the engine loads them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/artgen_assets.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_data.hpp"

namespace world_test {

using artgen_assets::AssetRoot;
using artgen_assets::PngSize;
using artgen_assets::Slurp;
// <root>/<resource><ext>, a PNG unless said otherwise.
inline std::filesystem::path File(const std::string& resource, const char* ext = ".png") {
  return artgen_assets::File(resource, ext);
}

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // straight (not premultiplied) alpha, rows top to bottom
  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};
// Decodes resource `resource` (".png"); false when it is missing or broken.
bool LoadImage(const std::string& resource, Image& out);
bool LoadImageFile(const std::filesystem::path& file, Image& out);

inline std::shared_ptr<skeleton::Atlas> LoadAtlas(const std::string& path) {
  return artgen_assets::Atlas(path);
}
// The skeleton at `path` with the atlas its file names, or null.
inline std::shared_ptr<const skeleton::SkeletonData> LoadSkeleton(const std::string& path) {
  return artgen_assets::Skeleton(path);
}

}  // namespace world_test

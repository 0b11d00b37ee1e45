/*
 * Finds and reads generated assets under one root, taken from the environment or else from the
 * build. Skeleton() gets its atlas through Atlas(), and both give null when their own JSON file
 * does not exist.
 */
#include "wear_assets.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "skeleton/skeleton_loader.hpp"

namespace wear_test {

namespace fs = std::filesystem;

fs::path AssetRoot() {
  if (const char* env = std::getenv("PRINCESS_ASSET_ROOT")) return env;
  return ARTGEN_ASSET_ROOT;
}

fs::path File(const std::string& path, const char* ext) {
  return AssetRoot() / (path + ext);
}

namespace {
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::shared_ptr<skeleton::Atlas> Atlas(const std::string& path) {
  const fs::path file = File(path, ".json");
  if (!fs::exists(file)) return nullptr;
  return skeleton::LoadAtlas(Slurp(file), path);
}

std::shared_ptr<const skeleton::SkeletonData> Skeleton(const std::string& path) {
  const fs::path file = File(path, ".json");
  if (!fs::exists(file)) return nullptr;
  skeleton::AtlasProvider provider =
      [](std::string_view atlasPath) -> std::shared_ptr<const skeleton::Atlas> {
    return Atlas(std::string(atlasPath));
  };
  return skeleton::LoadSkeletonData(Slurp(file), provider, 1.0f, path);
}

std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  // A file shorter than 24 bytes fails the read and gives 0 by 0, as does one without the PNG
  // signature.
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  // The header stores width at byte 16 and height at byte 20, high byte first: 0, 0, 2, 88 is 2 *
  // 256 + 88 = 600.
  return {be(16), be(20)};
}

}  // namespace wear_test

#pragma once
// Reading the generated asset root the way the engine does, for the outfit tests.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_data.hpp"

namespace wear_test {

// The asset root: $PRINCESS_ASSET_ROOT, else the build's.
std::filesystem::path AssetRoot();
// The file of resource path `path` with extension `ext` (".png", ".json").
std::filesystem::path File(const std::string& path, const char* ext);
// Null when the file is missing or the loader refuses it.
std::shared_ptr<skeleton::Atlas> Atlas(const std::string& path);
// The atlas comes from the path the skeleton file names, as in the engine.
std::shared_ptr<const skeleton::SkeletonData> Skeleton(const std::string& path);
// Width and height from a PNG's header; {0, 0} when the file is missing or not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file);

inline const std::string kDir = "Sprites/Princess/";

}  // namespace wear_test

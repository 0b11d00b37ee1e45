#pragma once
// Reading the generated asset root the way the engine does, for the outfit tests.
#include <string>

#include "../support/artgen_assets.hpp"

namespace wear_test {

using artgen_assets::AssetRoot;
using artgen_assets::Atlas;
using artgen_assets::File;
using artgen_assets::PngSize;
using artgen_assets::Skeleton;

inline const std::string kDir = "Sprites/Princess/";

}  // namespace wear_test

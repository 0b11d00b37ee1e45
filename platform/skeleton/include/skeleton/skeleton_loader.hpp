#pragma once
// Reading skeleton files (docs/skeleton-format.md).
#include <functional>
#include <memory>
#include <string_view>

#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_data.hpp"

namespace skeleton {

// Hands the loader the atlas a skeleton file names (its "atlas" resource path); null when
// that atlas is not available.
using AtlasProvider = std::function<std::shared_ptr<const Atlas>(std::string_view atlasPath)>;

// Reads a skeleton file's text, taking its images from `atlas` (the file's "atlas" key is
// then only recorded). Every length is multiplied by `scale` (> 0) and by the file's own
// scale. `sourceName` (usually the resource path) names the file in log lines. Returns null
// and logs one line when the text is not a valid skeleton file or names a region the atlas
// lacks. Never throws. Safe on any thread (the log handler aside). The data keeps the atlas
// alive.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view json,
                                                     std::shared_ptr<const Atlas> atlas,
                                                     float scale, std::string_view sourceName);

// The same, asking `provider` for the atlas the file names.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view json,
                                                     const AtlasProvider& provider, float scale,
                                                     std::string_view sourceName);

}  // namespace skeleton

#pragma once
// Swapping the princess's face: the slot "face" re-pointed at the region "face" of a face
// atlas ("Sprites/ReplaceImage/face" + N + "_Atlas").
#include <memory>
#include <string>

namespace engine {
class Assets;
}
namespace skeleton {
class Atlas;
class Skeleton;
}  // namespace skeleton

namespace game::face {

inline constexpr const char* kSlot = "face";
inline constexpr const char* kRegion = "face";

// "Sprites/ReplaceImage/face" + N + "_Atlas".
std::string AtlasPath(int faceIndex);
// The atlas of face N from the asset cache; null (logged) when there is none.
std::shared_ptr<skeleton::Atlas> LoadAtlas(engine::Assets* assets, int faceIndex);

// Shows the atlas's region "face" on the slot "face": a copy of the slot's attachment drawn
// from the region (meshes as linked meshes), or a new region attachment at the data's scale
// when the slot shows none. An atlas without the region clears the slot and logs
// "获取不到想要的插槽". A null atlas or a skeleton without the slot changes nothing.
void Apply(skeleton::Skeleton& sk, const std::shared_ptr<skeleton::Atlas>& atlas);

}  // namespace game::face

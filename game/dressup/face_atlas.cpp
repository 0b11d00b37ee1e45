/*
 * Turns a face number into an atlas and shows that atlas's region on the face slot. LoadAtlas
 * builds the path and asks the assets for it; Apply takes its result directly, null included.
 */
#include "game/dressup/face_atlas.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton.hpp"

namespace game::face {

std::string AtlasPath(int faceIndex) {
  return "Sprites/ReplaceImage/face" + std::to_string(faceIndex) + "_Atlas";
}

std::shared_ptr<skeleton::Atlas> LoadAtlas(engine::Assets* assets, int faceIndex) {
  std::shared_ptr<skeleton::Atlas> atlas =
      assets ? assets->LoadAtlas(AtlasPath(faceIndex)) : nullptr;
  // A stored face number that names no atlas leaves the face as it is.
  if (!atlas)
    engine::Log("Face " + std::to_string(faceIndex) + " has no atlas; face left as it is");
  return atlas;
}

void Apply(skeleton::Skeleton& sk, const std::shared_ptr<skeleton::Atlas>& atlas) {
  if (!atlas) return;
  skeleton::Slot* slot = sk.FindSlot(kSlot);
  if (!slot) {
    engine::Log("获取不到想要的插槽");
    return;
  }
  const skeleton::AtlasRegion* region = atlas->FindRegion(kRegion);
  if (!region) {
    // The old face is removed here, whereas a null atlas returned above before the slot was
    // touched, so only a loaded atlas can clear it.
    slot->attachment = nullptr;
    engine::Log("获取不到想要的插槽");
    return;
  }
  sk.ShowRegionOnSlot(*slot, atlas, *region, sk.data().scale());
}

}  // namespace game::face

/*
 * Answers name lookups on skeleton data through maps from name to list position; an unknown name
 * gives -1, nullptr or an empty span, depending on the return type.
 */
#include "skeleton/skeleton_data.hpp"

namespace skeleton {

namespace {

// The transparent comparator lets a string_view be searched without building a string.
int Find(const std::map<std::string, int, std::less<>>& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? -1 : it->second;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view name) const {
  return Find(boneByName_, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
  return Find(slotByName_, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  int i = Find(skinByName_, name);
  // Not range-checked: the map must hold valid positions in skins_.
  return i < 0 ? nullptr : skins_[static_cast<size_t>(i)].get();
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  int i = Find(animByName_, name);
  return i < 0 ? nullptr : &animations_[static_cast<size_t>(i)];
}

std::span<const Attachment* const> SkeletonData::DefaultSkinAttachments(
    std::string_view slotName) const {
  int slot = FindSlotIndex(slotName);
  if (slot < 0) return {};
  return defaultSkin_->Attachments(slot);
}

}  // namespace skeleton

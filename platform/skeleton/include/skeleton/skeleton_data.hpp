#pragma once
// Loaded skeleton data: read-only, shared by every skeleton built from it.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/animation.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/blend_mode.hpp"
#include "skeleton/color.hpp"
#include "skeleton/skin.hpp"

namespace skeleton {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;     // index of an earlier bone, or -1 for a root
  float x = 0, y = 0;  // canvas units, in the parent's space
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int index = 0;  // also the draw order: lower indices are drawn first
  int bone = 0;
  Color color;
  std::string attachmentName;  // setup attachment, empty for none
  BlendMode blend = BlendMode::kNormal;
};

class SkeletonData {
 public:
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  // Skins in data order; the default skin is among them.
  const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
  const Skin& defaultSkin() const { return *defaultSkin_; }
  const std::vector<Animation>& animations() const { return animations_; }
  // Resource path of the atlas, as the file names it.
  const std::string& atlasPath() const { return atlasPath_; }
  // The scale applied to every length at load (file scale times loader scale).
  float scale() const { return scale_; }

  // Look-ups by name; -1 or null when absent.
  int FindBoneIndex(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  // The default skin's attachments of a slot in data order (empty for an unknown slot).
  std::span<const Attachment* const> DefaultSkinAttachments(std::string_view slotName) const;

 private:
  friend class SkeletonDataBuilder;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;
  const Skin* defaultSkin_ = nullptr;
  std::vector<Animation> animations_;
  std::string atlasPath_;
  float scale_ = 1;
  std::shared_ptr<const Atlas> atlas_;  // keeps the regions alive
  std::map<std::string, int, std::less<>> boneByName_, slotByName_, skinByName_, animByName_;
};

}  // namespace skeleton

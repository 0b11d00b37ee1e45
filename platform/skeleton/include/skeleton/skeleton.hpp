#pragma once
// A posable instance of skeleton data: bones with world transforms, slots showing attachments.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "skeleton/attachment.hpp"
#include "skeleton/color.hpp"
#include "skeleton/skeleton_data.hpp"
#include "skeleton/skin.hpp"

namespace skeleton {

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  Bone* parent() const { return parent_; }

  void SetToSetupPose();

  // Local pose (canvas units, degrees counter-clockwise), as animations set it.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  // World transform, valid after Skeleton::UpdateWorldTransform: a point (px, py) of the
  // bone's space lands at (a px + b py + worldX, c px + d py + worldY) in skeleton space.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  // World rotation of the bone's x axis, degrees counter-clockwise.
  float WorldRotation() const;

 private:
  const BoneData* data_;
  Bone* parent_;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

  const SlotData& data() const { return *data_; }
  Bone& bone() const { return *bone_; }

  // The attachment shown, or null. It must outlive its use here: attachments of the data,
  // or copies made by this skeleton, satisfy that.
  const Attachment* attachment = nullptr;
  // Multiplies the attachment's pixels.
  Color color;

 private:
  const SlotData* data_;
  Bone* bone_;
};

class Skeleton {
 public:
  // Builds the skeleton in its setup pose, with no skin, bones posed. Keeps `data` alive.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  std::span<Bone> bones() { return bones_; }
  std::span<const Bone> bones() const { return bones_; }
  // Slots in draw order (the data order): the first is drawn at the back.
  std::span<Slot> slots() { return slots_; }
  std::span<const Slot> slots() const { return slots_; }

  Bone* FindBone(std::string_view name);
  // Null when absent (not logged: callers decide).
  Slot* FindSlot(std::string_view name);
  int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

  // Recomputes every bone's world transform from the local poses, parents first.
  void UpdateWorldTransform();

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Every slot takes its setup colour and its setup attachment, looked up by name in the
  // current skin, then the default skin (none when neither has it).
  void SetSlotsToSetupPose();

  // The skin shown besides the default skin; null for none.
  const Skin* skin() const { return skin_; }
  // Switches skin. Slots showing an attachment of the previous skin switch to the new skin's
  // attachment of the same name when it has one and keep theirs otherwise; with no previous
  // skin, every slot whose setup attachment name the new skin holds shows that attachment.
  // Null removes the skin (slots keep what they show). A skin of other data is refused and
  // logged.
  void SetSkin(const Skin* skin);
  // By name; an empty name removes the skin. An unknown name is logged and ignored (false).
  bool SetSkin(std::string_view name);

  // Current skin first, then the default skin; null when neither holds it.
  const Attachment* GetAttachment(int slotIndex, std::string_view name) const;
  const Attachment* GetAttachment(std::string_view slotName, std::string_view name) const;
  // Shows the named attachment on the named slot (found as GetAttachment does); an empty
  // attachment name clears the slot. An unknown slot or attachment is logged and ignored
  // (false).
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  // The default skin's attachments of a slot in data order (empty for an unknown slot).
  std::span<const Attachment* const> DefaultSkinAttachments(std::string_view slotName) const {
    return data_->DefaultSkinAttachments(slotName);
  }

  // A copy of `source` drawn from `region` of `atlas` instead: same name, placement, size and
  // colour; a mesh becomes a linked mesh sharing the source's geometry and keeping its size.
  // Owned by this skeleton; lives as long as it. Null if `region` is not in `atlas`.
  const Attachment* MakeCopyOnRegion(const Attachment& source, std::shared_ptr<const Atlas> atlas,
                                     const AtlasRegion& region);
  // A new region attachment showing `region` whole: named after the region, centred on the
  // bone, rotation 0, size = the region's original pixel size times `scale`. Owned by this
  // skeleton. Null if `region` is not in `atlas`.
  const RegionAttachment* MakeRegionAttachment(std::shared_ptr<const Atlas> atlas,
                                               const AtlasRegion& region, float scale);
  // Re-points a slot at `region`: a copy of its attachment when it shows one, else a new
  // region attachment at `scale` (usually data().scale()); the result is shown and returned.
  const Attachment* ShowRegionOnSlot(Slot& slot, std::shared_ptr<const Atlas> atlas,
                                     const AtlasRegion& region, float scale);

  // Tint of the whole skeleton, multiplied into every slot.
  Color color;
  // Placement of the root bones in skeleton space (canvas units); negative scale flips.
  float x = 0, y = 0, scaleX = 1, scaleY = 1;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
  std::vector<std::unique_ptr<Attachment>> made_;
};

}  // namespace skeleton

/*
 * Poses a skeleton built on shared read-only data: bones and slots are created once in data order,
 * callers change local values, and UpdateWorldTransform turns those into world matrices and
 * positions. Local changes do not show in the world values until that method runs again.
 * Attachments are looked up in the current skin first and the default skin second, and slots hold
 * plain pointers to them. Attachments made at run time are owned by made_, which keeps the slots'
 * pointers to them valid.
 */
#include "skeleton/skeleton.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "skeleton/log.hpp"

namespace skeleton {

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Compares addresses, not names: a copy of a region with equal contents is refused, since only the
// element inside this atlas passes. The index is range-checked before it is used.
bool AtlasHolds(const Atlas& atlas, const AtlasRegion& region) {
  const auto& regions = atlas.regions();
  return region.index >= 0 && static_cast<size_t>(region.index) < regions.size() &&
         &regions[static_cast<size_t>(region.index)] == &region;
}

}  // namespace

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

// Takes the angle of the bone's x axis, the column (a, c), in degrees from -180 to 180. With a = 0
// and c = 1 the result is 90.
float Bone::WorldRotation() const {
  return std::atan2(c, a) * kDegrees;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Bones point at their parents inside this same vector, so the full size is reserved first; a
  // reallocation would leave those pointers dangling. A parent's index must be lower than its
  // child's, so that it already exists here.
  bones_.reserve(data_->bones().size());
  for (const BoneData& bd : data_->bones()) {
    Bone* parent = bd.parent >= 0 ? &bones_[static_cast<size_t>(bd.parent)] : nullptr;
    bones_.emplace_back(bd, parent);
  }
  slots_.reserve(data_->slots().size());
  for (const SlotData& sd : data_->slots()) {
    slots_.emplace_back(sd, bones_[static_cast<size_t>(sd.bone)]);
  }
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before children in the data, so one pass in order is enough.
  for (Bone& bone : bones_) {
    // Builds the local matrix from rotation and scale. A rotation of 90 with scaleX 2 and scaleY 1
    // gives la = 0, lb = -1, lc = 2, ld = 0.
    float radians = bone.rotation / kDegrees;
    float cos = std::cos(radians), sin = std::sin(radians);
    float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
    float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
    float pa, pb, pc, pd, px, py;
    if (const Bone* p = bone.parent()) {
      pa = p->a, pb = p->b, pc = p->c, pd = p->d, px = p->worldX, py = p->worldY;
    } else {
      // A bone without a parent takes the skeleton's own position and scale as its parent matrix,
      // so a negative scaleX mirrors the whole figure.
      pa = scaleX, pb = 0, pc = 0, pd = scaleY, px = x, py = y;
    }
    bone.a = pa * la + pb * lc;
    bone.b = pa * lb + pb * ld;
    bone.c = pc * la + pd * lc;
    bone.d = pc * lb + pd * ld;
    // The offset is measured along the parent's axes, so a bone's own rotation does not move its
    // origin. Under a parent at (10, 0) turned by 90 degrees, an offset of (5, 0) lands at (10,
    // 5).
    bone.worldX = pa * bone.x + pb * bone.y + px;
    bone.worldY = pc * bone.x + pd * bone.y + py;
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    slot.color = slot.data().color;
    const std::string& name = slot.data().attachmentName;
    // The lookup goes through the current skin, so the same setup name can give another attachment
    // after a skin change. An empty name clears the slot.
    slot.attachment = name.empty() ? nullptr : GetAttachment(static_cast<int>(i), name);
  }
}

void Skeleton::SetSkin(const Skin* skin) {
  if (skin == skin_) return;
  if (skin) {
    bool ours = false;
    // Membership is decided by address; a skin of the same name from other data is refused and the
    // current skin stays. A null skin skips this block, leaving the slots showing what they had.
    for (const auto& s : data_->skins()) ours = ours || s.get() == skin;
    if (!ours) {
      Log(LogLevel::kWarning, "skin \"" + skin->name() + "\" belongs to other skeleton data");
      return;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
      Slot& slot = slots_[i];
      int index = static_cast<int>(i);
      if (skin_) {
        // Only what the old skin put there follows the switch.
        const Attachment* shown = slot.attachment;
        // The pointer comparison leaves alone attachments from the default skin and copies made at
        // run time, even under the same name. If the new skin lacks the name, the old attachment
        // stays in the slot.
        if (shown && skin_->Find(index, shown->name()) == shown) {
          if (const Attachment* next = skin->Find(index, shown->name())) slot.attachment = next;
        }
      } else {
        const std::string& setup = slot.data().attachmentName;
        if (setup.empty()) continue;
        // With no skin set before, the new skin's version of the setup attachment replaces
        // whatever the slot shows now.
        if (const Attachment* next = skin->Find(index, setup)) slot.attachment = next;
      }
    }
  }
  skin_ = skin;
}

bool Skeleton::SetSkin(std::string_view name) {
  if (name.empty()) {
    // The cast selects the pointer overload, since a bare nullptr would fit the string_view one
    // too.
    SetSkin(static_cast<const Skin*>(nullptr));
    return true;
  }
  const Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log(LogLevel::kWarning, "no skin \"" + std::string(name) + "\"");
    return false;
  }
  SetSkin(skin);
  return true;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
  if (skin_) {
    if (const Attachment* a = skin_->Find(slotIndex, name)) return a;
  }
  return data_->defaultSkin().Find(slotIndex, name);
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view name) const {
  int slot = data_->FindSlotIndex(slotName);
  return slot < 0 ? nullptr : GetAttachment(slot, name);
}

// A failed lookup returns false and leaves the slot as it was; an empty attachment name clears the
// slot and counts as success.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  int index = data_->FindSlotIndex(slotName);
  if (index < 0) {
    Log(LogLevel::kWarning, "no slot \"" + std::string(slotName) + "\"");
    return false;
  }
  Slot& slot = slots_[static_cast<size_t>(index)];
  if (attachmentName.empty()) {
    slot.attachment = nullptr;
    return true;
  }
  const Attachment* a = GetAttachment(index, attachmentName);
  if (!a) {
    Log(LogLevel::kWarning, "no attachment \"" + std::string(attachmentName) + "\" for slot \"" +
                                std::string(slotName) + "\"");
    return false;
  }
  slot.attachment = a;
  return true;
}

const Attachment* Skeleton::MakeCopyOnRegion(const Attachment& source,
                                             std::shared_ptr<const Atlas> atlas,
                                             const AtlasRegion& region) {
  if (!atlas || !AtlasHolds(*atlas, region)) {
    Log(LogLevel::kWarning, "region \"" + region.name + "\" is not in the given atlas");
    return nullptr;
  }
  std::unique_ptr<Attachment> copy;
  if (source.type() == AttachmentType::kRegion) {
    const auto& r = static_cast<const RegionAttachment&>(source);
    // Name, colour and placement come from the source, so the new region takes over the source's
    // size and not its own.
    copy = std::make_unique<RegionAttachment>(r.name(), region.name, r.color(), std::move(atlas),
                                              region, r.placement());
  } else {
    const auto& m = static_cast<const MeshAttachment&>(source);
    // A copy of a copy is linked to the first mesh, not to the one in between. The geometry is
    // shared, not duplicated.
    const MeshAttachment* parent = m.parentMesh() ? m.parentMesh() : &m;
    copy =
        std::make_unique<MeshAttachment>(m.name(), region.name, m.color(), std::move(atlas), region,
                                         m.sharedGeometry(), m.width(), m.height(), parent);
  }
  // made_ owns the copy and the caller gets a plain pointer; each successful call adds another
  // entry.
  made_.push_back(std::move(copy));
  return made_.back().get();
}

const RegionAttachment* Skeleton::MakeRegionAttachment(std::shared_ptr<const Atlas> atlas,
                                                       const AtlasRegion& region, float scale) {
  if (!atlas || !AtlasHolds(*atlas, region)) {
    Log(LogLevel::kWarning, "region \"" + region.name + "\" is not in the given atlas");
    return nullptr;
  }
  RegionPlacement placement;
  // Sized from the region's original dimensions: 64 by 32 at scale 0.5 gives 32 by 16.
  placement.width = static_cast<float>(region.originalWidth) * scale;
  placement.height = static_cast<float>(region.originalHeight) * scale;
  auto made = std::make_unique<RegionAttachment>(region.name, region.name, Color{},
                                                 std::move(atlas), region, placement);
  const RegionAttachment* raw = made.get();
  made_.push_back(std::move(made));
  return raw;
}

const Attachment* Skeleton::ShowRegionOnSlot(Slot& slot, std::shared_ptr<const Atlas> atlas,
                                             const AtlasRegion& region, float scale) {
  // An occupied slot keeps the shape of its attachment and ignores scale; only an empty slot gets
  // a new region attachment sized by it. On failure the slot is unchanged and null is returned.
  const Attachment* next = slot.attachment
                               ? MakeCopyOnRegion(*slot.attachment, std::move(atlas), region)
                               : MakeRegionAttachment(std::move(atlas), region, scale);
  if (next) slot.attachment = next;
  return next;
}

}  // namespace skeleton

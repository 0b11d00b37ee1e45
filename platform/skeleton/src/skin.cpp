/*
 * Indexes attachments by slot and name and also lists them per slot, both through raw pointers to
 * objects that owned_ keeps alive.
 */
#include "skeleton/skin.hpp"

namespace skeleton {

namespace {

struct KeyView {
  int slot;
  std::string_view name;
};

}  // namespace

const Attachment* Skin::Find(int slotIndex, std::string_view name) const {
  auto it = byName_.find(KeyView{slotIndex, name});
  return it == byName_.end() ? nullptr : it->second;
}

// The span views the stored list, so a later Add to that slot can invalidate it.
std::span<const Attachment* const> Skin::Attachments(int slotIndex) const {
  auto it = bySlot_.find(slotIndex);
  if (it == bySlot_.end()) return {};
  return it->second;
}

bool Skin::Add(int slotIndex, std::unique_ptr<Attachment> attachment) {
  if (slotIndex < 0) return false;
  const Attachment* raw = attachment.get();
  // A duplicate slot and name stops here, before the slot list changes; the rejected attachment is
  // destroyed.
  if (!byName_.emplace(Key{slotIndex, raw->name()}, raw).second) return false;
  bySlot_[slotIndex].push_back(raw);
  owned_.push_back(std::move(attachment));
  return true;
}

}  // namespace skeleton

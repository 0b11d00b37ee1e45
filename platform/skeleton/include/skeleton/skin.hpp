#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/attachment.hpp"

namespace skeleton {

// A named set of attachments per slot, in data order. Read-only once loaded.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // The attachment of that name for the slot, or null.
  const Attachment* Find(int slotIndex, std::string_view name) const;

  // The slot's attachments in data order (empty for a slot the skin does not hold).
  std::span<const Attachment* const> Attachments(int slotIndex) const;

  // Loader use: appends; returns false when the slot already has that name.
  bool Add(int slotIndex, std::unique_ptr<Attachment> attachment);

 private:
  struct Key {
    int slot;
    std::string name;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.slot != b.slot) return a.slot < b.slot;
      return std::string_view(a.name) < std::string_view(b.name);
    }
  };

  std::string name_;
  // Only the slots the skin holds: many skins over many slots stay small.
  std::map<int, std::vector<const Attachment*>> bySlot_;
  std::vector<std::unique_ptr<Attachment>> owned_;
  std::map<Key, const Attachment*, KeyLess> byName_;
};

}  // namespace skeleton

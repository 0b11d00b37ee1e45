/*
 * Takes each child's number from its name and moves the children one at a time, counting places
 * from the end of the list.
 */
#include "game/ui/set_childs_top.hpp"

#include <charconv>
#include <memory>
#include <vector>

#include "engine/log.hpp"

namespace game {

namespace {

// The number after the first "_" (up to the next "_"), or -1.
int NumberOf(const std::string& name) {
  size_t us = name.find('_');
  if (us == std::string::npos) return -1;
  // The number ends at a second "_" or at the end of the name: "item_3_b" gives 3, while "item_"
  // and "item_3x" give -1.
  size_t end = name.find('_', us + 1);
  std::string_view piece(name.data() + us + 1,
                         (end == std::string::npos ? name.size() : end) - us - 1);
  int n = -1;
  auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
  if (ec != std::errc() || p != piece.data() + piece.size() || piece.empty()) return -1;
  return n;
}

}  // namespace

void SetChildsTop::SetChilsPos() {
  // A copy, because SetSiblingIndex reorders the children while the loop runs.
  std::vector<std::shared_ptr<engine::GameObject>> snapshot = gameObject().children();
  const int count = static_cast<int>(snapshot.size());
  for (const auto& child : snapshot) {
    int n = NumberOf(child->name());
    if (n < 0 || n >= count) {
      engine::Log("SetChildsTop: \"" + child->name() + "\" has no number from 0 to " +
                  std::to_string(count - 1) + "; it keeps its place");
      continue;
    }
    // With 4 children, number 0 goes to place 3 and number 3 to place 0; the check above keeps the
    // result within range.
    child->SetSiblingIndex(count - 1 - n);
  }
}

}  // namespace game

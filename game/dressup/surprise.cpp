#include "game/dressup/surprise.hpp"

#include "engine/ui_scroll.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/pressed_option.hpp"
#include "game/base/random.hpp"
#include "game/dressup/option_row.hpp"

namespace game::surprise {

bool Pickable(const engine::GameObject* b) {
  if (!b || b->destroyPending()) return false;
  // An unlocked option loses its lock; with ads off the lock takes itself off when it starts.
  const ItemLock* lock = b->GetComponent<ItemLock>();
  return !lock || !ItemLock::isAdsOpen;
}

std::vector<engine::GameObject*> PickRows(engine::GameObject* content, engine::GameObject* marker) {
  std::vector<engine::GameObject*> picked;
  auto* set = content ? content->GetComponent<option::RowSet>() : nullptr;
  if (!set) return picked;
  engine::GameObject* shown = nullptr;
  // A copy: a press may build or drop rows.
  const std::vector<option::RowSet::Entry> rows = set->rows;
  for (const option::RowSet::Entry& row : rows) {
    std::vector<engine::GameObject*> open;
    for (const auto& b : row.buttons)
      if (Pickable(b.get())) open.push_back(b.get());
    if (open.empty() || !row.onPress) continue;
    engine::GameObject* b = open[static_cast<size_t>(rng::Range(0, static_cast<int>(open.size())))];
    engine::Ref<engine::GameObject> card(b);
    if (std::optional<press::Pick> p = press::Of(b, row.who)) row.onPress(*p);
    if (!card) continue;
    picked.push_back(card.get());
    if (!shown && card->activeInHierarchy()) shown = card.get();
  }
  if (shown) {
    // The child sees what came up: the row swipes to it and the marker sits on it.
    engine::ScrollIntoView(*shown);
    option::MoveMarker(marker, shown);
    // The row on show's card first: the one that pops.
    std::erase(picked, shown);
    picked.insert(picked.begin(), shown);
  }
  return picked;
}

float WheelAngle(int sectors, float degrees) {
  return static_cast<float>(rng::Range(0, sectors)) * degrees;
}

}  // namespace game::surprise

/*
 * Stores the fairy key as 0, the one value look_wear.cpp accepts, or deletes it.
 */
#include "game/dressup/fairy_control.hpp"

#include "game/base/look_record.hpp"

namespace game {

void IfFairyControl::SetFairyKey() {
  services().prefs->SetInt(look::kIsFairy, 0);
}
void IfFairyControl::DeleteFairyKey() {
  services().prefs->DeleteKey(look::kIsFairy);
}

}  // namespace game

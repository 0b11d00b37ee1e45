#include "game/dressup/fairy_control.hpp"

#include "game/base/look_record.hpp"

namespace game {

void IfFairyControl::SetFairyKey() {
  look::Store().SetInt(look::kIsFairy, 0);
}
void IfFairyControl::DeleteFairyKey() {
  look::Store().DeleteKey(look::kIsFairy);
}

}  // namespace game

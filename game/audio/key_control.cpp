/*
 * Restores an on/off state at start, then flips, shows and stores it on each click outside the
 * cooldown.
 */
#include "game/audio/key_control.hpp"

#include "game/base/look_record.hpp"

namespace game {

void KeyControl::Start() {
  auto& store = *services().prefs;
  // A stored value other than 1 reads as off.
  if (store.HasKey(controlKeyName))
    key = store.GetInt(controlKeyName) == 1;
  else
    store.SetInt(controlKeyName, 1);
  Show();
}

void KeyControl::Show() {
  if (!swapSprite || !oldSprite) return;
  if (auto* img = gameObject().GetComponent<engine::Image>())
    img->sprite = key ? oldSprite : swapSprite;
}

engine::Routine KeyControl::RecoverAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  RecoverCD();
}

void KeyControl::OnBtnClick() {
  if (cdKey) return;
  cdKey = true;
  StartCoroutine(RecoverAfter(cd));
  key = !key;
  Show();
  // With an empty name or the text "null", the flip stays in memory only.
  if (!controlKeyName.empty() && controlKeyName != "null")
    services().prefs->SetInt(controlKeyName, key ? 1 : 0);
}

}  // namespace game

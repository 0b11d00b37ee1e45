#pragma once
// The rewarded-video lock on an option button. While ads are on, a button that was never
// unlocked shows a watch-a-video badge, takes no presses itself, and a tap on it opens the
// dialog that offers a video. Its key in the preference store is the button's name followed
// by "_lock": absent (never locked), 1 (locked), 0 (unlocked for good).
#include <string>

#include "engine/object.hpp"
#include "engine/ui_events.hpp"

namespace game {

class ItemLock : public engine::Behaviour<ItemLock>, public engine::HitTestFilter {
 public:
  // Ads on, as the hub said when the last lock started; true until a lock has asked.
  static bool isAdsOpen;

  // Selects the badge "Ads/watchVideo_" + n and the dialog "Ads/AdsDialog_" + n.
  int spriteType() const { return _spriteType; }
  void SetSpriteType(int v) { _spriteType = v; }

  engine::Ref<engine::GameObject> lockBtn;  // the badge, once made
  bool isClickDown = false;

  static std::string KeyFor(const std::string& buttonName) { return buttonName + "_lock"; }
  // A child of this name is the card drawn behind the button's picture (rows of jewels): the
  // badge then goes into that card's corner.
  static constexpr const char* kCardName = "Card";
  static constexpr const char* kBadgePrefix = "Ads/watchVideo_";
  static constexpr const char* kDialogPrefix = "Ads/AdsDialog_";

  // Watches taps on the button and always refuses the hit, so the button itself never gets
  // the press while the lock is on it.
  bool IsRaycastLocationValid(engine::Vec2 screenPosition) override;

 protected:
  // Runs on the first frame, after the chooser has named the button.
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CreateBadge();
  void OpenDialog();

  long seenFrame_ = -1;
  int _spriteType = 0;
};

}  // namespace game

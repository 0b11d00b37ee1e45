#pragma once
// A two-state button whose state persists under a preference key and shows by swapping the
// button's image.
#include <memory>
#include <string>

#include "engine/render.hpp"
#include "engine/routine.hpp"
#include "engine/ui_image.hpp"

namespace game {

class KeyControl : public engine::Behaviour<KeyControl> {
 public:
  float cd = 0;                                // seconds a click blocks further clicks
  bool cdKey = false;                          // set while cooling down
  bool key = true;                             // the state: true is on
  std::shared_ptr<engine::Sprite> swapSprite;  // shown while off
  std::string controlKeyName;                  // preference key of the state
  std::shared_ptr<engine::Sprite> oldSprite;   // shown while on

  void OnBtnClick();
  void RecoverCD() { cdKey = false; }

 protected:
  void Start() override;

 private:
  void Show();
  engine::Routine RecoverAfter(float seconds);
};

}  // namespace game

/*
 * Chains two scale tweens on one object, down and back up. The button entry takes its target from
 * the event system and does nothing when no object is selected.
 */
#include "game/ui/btn_scale_ani.hpp"

#include "engine/tweens.hpp"
#include "engine/ui_event_system.hpp"

namespace game {

void BtnScaleAni::BtnAni_Scale() {
  engine::EventSystem* es = engine::EventSystem::current();
  engine::GameObject* pressed = es ? es->currentSelectedGameObject() : nullptr;
  if (pressed) Bounce(*pressed);
}

tween::Sequence BtnScaleAni::Bounce(engine::GameObject& obj) {
  return engine::NewSequence(obj)
      .Append(engine::ScaleTo(obj, {kPressedScale, kPressedScale, 1}, kHalf))
      .Append(engine::ScaleTo(obj, {1, 1, 1}, kHalf));
}

}  // namespace game

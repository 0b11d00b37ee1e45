#pragma once
// The press bounce: the pressed control shrinks to 0.8 and grows back to 1 (0.3 s each way,
// default ease). Bind BtnAni_Scale to a button's click, or call Bounce on any object, such as
// an option a chooser has just applied:
//
//   engine::Button* b = ...;
//   b->onClick.AddListener([obj = engine::Ref<engine::GameObject>(&b->gameObject())] {
//     if (obj) game::BtnScaleAni::Bounce(*obj);
//   });
//
// A second bounce while one runs starts another sequence on the same object; the last one to
// finish leaves the scale at 1.
#include "engine/object.hpp"
#include "tween/tween.hpp"

namespace game {

class BtnScaleAni : public engine::Behaviour<BtnScaleAni> {
 public:
  static constexpr float kPressedScale = 0.8f;
  static constexpr float kHalf = 0.3f;  // seconds each way

  // Bounces the interface's currently selected object (the control just pressed).
  void BtnAni_Scale();
  // Bounces `obj`; the sequence lives as long as the object.
  static tween::Sequence Bounce(engine::GameObject& obj);
};

}  // namespace game

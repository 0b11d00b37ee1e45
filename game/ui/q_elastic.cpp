/*
 * Chains three scale tweens into an endless sequence; the last returns to exactly 1, so each
 * repeat starts without a jump.
 */
#include "game/ui/q_elastic.hpp"

#include "engine/tweens.hpp"

namespace game {

tween::Sequence QElastic::Play(engine::GameObject& obj) {
  return engine::NewSequence(obj)
      .Append(engine::ScaleTo(obj, {1 - kSquash, 1 + kSquash, 1}, 0.4f))
      .Append(engine::ScaleTo(obj, {1 + kSquash, 1 - kSquash, 1}, 0.4f))
      .Append(engine::ScaleTo(obj, {1, 1, 1}, 0.2f))
      .SetLoops(-1);
}

void QElastic::Start() {
  Play(gameObject());
}

}  // namespace game

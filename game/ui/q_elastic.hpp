#pragma once
// The idle squash-and-stretch: the object's scale breathes (0.97, 1.03) -> (1.03, 0.97) ->
// (1, 1) in 0.4 + 0.4 + 0.2 s, forever, starting when the scene starts. Add the component to
// an object, or call Play on one (a menu entry, a picked option) and keep the handle to stop
// it. The cycle starts and ends at scale 1.
#include "engine/object.hpp"
#include "tween/tween.hpp"

namespace game {

class QElastic : public engine::Behaviour<QElastic> {
 public:
  static constexpr float kSquash = 0.03f;
  // Starts the endless cycle on `obj`; Kill the handle to stop it where it is.
  static tween::Sequence Play(engine::GameObject& obj);

 protected:
  void Start() override;
};

}  // namespace game

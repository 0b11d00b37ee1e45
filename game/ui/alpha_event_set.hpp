#pragma once
// Makes the image on the same object take touches only where its sprite is at least half
// opaque, so the see-through corners of a round or odd-shaped picture let presses through.
#include "engine/object.hpp"

namespace game {

class AlphaEventSet : public engine::Behaviour<AlphaEventSet> {
 public:
  static constexpr float kThreshold = 0.5f;

 protected:
  void Start() override;
};

}  // namespace game

#pragma once
// The face re-skin, when the scene starts: the skeleton on the same object shows the region
// "face" of the atlas `face1` on its slot "face" (a copy of the slot's attachment drawn from
// the region, or a new region attachment when the slot shows none). An atlas without the
// region clears the slot (logged); no atlas, no skeleton or no slot changes nothing.
#include <memory>

#include "engine/object.hpp"

namespace skeleton {
class Atlas;
}

namespace game {

class Test : public engine::Behaviour<Test> {
 public:
  std::shared_ptr<skeleton::Atlas> face1;  // scene

 protected:
  void Start() override;
};

}  // namespace game

#pragma once
// The fairy flag: "isFairy" present means the fairy route through the chain.
#include "engine/object.hpp"

namespace game {

class IfFairyControl : public engine::Behaviour<IfFairyControl> {
 public:
  void SetFairyKey();
  void DeleteFairyKey();
};

}  // namespace game

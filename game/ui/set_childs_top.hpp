#pragma once
// Reorders the children by the number after the "_" in their names: a child numbered n goes
// to place (count - 1 - n), so child 0 ends up last and is drawn on top. A child whose name
// carries no number, or a number outside 0 .. count - 1, keeps its place (logged).
#include "engine/object.hpp"

namespace game {

class SetChildsTop : public engine::Behaviour<SetChildsTop> {
 public:
  void SetChilsPos();
};

}  // namespace game

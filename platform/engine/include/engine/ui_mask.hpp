#pragma once
// Clips everything below its object to its rect, in drawing and for the pointer: a child
// outside the rect is neither seen nor hit there. Put it on a scroll view's viewport.
#include "engine/object.hpp"
#include "engine/render.hpp"

namespace engine {

class Mask : public Behaviour<Mask>, public Clipper {
 public:
  // The world-aligned box around the object's rect, canvas units.
  Rect ClipRect() const override;
};

}  // namespace engine

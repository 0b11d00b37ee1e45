#pragma once
// The base of everything the interface draws and hit-tests (images, texts). A graphic
// belongs below a Canvas; it fills its object's rect.
#include "engine/object.hpp"
#include "engine/render.hpp"

namespace engine {

class Graphic : public Component, public Drawable {
 public:
  // Colour and alpha, 0..1; drawn multiplied by the tint.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Set by a selectable for its state colours (pressed, disabled...); white otherwise.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // What is drawn: color() * tint().
  Color drawColor() const { return color_ * tint_; }

  // Whether the pointer can hit it. A fully transparent graphic still takes hits (an
  // invisible hit area).
  bool raycastTarget = true;

  // Whether a point (canvas units) that lies inside the rect counts as a hit; images use
  // it for the alpha threshold.
  virtual bool HitTest(Vec2 worldPoint) const {
    (void)worldPoint;
    return true;
  }
  // The size the content wants (canvas units), for layout; false if it has none.
  virtual bool PreferredSize(Vec2& out) const {
    (void)out;
    return false;
  }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color color_;
  Color tint_;
};

}  // namespace engine

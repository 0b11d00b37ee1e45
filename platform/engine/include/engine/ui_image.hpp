#pragma once
// A sprite (or a plain colour) filling its object's rect.
#include <memory>

#include "engine/ui_graphic.hpp"

namespace engine {

class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type {
    Simple,  // the whole sprite stretched over the rect
    Sliced,  // nine parts: corners keep their size (from Sprite::border), edges and centre stretch
  };

  // Null draws a plain colour rectangle (the engine's white texture tinted by the colour).
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  // Simple type: the sprite keeps its aspect inside the rect, placed by the rect's pivot.
  bool preserveAspect = false;
  // Sliced type: false leaves the middle part out (a frame).
  bool fillCenter = true;
  // 0: the whole rect takes hits. Above 0: only where the sprite's alpha is at least this
  // (0..1; above 1 nothing takes hits).
  float alphaHitTestMinimumThreshold = 0;

  // Sizes the rect to the sprite's pixel size (one pixel is one canvas unit).
  void SetNativeSize();

  void Draw(DrawList& list) override;
  bool HitTest(Vec2 worldPoint) const override;
  bool PreferredSize(Vec2& out) const override;

 private:
  // The local rect the sprite covers (the rect, narrowed when keeping the aspect).
  Rect DrawnRect() const;
  void DrawSliced(DrawList& list, SDL_Texture* tex, const Rect& r, Color c) const;
};

}  // namespace engine

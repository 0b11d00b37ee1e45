#pragma once
// A chainable wrapper over one image object: setters that return the element, factories of
// relative tweens, and builders that put those tweens into the element's own sequence.
//
//   TImage star(world, "UI/heart");
//   star.addTo(canvas).pos(100, 200).aScaleBy(0.2f, 0.2f, 0.3f).aAlpha(0, 0.5f);
//
// The element does not own the object: it stays in the scene until remove() destroys it, and
// the element may go first. Once the object is gone every operation does nothing (tweens and
// sequences come back empty). Times are seconds, positions and sizes canvas units, angles
// degrees. The move, rotate and scale tweens are blendable: several on one element add up.
// The sequence is made by the first builder call and plays as any new sequence does (from the
// next tween update); the element never starts, pauses or kills it.
#include <functional>
#include <memory>
#include <string>

#include "engine/object.hpp"
#include "engine/ui_image.hpp"
#include "tween/tween.hpp"

namespace game {

class TImage {
 public:
  // Loads the sprite at `path` and makes a new object for it at the root of `world`'s scene.
  TImage(engine::World& world, const std::string& path);
  TImage(engine::World& world, std::shared_ptr<engine::Sprite> sprite);
  // Wraps an existing object and its image; no object is made.
  explicit TImage(engine::GameObject* object);

  // Makes the object a child of `parent`, keeping its local values; no parent: nothing.
  TImage& addTo(engine::GameObject* parentObj);
  TImage& addTo(engine::Transform* parent);
  TImage& pos(float x, float y);
  // The z scale becomes 0 (flat objects ignore it; hit tests stay right).
  TImage& scale(float x, float y);
  TImage& name(const std::string& name);
  TImage& touchable(bool value);
  TImage& color(engine::Color color);
  TImage& size(float width, float height);
  TImage& type(engine::Image::Type type);

  // Tweens, neither sequenced nor configured (default ease, no delay).
  tween::Tween moveBy(float x, float y, float time);
  tween::Tween rotateBy(float angle, float time);
  tween::Tween scaleBy(float x, float y, float time);
  // To alpha `a`. Colour and start alpha are those of the moment this is called, not of the
  // moment the fade starts playing.
  tween::Tween alpha(float a, float time);

  // Appended at the end of the sequence.
  TImage& aMoveBy(float x, float y, float time);
  TImage& aRotateBy(float angle, float time);
  TImage& aScaleBy(float x, float y, float time);
  TImage& aAlpha(float a, float time);
  // Inserted at `atTime` seconds from the sequence's start (may overlap other steps).
  TImage& iMoveBy(float atTime, float x, float y, float time);
  TImage& iRotateBy(float atTime, float angle, float time);
  TImage& aScaleBy(float atTime, float x, float y, float time);
  TImage& aAlpha(float atTime, float a, float time);
  TImage& append(const tween::Handle& tween);
  TImage& insert(float atPosition, const tween::Handle& tween);
  TImage& appendCallback(std::function<void()> callback);

  // Destroys the object (at the end of the frame).
  void remove();
  engine::GameObject* getObject() const { return obj.get(); }
  engine::Image* getImage() const { return img.get(); }
  float getWidth() const;
  float getHeight() const;
  // Null until the first builder call.
  const tween::Sequence& sequence() const { return seq; }

 private:
  void init(engine::World& world, std::shared_ptr<engine::Sprite> sprite);
  tween::Sequence* Seq();

  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Image> img;
  tween::Sequence seq;
  bool hasSeq_ = false;
};

}  // namespace game

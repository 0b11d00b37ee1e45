/*
 * Wraps a scene object and its image, and feeds tweens made from them into one sequence that is
 * created on demand. Setters test the object or the image before touching it and return the
 * element, so a chain carries on after the object is gone. The builders first make a tween, then
 * pass it to append or insert, and both of these get the sequence from Seq.
 */
#include "game/ui/t_image.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/world.hpp"

namespace game {

TImage::TImage(engine::World& world, const std::string& path) {
  engine::Assets* assets = world.services().assets;
  std::shared_ptr<engine::Sprite> sprite = assets ? assets->LoadSprite(path) : nullptr;
  // A missing sprite is only logged: the object and its image are still made, with a null sprite.
  if (!sprite) engine::Log("TImage: no sprite at \"" + path + "\"");
  init(world, std::move(sprite));
}

TImage::TImage(engine::World& world, std::shared_ptr<engine::Sprite> sprite) {
  init(world, std::move(sprite));
}

// An object without an Image leaves `img` null: touchable, color and type then do nothing, while
// position, scale, size and name still work.
TImage::TImage(engine::GameObject* object) : obj(object) {
  if (object) img = object->GetComponent<engine::Image>();
}

void TImage::init(engine::World& w, std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject* o = w.CreateUIObject("TImage");
  engine::Image* image = o->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  // Comes after the sprite is set, since the native size is taken from it.
  image->SetNativeSize();
  obj = o;
  img = image;
}

TImage& TImage::addTo(engine::GameObject* parentObj) {
  if (!parentObj || !obj) return *this;
  // The local values stay as they were; a rect would otherwise keep its anchored position,
  // which means another place under another parent.
  engine::Transform& t = obj->transform();
  // Read before the parent changes, because SetParent may alter the local position that is written
  // back below.
  engine::Vec3 local = t.localPosition();
  obj->SetParent(parentObj, false);
  t.SetLocalPosition(local);
  return *this;
}

TImage& TImage::addTo(engine::Transform* parent) {
  return addTo(parent ? &parent->gameObject() : nullptr);
}

TImage& TImage::pos(float x, float y) {
  if (obj) obj->transform().SetLocalPosition({x, y, 0});
  return *this;
}

TImage& TImage::scale(float x, float y) {
  if (obj) obj->transform().SetLocalScale({x, y, 0});
  return *this;
}

TImage& TImage::name(const std::string& name) {
  if (obj) obj->SetName(name);
  return *this;
}

TImage& TImage::touchable(bool value) {
  if (img) img->raycastTarget = value;
  return *this;
}

TImage& TImage::color(engine::Color color) {
  if (img) img->SetColor(color);
  return *this;
}

TImage& TImage::size(float width, float height) {
  if (obj) obj->transform().SetSize({width, height});
  return *this;
}

TImage& TImage::type(engine::Image::Type type) {
  if (img) img->type = type;
  return *this;
}

tween::Tween TImage::moveBy(float x, float y, float time) {
  if (!obj) return {};
  return engine::LocalMoveBy(*obj, {x, y, 0}, time);
}

tween::Tween TImage::rotateBy(float angle, float time) {
  if (!obj) return {};
  return engine::LocalRotateBy(*obj, angle, time);
}

tween::Tween TImage::scaleBy(float x, float y, float time) {
  if (!obj) return {};
  return engine::ScaleBy(*obj, {x, y, 0}, time);
}

// Each call fades its own copy, so fades don't see one another. With alpha 1 now, aAlpha(0,
// 1).aAlpha(1, 1) fades to 0 in the first second, and the second fade then starts from its own 1,
// not from 0. A colour set while a fade plays is overwritten by its next step.
tween::Tween TImage::alpha(float a, float time) {
  engine::Image* image = img.get();
  if (!image) return {};
  // The fade works on its own copy of the colour taken now, and writes the whole copy back.
  auto copy = std::make_shared<engine::Color>(image->color());
  // The setter holds a bare image pointer, so the tween is linked to the image's life token;
  // without the link it could write to an image that is gone.
  return tween::To(
             engine::Tweens(), [copy] { return copy->a; },
             [copy, image](const float& v) {
               copy->a = v;
               image->SetColor(*copy);
             },
             a, time)
      .LinkTo(image->lifeToken())
      .SetTarget(image);
}

// Makes the sequence on the first call and returns the same one afterwards, so appended steps line
// up one after another. Null once the object is gone, which append, insert and appendCallback take
// as nothing to do.
tween::Sequence* TImage::Seq() {
  if (!obj) return nullptr;
  if (!hasSeq_) {
    seq = engine::NewSequence(*obj);
    hasSeq_ = true;
  }
  return &seq;
}

TImage& TImage::aMoveBy(float x, float y, float time) {
  return append(moveBy(x, y, time));
}
TImage& TImage::aRotateBy(float angle, float time) {
  return append(rotateBy(angle, time));
}
TImage& TImage::aScaleBy(float x, float y, float time) {
  return append(scaleBy(x, y, time));
}
TImage& TImage::aAlpha(float a, float time) {
  return append(alpha(a, time));
}

TImage& TImage::iMoveBy(float atTime, float x, float y, float time) {
  return insert(atTime, moveBy(x, y, time));
}
TImage& TImage::iRotateBy(float atTime, float angle, float time) {
  return insert(atTime, rotateBy(angle, time));
}
// Shares its name with the appending form and differs only by the leading time: aScaleBy(1, 1,
// 0.3f) appends, aScaleBy(0.5f, 1, 1, 0.3f) inserts at 0.5 seconds. aAlpha works the same way with
// two or three arguments.
TImage& TImage::aScaleBy(float atTime, float x, float y, float time) {
  return insert(atTime, scaleBy(x, y, time));
}
TImage& TImage::aAlpha(float atTime, float a, float time) {
  return insert(atTime, alpha(a, time));
}

TImage& TImage::append(const tween::Handle& tween) {
  if (tween::Sequence* s = Seq()) s->Append(tween);
  return *this;
}

TImage& TImage::insert(float atPosition, const tween::Handle& tween) {
  if (tween::Sequence* s = Seq()) s->Insert(atPosition, tween);
  return *this;
}

TImage& TImage::appendCallback(std::function<void()> callback) {
  if (tween::Sequence* s = Seq()) s->AppendCallback(std::move(callback));
  return *this;
}

void TImage::remove() {
  if (obj) obj->world().Destroy(obj.get());
}

// Gives 0 once the object is gone, the same as for a rect of no width.
float TImage::getWidth() const {
  return obj ? obj->transform().rectSize().x : 0;
}
float TImage::getHeight() const {
  return obj ? obj->transform().rectSize().y : 0;
}

}  // namespace game

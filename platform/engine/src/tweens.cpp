/*
 * Builds tweens that move, turn and scale game objects. Each transform helper gives the tween
 * library a getter and a setter over the object's transform, with Out and In converting between
 * the two vector types. Own then ties the tween to the object's life token and sets the object as
 * its target. The transform is captured as a raw pointer, so a new helper must go through Own as
 * well.
 */
#include "engine/tweens.hpp"

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace engine {
namespace {

tween::Vec3 Out(Vec3 v) {
  return {v.x, v.y, v.z};
}
tween::Vec2 Out(Vec2 v) {
  return {v.x, v.y};
}
Vec3 In(const tween::Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec2 In(const tween::Vec2& v) {
  return {v.x, v.y};
}

// Links the tween to the object and names it as the target.
template <class H>
H Own(H handle, GameObject& object) {
  // The target is the GameObject's address, so that is what KillTweens needs, not the address of
  // its transform or a component.
  handle.LinkTo(object.lifeToken()).SetTarget(&object);
  return handle;
}

// The object's transform, reached through a raw pointer: the link keeps the tween from using it
// once the object is gone.
Transform* TransformOf(GameObject& object) {
  return &object.transform();
}

}  // namespace

// The answer changes when an engine appears or goes, so tweens started before and after may sit in
// different managers.
tween::Manager& Tweens() {
  Engine* engine = Engine::Get();
  return engine != nullptr ? engine->tweens() : tween::DefaultManager();
}

// Works in world space. Each write converts through the parent's transform of that moment, so a
// parent moving meanwhile doesn't bend the path.
tween::Tween MoveTo(GameObject& object, Vec3 position, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::To(
                 manager, [t] { return Out(t->position()); },
                 [t](const tween::Vec3& v) { t->SetPosition(In(v)); }, Out(position), seconds),
             object);
}

// Works in the parent's space, so the object is carried along when the parent moves.
tween::Tween LocalMoveTo(GameObject& object, Vec3 position, float seconds,
                         tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::To(
                 manager, [t] { return Out(t->localPosition()); },
                 [t](const tween::Vec3& v) { t->SetLocalPosition(In(v)); }, Out(position), seconds),
             object);
}

tween::Tween LocalMoveXTo(GameObject& object, float x, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::To(
                 manager, [t] { return t->localPosition().x; },
                 [t](const float& v) {
                   // The position is read afresh on each write and only x replaced, so other code
                   // can change y and z while this runs.
                   Vec3 p = t->localPosition();
                   p.x = v;
                   t->SetLocalPosition(p);
                 },
                 x, seconds),
             object);
}

// Takes a change, not an end point: {10, 0, 0} means ten units along x from where the object
// stands.
tween::Tween LocalMoveBy(GameObject& object, Vec3 change, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::BlendBy(
                 manager, [t] { return Out(t->localPosition()); },
                 [t](const tween::Vec3& v) { t->SetLocalPosition(In(v)); }, Out(change), seconds),
             object);
}

// The value is an offset from the anchor point, so the goal follows the anchors when the parent
// rect changes size.
tween::Tween AnchoredMoveTo(GameObject& object, Vec2 position, float seconds,
                            tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(
      tween::To(
          manager, [t] { return Out(t->anchoredPosition()); },
          [t](const tween::Vec2& v) { t->SetAnchoredPosition(In(v)); }, Out(position), seconds),
      object);
}

// Uses the world angle: SetRotationZ takes off the parents' angles on each write. rotationZ is
// normalised and can jump where its range wraps, so this goes through the library's rotation
// tween, not a plain To.
tween::Tween RotateTo(GameObject& object, float degrees, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::RotateTo(
                 manager, [t] { return t->rotationZ(); },
                 [t](const float& z) { t->SetRotationZ(z); }, degrees, seconds),
             object);
}

// Uses the object's own angle, so a turning parent still turns it.
tween::Tween LocalRotateTo(GameObject& object, float degrees, float seconds,
                           tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::RotateTo(
                 manager, [t] { return t->localEulerAngles().z; },
                 [t](const float& z) { t->SetLocalRotationZ(z); }, degrees, seconds),
             object);
}

tween::Tween LocalRotateBy(GameObject& object, float degrees, float seconds,
                           tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::BlendBy(
                 manager, [t] { return t->localEulerAngles().z; },
                 [t](const float& z) { t->SetLocalRotationZ(z); }, degrees, seconds),
             object);
}

tween::Tween ScaleTo(GameObject& object, Vec3 scale, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::To(
                 manager, [t] { return Out(t->localScale()); },
                 [t](const tween::Vec3& v) { t->SetLocalScale(In(v)); }, Out(scale), seconds),
             object);
}

// The change is added, not multiplied: 1 on an x scale of 2 leads to 3.
tween::Tween ScaleBy(GameObject& object, Vec3 change, float seconds, tween::Manager& manager) {
  Transform* t = TransformOf(object);
  return Own(tween::BlendBy(
                 manager, [t] { return Out(t->localScale()); },
                 [t](const tween::Vec3& v) { t->SetLocalScale(In(v)); }, Out(change), seconds),
             object);
}

tween::Sequence NewSequence(GameObject& owner, tween::Manager& manager) {
  return Own(tween::NewSequence(manager), owner);
}

tween::Sequence Delay(GameObject& owner, float seconds, std::function<void()> done,
                      tween::Manager& manager) {
  // The sequence carries the owner's link, which ties `done` to the owner's life.
  tween::Sequence delay = NewSequence(owner, manager);
  delay.AppendInterval(seconds);
  // An empty function is left out, since calling one would throw; the delay then just runs out.
  if (done) delay.OnComplete(std::move(done));
  return delay;
}

int KillTweens(const void* target, bool complete, tween::Manager& manager) {
  return manager.KillTarget(target, complete);
}

}  // namespace engine

#pragma once
// Tweens of scene objects: the glue between the tween library and objects.
//
// Every tween made here is tied to its object's lifetime (it dies silently, without callbacks,
// once the object is gone) and has the object as its target, so KillTweens(&object) ends them.
// Durations are in seconds, positions in canvas units, angles in degrees (z axis), colours 0..1.
// The tweens run on Tweens(), which the frame loop advances after the step routines; as with
// any tween, they start in the next tween update after creation. Callers keep the returned
// handle only when they must stop the tween later.
#include <concepts>
#include <functional>
#include <memory>

#include "engine/math.hpp"
#include "tween/tween.hpp"

namespace engine {

class GameObject;

// The manager the frame loop updates: the running engine's, or tween::DefaultManager() when no
// engine runs (tests that drive a World by hand update that one themselves).
tween::Manager& Tweens();

// To a world position.
tween::Tween MoveTo(GameObject& object, Vec3 position, float seconds,
                    tween::Manager& manager = Tweens());
tween::Tween LocalMoveTo(GameObject& object, Vec3 position, float seconds,
                         tween::Manager& manager = Tweens());
// Only the local x (a row scrolling back to its start).
tween::Tween LocalMoveXTo(GameObject& object, float x, float seconds,
                          tween::Manager& manager = Tweens());
// Blendable: several moves on one object add up, and other writers are kept.
tween::Tween LocalMoveBy(GameObject& object, Vec3 change, float seconds,
                         tween::Manager& manager = Tweens());
// The anchored position of an interface object's rect.
tween::Tween AnchoredMoveTo(GameObject& object, Vec2 position, float seconds,
                            tween::Manager& manager = Tweens());

// To a world z angle, the shortest way round.
tween::Tween RotateTo(GameObject& object, float degrees, float seconds,
                      tween::Manager& manager = Tweens());
// To a local z angle, the shortest way round.
tween::Tween LocalRotateTo(GameObject& object, float degrees, float seconds,
                           tween::Manager& manager = Tweens());
// Blendable turn of the local z angle by any amount.
tween::Tween LocalRotateBy(GameObject& object, float degrees, float seconds,
                           tween::Manager& manager = Tweens());

tween::Tween ScaleTo(GameObject& object, Vec3 scale, float seconds,
                     tween::Manager& manager = Tweens());
// Blendable change of the local scale.
tween::Tween ScaleBy(GameObject& object, Vec3 change, float seconds,
                     tween::Manager& manager = Tweens());

// A sequence that lives as long as `owner` (target `owner`): its callbacks never run after
// `owner` is gone.
tween::Sequence NewSequence(GameObject& owner, tween::Manager& manager = Tweens());
// Runs `done` after `seconds`, unless `owner` is gone by then.
tween::Sequence Delay(GameObject& owner, float seconds, std::function<void()> done,
                      tween::Manager& manager = Tweens());

// Kills the tweens whose target is `target` (an object, or a graphic for ColorTo and FadeTo).
int KillTweens(const void* target, bool complete = false, tween::Manager& manager = Tweens());

// Anything with a colour: an image, a text, a sliced image.
template <class G>
concept Tintable = requires(G& g, const G& cg, Color c) {
  { cg.color() } -> std::convertible_to<Color>;
  g.SetColor(c);
  { cg.lifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

// To a colour (all four channels); the graphic is the target.
template <Tintable G>
tween::Tween ColorTo(G& graphic, Color color, float seconds, tween::Manager& manager = Tweens()) {
  G* g = &graphic;
  return tween::To(
             manager,
             [g] {
               const Color c = g->color();
               return tween::Color{c.r, c.g, c.b, c.a};
             },
             [g](const tween::Color& c) { g->SetColor(Color(c.r, c.g, c.b, c.a)); },
             tween::Color{color.r, color.g, color.b, color.a}, seconds)
      .LinkTo(graphic.lifeToken())
      .SetTarget(g);
}

// To an alpha; red, green and blue are left as they are at every step.
template <Tintable G>
tween::Tween FadeTo(G& graphic, float alpha, float seconds, tween::Manager& manager = Tweens()) {
  G* g = &graphic;
  return tween::To(
             manager, [g] { return static_cast<Color>(g->color()).a; },
             [g](const float& a) {
               Color c = g->color();
               c.a = a;
               g->SetColor(c);
             },
             alpha, seconds)
      .LinkTo(graphic.lifeToken())
      .SetTarget(g);
}

}  // namespace engine

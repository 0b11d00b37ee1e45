#pragma once
// Creating tweens and sequences. Each factory registers the new tween with `manager` (which
// owns it) and returns a handle; the tween first runs in the manager's next Update.
//
// Units: durations and delays in seconds (negative counts as 0; 0 jumps to the end value at
// the first step), angles in degrees. Values are written as they come, without snapping.
// Getters and setters must stay callable while the tween lives; link the tween to its
// target's lifetime (LinkTo) when the target can go away first. An empty getter or setter
// gives an empty handle and a warning.
#include <functional>

#include "tween/handle.hpp"
#include "tween/manager.hpp"
#include "tween/values.hpp"

namespace tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

// To `end`: the start value is read when the tween starts (after its delay).
Tween To(Manager& manager, Getter<float> get, Setter<float> set, float end, float seconds);
Tween To(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds);
Tween To(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds);
Tween To(Manager& manager, Getter<Color> get, Setter<Color> set, Color end, float seconds);

// By `change`: from the value read at the start to that value plus `change`.
Tween By(Manager& manager, Getter<float> get, Setter<float> set, float change, float seconds);
Tween By(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 change, float seconds);
Tween By(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 change, float seconds);
Tween By(Manager& manager, Getter<Color> get, Setter<Color> set, Color change, float seconds);

// Blendable by `change`: every step reads the current value and adds only its own change since
// the previous step, so several such tweens on one value add up (and other writers are kept).
// The sum is exact up to float rounding: each step adds in single precision, so a value ends
// a float step or so away from start + change (invisible; round where a value must land).
Tween BlendBy(Manager& manager, Getter<float> get, Setter<float> set, float change, float seconds);
Tween BlendBy(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 change, float seconds);
Tween BlendBy(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 change, float seconds);
Tween BlendBy(Manager& manager, Getter<Color> get, Setter<Color> set, Color change, float seconds);

// Rotation about z to `end_degrees` the shortest way round (350 to 10 turns +20; a half turn
// goes positive). The setter receives continuous angles (350 .. 370 in that example), which
// equal the target modulo 360 at the end.
Tween RotateTo(Manager& manager, Getter<float> get_degrees, Setter<float> set_degrees,
               float end_degrees, float seconds);
// Rotation about z by `change_degrees` (any size; 720 is two turns). Same as By.
Tween RotateBy(Manager& manager, Getter<float> get_degrees, Setter<float> set_degrees,
               float change_degrees, float seconds);

// An empty sequence; fill it before the manager's next Update.
Sequence NewSequence(Manager& manager);

}  // namespace tween

#pragma once
// The wheel drag shared by the race, make-up and hair scenes: the pointer turns a wheel
// about its centre, and on release the wheel comes to rest on a multiple of its sector
// angle. Angles are degrees, counter-clockwise positive, read from the wheel's world z angle
// (0 <= u < 360) and written to its local one; the wheel's parents carry no rotation.
#include "engine/math.hpp"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace game::wheel {

// The pointer of the event being handled (screen pixels, y up), else the input's (none: 0).
engine::Vec3 PointerPosition(const engine::Input* input);

// One drag step: turns the wheel by the angle between the pointer's previous and current
// positions seen from the wheel's centre, signed by the turning direction. A pointer
// exactly at the centre gives no direction: the step is skipped (logged), false.
bool Turn(engine::GameObject& wheel, engine::Vec3 fromScreen, engine::Vec3 toScreen);

// Rest sector for angle u and sector size `step` (degrees): a = int(u) / step, then a + 1
// when u / step - a > 0.5, else a. So exactly half way stays; the result can be 360 / step.
int RestSector(float u, int step);
inline float RestAngle(float u, int step) {
  return static_cast<float>(RestSector(u, step) * step);
}

// Every child of the wheel to world z angle 0 at once, or over `seconds` (ease default).
void UprightChildren(engine::GameObject& wheel);
void UprightChildrenOver(engine::GameObject& wheel, float seconds);

}  // namespace game::wheel

/*
 * Turns a wheel by the angle the pointer sweeps around its centre and picks the sector it comes to
 * rest on. Turn applies one step between two screen positions, RestSector rounds an angle to a
 * sector, and the two upright helpers undo the wheel's rotation on its children. Nothing is kept
 * between calls, so the caller must hold the previous pointer position.
 */
#include "game/dressup/wheel_drag.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_event_system.hpp"

namespace game::wheel {
namespace {
constexpr float kPi = 3.14159265358979f;
// Below this distance (canvas units) from the centre a pointer gives no usable direction.
constexpr float kCentreRadius = 1e-3f;
}  // namespace

engine::Vec3 PointerPosition(const engine::Input* input) {
  if (engine::EventSystem* es = engine::EventSystem::current()) return es->pointerData().position;
  return input ? engine::Vec3(input->pointerPosition()) : engine::Vec3{};
}

bool Turn(engine::GameObject& wheel, engine::Vec3 fromScreen, engine::Vec3 toScreen) {
  engine::Vec2 centre = wheel.transform().position().xy();
  engine::Vec2 from = engine::Canvas::ScreenToCanvas(fromScreen.xy()) - centre;
  engine::Vec2 to = engine::Canvas::ScreenToCanvas(toScreen.xy()) - centre;
  float lf = from.Length(), lt = to.Length();
  if (lf < kCentreRadius || lt < kCentreRadius) {
    engine::Log("Wheel \"" + wheel.name() + "\": pointer at its centre; drag step skipped");
    return false;
  }
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN, which would then go
  // into the wheel's rotation.
  float cosine = std::clamp((from.x * to.x + from.y * to.y) / (lf * lt), -1.0f, 1.0f);
  float angle = std::acos(cosine) * 180.0f / kPi;
  // The sign of the cross product: from (1, 0) to (0, 1) compares 1 with 0 and turns +90 degrees.
  float sign = from.x * to.y < from.y * to.x ? -1.0f : 1.0f;
  engine::Transform& t = wheel.transform();
  t.SetLocalRotationZ(t.rotationZ() + sign * angle);
  return true;
}

int RestSector(float u, int step) {
  // With step 60, 95 gives a = 1 and 0.58 left over, so 2; 90 leaves exactly 0.5 and stays at 1;
  // 350 gives 6, a full turn.
  int a = static_cast<int>(u) / step;
  return u / static_cast<float>(step) - static_cast<float>(a) > 0.5f ? a + 1 : a;
}

void UprightChildren(engine::GameObject& wheel) {
  for (const auto& child : wheel.children()) child->transform().SetRotationZ(0);
}

void UprightChildrenOver(engine::GameObject& wheel, float seconds) {
  for (const auto& child : wheel.children()) engine::RotateTo(*child, 0, seconds);
}

}  // namespace game::wheel

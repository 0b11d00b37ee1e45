/*
 * Turns a disc with the pointer and settles it on a sector at release. Down records the pointer,
 * Drag turns the disc by the move since that record and renews it, and Up works out the rest
 * sector and starts the settle turn. Down must come before the first Drag, or the disc turns from
 * a stale point.
 */
#include "game/dressup/option_wheel.hpp"

#include "engine/tweens.hpp"
#include "engine/world.hpp"
#include "game/dressup/wheel_drag.hpp"

namespace game::wheel {

void OptionWheel::Down(const engine::Input* input) {
  lastPointer = PointerPosition(input);
  if (rule.touchStopsSettle && settle.IsActive()) settle.Kill(false);
}

void OptionWheel::Drag(engine::GameObject* disc) {
  engine::Vec3 now = PointerPosition(disc ? disc->world().services().input : nullptr);
  if (disc) Turn(*disc, lastPointer, now);
  lastPointer = now;
}

void OptionWheel::Up(engine::GameObject* disc, const Chosen& chosen) {
  if (!disc) return;
  const int sector = RestSector(disc->transform().rotationZ(), rule.sectorDegrees);
  if (rule.choose == WheelRule::Choose::kAtRelease && chosen) chosen(sector);
  // Sector 3 of 45 degrees rests at 135.
  settle = engine::LocalRotateTo(*disc, static_cast<float>(sector * rule.sectorDegrees),
                                 rule.settleSeconds);
  if (rule.choose == WheelRule::Choose::kAtRest && chosen)
    settle.OnKill([chosen, sector] { chosen(sector); });
  if (rule.uprightIcons) UprightChildrenOver(*disc, rule.settleSeconds);
}

void OptionWheel::Upright(engine::GameObject* disc) {
  if (disc) UprightChildren(*disc);
}

void OptionWheel::TurnTo(engine::GameObject* disc, float degrees) {
  if (!disc) return;
  // A settle turn left running would overwrite the angle set next.
  engine::KillTweens(disc);
  disc->transform().SetLocalRotationZ(degrees);
  UprightChildren(*disc);
}

int BandValue(std::span<const Band> bands, float u) {
  // Both ends count, so at an edge shared by two bands the earlier one wins.
  for (const Band& b : bands)
    if (u >= b.from && u <= b.to) return b.value;
  return -1;
}

}  // namespace game::wheel

#include "game/dressup/princess_face_race.hpp"

#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/pressed_option.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/dressup/wheel_drag.hpp"
#include "game/shell/look_record.hpp"

namespace game {
namespace {
constexpr int kSectorDegrees = 45;
constexpr float kRestSeconds = 0.5f;

struct Band {
  float from, to;
  int race;
};
// Closed bands, tested in the order of the tones.
constexpr Band kBands[] = {
    {337, 360, 0}, {0, 20, 0},    {155, 198, 0}, {22, 64, 1},   {201, 244, 1},
    {110, 153, 2}, {291, 335, 2}, {66, 108, 3},  {246, 289, 3},
};
}  // namespace

int PrincessFaceRace::RaceForAngle(float u) {
  for (const Band& b : kBands)
    if (u >= b.from && u <= b.to) return b.race;
  return -1;
}

void PrincessFaceRace::OnCloned(const engine::CloneMap& map) {
  heart = map.Map(heart.get());
  wheel = map.Map(wheel.get());
  skeletonRenderer = map.Map(skeletonRenderer.get());
}

void PrincessFaceRace::Start() {
  skeletonRenderer = gameObject().GetComponent<engine::SkeletonPlayer>();
  ChangeRace();
  look::Store().SetInt(look::kRaceIndex, 0);
  look::Store().SetInt(look::kFaceIndex, 0);
}

void PrincessFaceRace::ChangeRace() {
  if (!wheel) return;
  int race = RaceForAngle(wheel->transform().rotationZ());
  if (race < 0) return;
  if (skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr)
    tone::ApplyToSingleSkeleton(*sk, *tone::ForRace(race));
  raceIndex = race;
}

void PrincessFaceRace::ChangeFace(int value) {
  if (value < 0 || static_cast<size_t>(value) >= faces.size()) {
    engine::Log("PrincessFaceRace: there is no face " + std::to_string(value) + "; ignored");
    return;
  }
  faceIndex = value;
  if (heart)
    if (engine::GameObject* b = press::Selected())
      heart->transform().SetPosition(b->transform().position());
  if (skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr)
    face::Apply(*sk, faces[static_cast<size_t>(value)]);
}

void PrincessFaceRace::OnPointDown() {
  oldMousePos = wheel::PointerPosition();
}

void PrincessFaceRace::OnDrag() {
  engine::Vec3 now = wheel::PointerPosition();
  if (wheel) wheel::Turn(*wheel, oldMousePos, now);
  oldMousePos = now;
}

void PrincessFaceRace::OnPointUp() {
  if (!wheel) return;
  float rest = wheel::RestAngle(wheel->transform().rotationZ(), kSectorDegrees);
  // The tone is read once the wheel is at rest, also when the turn is cut short; the
  // tween dies with the wheel, and the check covers this chooser going first.
  engine::Ref<PrincessFaceRace> self(this);
  engine::LocalRotateTo(*wheel, rest, kRestSeconds).OnKill([self] {
    if (self) self->ChangeRace();
  });
}

void PrincessFaceRace::NextScene() {
  look::Store().SetInt(look::kRaceIndex, raceIndex);
  look::Store().SetInt(look::kFaceIndex, faceIndex);
}

}  // namespace game

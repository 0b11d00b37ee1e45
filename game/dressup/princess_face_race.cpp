#include "game/dressup/princess_face_race.hpp"

#include "engine/log.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/skin_tone.hpp"

namespace game {
namespace {
// Closed bands, tested in the order of the tones.
constexpr wheel::Band kBands[] = {
    {337, 360, 0}, {0, 20, 0},    {155, 198, 0}, {22, 64, 1},   {201, 244, 1},
    {110, 153, 2}, {291, 335, 2}, {66, 108, 3},  {246, 289, 3},
};
}  // namespace

int PrincessFaceRace::RaceForAngle(float u) {
  return wheel::BandValue(kBands, u);
}

void PrincessFaceRace::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, heart, wheel, skeletonRenderer);
}

void PrincessFaceRace::Start() {
  skeletonRenderer = gameObject().GetComponent<engine::SkeletonPlayer>();
  ChangeRace();
  services().prefs->SetInt(look::kRaceIndex, 0);
  services().prefs->SetInt(look::kFaceIndex, 0);
}

void PrincessFaceRace::ChangeRace() {
  if (!wheel) return;
  int race = RaceForAngle(wheel->transform().rotationZ());
  if (race < 0) return;
  if (skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr)
    tone::ApplyToSingleSkeleton(*sk, *tone::ForRace(race));
  raceIndex = race;
}

void PrincessFaceRace::ChangeFace(int value, engine::GameObject* card) {
  if (value < 0 || static_cast<size_t>(value) >= faces.size()) {
    engine::Log("PrincessFaceRace: there is no face " + std::to_string(value) + "; ignored");
    return;
  }
  faceIndex = value;
  option::MoveMarker(heart.get(), card ? card : press::Selected(), false);
  if (skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr)
    face::Apply(*sk, faces[static_cast<size_t>(value)]);
}

void PrincessFaceRace::OnPointUp() {
  // The tone is read once the wheel is at rest, also when the turn is cut short; the
  // settle turn dies with the wheel, and the check covers this chooser going first.
  engine::Ref<PrincessFaceRace> self(this);
  wheelDrag.Up(wheel.get(), [self](int) {
    if (self) self->ChangeRace();
  });
}

void PrincessFaceRace::NextScene() {
  services().prefs->SetInt(look::kRaceIndex, raceIndex);
  services().prefs->SetInt(look::kFaceIndex, faceIndex);
}

}  // namespace game

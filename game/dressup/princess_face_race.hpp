#pragma once
// The race and face chooser, the first princess scene: a wheel picks one of four skin tones
// and face buttons pick a face, both shown at once on the single-skeleton princess. The
// choice is written into the look record by NextScene, which the next control calls.
#include <memory>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/skeleton_player.hpp"
#include "game/dressup/option_wheel.hpp"
#include "game/dressup/pick_history.hpp"

namespace skeleton {
class Atlas;
}

namespace game {

class PrincessFaceRace : public engine::Behaviour<PrincessFaceRace>,
                         public wheel::WheelEvents<PrincessFaceRace> {
 public:
  // Scene set-up. faces[N] is the atlas "Sprites/ReplaceImage/face" + N + "_Atlas".
  std::vector<std::shared_ptr<skeleton::Atlas>> faces;
  engine::Ref<engine::GameObject> heart;
  engine::Ref<engine::GameObject> wheel;

  // State.
  engine::Ref<engine::SkeletonPlayer> skeletonRenderer;
  int faceIndex = -1;
  int raceIndex = 0;
  // Settles on multiples of 45 degrees and reads the tone once at rest; a touch during the
  // settle turn does not stop it, and the disc carries no icons.
  wheel::OptionWheel wheelDrag{{.sectorDegrees = 45,
                                .touchStopsSettle = false,
                                .uprightIcons = false,
                                .choose = wheel::WheelRule::Choose::kAtRest}};

  // The tone whose band holds wheel angle u (0 <= u < 360); -1 in the gaps between bands.
  static int RaceForAngle(float u);

  void ChangeRace();
  // Face `value`; the marker goes onto `card`, or else the pressed object.
  void ChangeFace(int value, engine::GameObject* card = nullptr);
  // Pointer-up on the wheel (pointer-down, drag and RecoverRotate come with WheelEvents).
  void OnPointUp();
  void NextScene();
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();
  // A surprise: a random tone on the wheel and a random face (its card named "face_" + N).
  void Surprise();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game

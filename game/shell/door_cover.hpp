#pragma once
// An opaque backing under each door of the scene-change door, as wide as the door is shut:
// the doors' art lets a little light through between its planks, and the scene (its title
// above all) must not show there. Once the doors meet, one backing covers the whole canvas,
// so nothing of the old scene is drawn under them.
#include "engine/object.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_image.hpp"

namespace game {

class DoorCover : public engine::Behaviour<DoorCover> {
 public:
  engine::Ref<engine::SkeletonPlayer> door;
  engine::Ref<engine::Image> left, right;
  // Each door's width in its bone's space, from its hinge, and its height.
  float doorWidth = 560, doorHeight = 1400;
  // The doors' wood, what shows between the planks.
  static constexpr engine::Color kWood{0.89f, 0.651f, 0.769f, 1};

  // Makes the two backings under `canvas` (before the door, so drawn behind it).
  static void MakeBackings(engine::GameObject* canvas, DoorCover& cover);
  // Fits the backings to the doors as they stand now.
  void Fit();
  // Keeps the shut door across the scene change and, once the new scene is in, swings it open
  // ("open") and removes it; without that animation it goes at once.
  void StayForNextScene();
  void OpenOverNewScene();

 protected:
  void LateUpdate() override { Fit(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::GameObject> root_;  // the door's canvas, kept over the scene change
};

}  // namespace game

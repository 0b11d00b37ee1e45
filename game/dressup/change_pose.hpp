#pragma once
// The pose scene, the end of the princess chain: the fully dressed princess in front of the
// background stored by the background scene, a row of 10 poses and the photo control. A pose
// press plays the pose on every skeleton of the princess together, once, holding its last
// frame; the pose is not stored. The photo shows in the flash dialog and is kept as a file.
#include <string>

#include "engine/particle_system.hpp"
#include "engine/ui_image.hpp"
#include "game/dressup/dressed_princess.hpp"

namespace game {

class ChangePose : public engine::Behaviour<ChangePose, DressedPrincess> {
 public:
  static constexpr int kPoses = 10;  // numbered 1..10
  static constexpr float kButtonHeight = 150;
  static constexpr float kCell = 200;  // the row's length: (spacing + 200) a button

  ChangePose();

  // Scene set-up (the princess's layers are the restore's and DressedPrincess's fields).
  engine::Ref<engine::GameObject> btnTemplate;
  engine::Ref<engine::GameObject> content;  // row container with a horizontal layout group
  engine::Ref<engine::GameObject> heart;    // selection marker
  engine::Ref<engine::Image> bg;            // the background image
  engine::Ref<engine::ParticleSystem> startVFX;
  engine::Ref<engine::GameObject> printScreenDialog;

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

  // "pose_" + n, "NewImage/Pose/p" + n and "pose" + n + "_idle".
  static std::string ButtonName(int n);
  static std::string ImagePath(int n);
  static std::string AnimationName(const std::string& n);

  void CreateBtns();
  // The current pose number as text; empty until the first press of this visit.
  const std::string& nowPoseType() const { return _PoseType; }
  // Plays pose `v` on every skeleton (stars first).
  void SetNowPoseType(const std::string& v);
  // Press handler of every pose button.
  void ChangePoseType();
  void ChangePoseType(const option::Pick& p);
  // The photo control: the flash with the dialog and this object's PrintScreen.
  void PrintScreenAndSave();
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The stored background goes on `bg`.
  engine::Image* BackgroundImage() override { return bg.get(); }
  std::string _PoseType;
};

}  // namespace game

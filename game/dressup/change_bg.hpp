#pragma once
// The background scene: the fully dressed princess in front of the scene background and a
// row of 31 backgrounds. A press cross-fades the background to the chosen one over 2 s,
// bursts stars, makes every skeleton of the princess play one random animation of the body's
// and go back to idle, and stores the choice in "nowBgType" for the pose scene.
#include <string>
#include <vector>

#include "engine/particle_system.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/dressed_princess.hpp"

namespace game {

class ChangeBG : public engine::Behaviour<ChangeBG, DressedPrincess>, public BgCrossFade {
 public:
  static constexpr float kButtonHeight = 150;
  static constexpr float kCell = 200;  // the row's length: (spacing + 200) a button
  static constexpr const char* kIdle = "0_idle";

  ChangeBG();

  // Scene set-up (the princess's layers are the restore's and DressedPrincess's fields; the
  // two background layers are BgCrossFade's).
  engine::Ref<engine::GameObject> btnTemplate;
  engine::Ref<engine::GameObject> content;  // row container with a horizontal layout group
  engine::Ref<engine::GameObject> heart;    // selection marker
  engine::Ref<engine::ParticleSystem> startVFX;

  // State.
  std::vector<engine::Ref<engine::GameObject>> bgBtns;  // in creation order, bg_0 first
  std::vector<std::string> anis;  // the body skeleton's animations, taken at the start

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

  // "bg_" + b.
  static std::string ButtonName(int b);

  void CreateBtns();
  // The current background number as text; empty until the first press of this visit.
  const std::string& nowBgType() const { return _nowBgType; }
  // Applies background `v` (decimal text "0".."30"): the cross-fade, the stars, the stored
  // choice and a random animation. Anything else is logged and changes nothing.
  void SetNowBgType(const std::string& v);
  // Press handler of every background button.
  void ChangeBgType();
  void ChangeBgType(const option::Pick& p);
  // Completion of the random animation: every skeleton back to the idle loop.
  void SetIdle(skeleton::TrackEntry& trackEntry);
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string _nowBgType;
};

}  // namespace game

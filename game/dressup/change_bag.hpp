#pragma once
// The bag and glove scene: the princess with everything chosen so far and two rows behind
// two tabs, 25 bags and 25 pairs of gloves. A bag goes on the bag and the bag-belt
// skeletons (they share its skin) and makes the princess play one random animation, after
// which she returns to her idle loop; gloves go on their own skeleton without a move.
#include <optional>
#include <string>
#include <vector>

#include "game/dressup/avatar_restore.hpp"

namespace skeleton {
class TrackEntry;
}

namespace game {

class ChangeBag : public engine::Behaviour<ChangeBag, OutfitChooser> {
 public:
  static constexpr int kBags = 25, kGloves = 25;
  // The width of one option in the row's length: (spacing + 200) x 25.
  static constexpr float kCell = 200;
  static constexpr const char* kIdle = "0_idle";
  // Animations named so are the pose scene's, not moves of this one.
  static constexpr const char* kPosePrefix = "pose";

  ChangeBag();

  // Scene set-up: the princess's skeletons are the restore's fields; both rows live in
  // `content`.

  // State.
  option::Buttons bagBtns, gloveBtns;
  // The moves a bag may start: the body skeleton's animations but its poses, by name,
  // taken when the scene starts.
  std::vector<std::string> anis;

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

  void CreateBtns();

  const std::string& nowBagType() const { return _nowBagType; }
  // Puts bag `value` on the bag and its belt, stores it and plays a random animation.
  void SetNowBagType(const std::string& value);
  const std::string& nowGloveType() const { return _nowGloveType; }
  void SetNowGloveType(const std::string& value);
  bool nowBagBtn() const { return _nowBagBtn; }
  // Shows the bag row (true) or the glove row (false).
  void SetNowBagBtn(bool value);

  void ChangeBagType();
  void ChangeBagType(const option::Pick& p);
  void ChangeGloveType();
  void ChangeGloveType(const option::Pick& p);
  // The tabs: true for the bags, false for the gloves.
  void ChangeBtnType(bool value);
  // The random animation has completed: every skeleton back to the idle loop.
  void SetIdle(skeleton::TrackEntry& trackEntry);
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string _nowBagType = "0";
  std::string _nowGloveType;
  bool _nowBagBtn = true;
};

}  // namespace game

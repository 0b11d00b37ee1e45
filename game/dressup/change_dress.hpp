#pragma once
// The dress scene: a row of 40 dress buttons under the restored princess. A press puts the
// dress on the dress skeleton at once and stores its number ("dressId"); the next control
// goes on to the wing scene for a fairy and to the shoes scene otherwise, straight away.
#include <optional>
#include <string>

#include "game/dressup/avatar_restore.hpp"

namespace game {

class ChangeDress : public engine::Behaviour<ChangeDress, OutfitChooser> {
 public:
  static constexpr int kDresses = 40;

  ChangeDress();

  // The buttons, dress 0 first.
  option::Buttons btns;

  // The row's spacing and length: spacing 277 - w0, length (277 - w0 + 166) x 40 + 166.
  static option::LayoutRule RowRule();
  // The scene after this one: "Princess_3_Fairy" while "isFairy" is stored (any value),
  // else "Princess_4".
  static const char* NextSceneName();

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

  void CreateChangeDressBtns();
  // The current dress; empty until the first press.
  const std::optional<std::string>& dressId() const { return _dressId; }
  // Puts dress `id` on and stores it; empty changes nothing else.
  void SetDressId(std::optional<std::string> id);
  // Press handler of every dress button.
  void ChangeDressType();
  void ChangeDressType(const option::Pick& p);
  // The next control: one scene change, however often it is pressed.
  void NextScene();
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::optional<std::string> _dressId;
  bool leaving_ = false;
};

}  // namespace game

#pragma once
// The wing scene of the fairy route: a row of 25 wing buttons under the restored princess
// (in the stored dress). Button i shows wing i + 1; a press puts the wings on their own
// skeleton and stores the number ("wingId"). The later scenes show the stored wings only
// while the fairy flag is set.
#include <optional>
#include <string>

#include "game/dressup/avatar_restore.hpp"

namespace game {

class ChangeWing : public engine::Behaviour<ChangeWing, OutfitChooser> {
 public:
  static constexpr int kWings = 25;
  // The row's fixed size, whatever the buttons' widths.
  static constexpr float kRowWidth = 6806, kRowHeight = 200;

  ChangeWing();

  option::Buttons btns;

  // Spacing 0 and the fixed 6806 x 200.
  static option::LayoutRule RowRule();

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

  void CreateChangeWingBtns();
  const std::optional<std::string>& wingId() const { return _wingId; }
  // Puts wing number `id` (1 to 25) on and stores it.
  void SetWingId(std::optional<std::string> id);
  void ChangeWingType();
  void ChangeWingType(const option::Pick& p);
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::optional<std::string> _wingId;
};

}  // namespace game

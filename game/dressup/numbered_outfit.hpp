#pragma once
// The dress, shoes and wing choosers are one chooser with three rows: a row of numbered
// buttons (option i shows `imagePrefix` + i and is named `namePrefix` + (i + first)); a press
// on one puts it on and stores its number. Each scene class keeps its own names for the
// operations and says how its piece goes on.
#include <optional>
#include <string>

#include "game/dressup/avatar_restore.hpp"

namespace game {

struct NumberedOutfit {
  const char* who = "";  // the scene class, for the log and the row's name
  int count = 0;
  int first = 0;  // the number of option 0
  const char* imagePrefix = "";
  const char* namePrefix = "";
};

class NumberedOutfitChooser : public OutfitChooser {
 public:
  // The buttons, option 0 first.
  option::Buttons btns;

  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;

 protected:
  NumberedOutfitChooser() = default;
  NumberedOutfitChooser(const NumberedOutfitChooser&) = default;
  // What the scene class is: its row, its restore and its row's layout.
  void Define(const NumberedOutfit& outfit, RestoreForm form, option::LayoutRule rule);
  void OnCloned(const engine::CloneMap& map) override;
  // The restore, then the row.
  void Start() override;

  void CreateBtns();
  // A press: the click, the option put on through Choose, the marker onto its button.
  void Press(const option::Pick& p);
  // The press on the button selected now (the buttons' bound operation).
  void PressSelected();
  // Puts option number `id` on and stores it.
  virtual void Choose(const std::string& id) = 0;

  std::optional<std::string> chosen_;

 private:
  NumberedOutfit outfit_;
  option::LayoutRule rule_;
};

}  // namespace game

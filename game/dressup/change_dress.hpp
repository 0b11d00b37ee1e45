#pragma once
// The dress scene: a row of 40 dress buttons under the restored princess. A press puts the
// dress on the dress skeleton at once and stores its number ("dressId"); the next control
// goes on to the wing scene for a fairy and to the shoes scene otherwise, straight away.
#include <optional>
#include <string>

#include "engine/prefs.hpp"
#include "game/dressup/numbered_outfit.hpp"

namespace game {

class ChangeDress : public engine::Behaviour<ChangeDress, NumberedOutfitChooser> {
 public:
  static constexpr int kDresses = 40;

  ChangeDress();

  // The row's spacing and length: spacing 277 - w0, length (277 - w0 + 166) x 40 + 166.
  static option::LayoutRule RowRule();
  // The scene after this one: "Princess_3_Fairy" while "isFairy" is stored in `store` (any
  // value), else "Princess_4".
  static const char* NextSceneName(const engine::PreferenceStore& store);

  void CreateChangeDressBtns() { CreateBtns(); }
  // The current dress; empty until the first press.
  const std::optional<std::string>& dressId() const { return chosen_; }
  // Puts dress `id` on and stores it; empty changes nothing else.
  void SetDressId(std::optional<std::string> id);
  // Press handler of every dress button.
  void ChangeDressType() { PressSelected(); }
  void ChangeDressType(const option::Pick& p) { Press(p); }
  // The next control: one scene change, however often it is pressed.
  void NextScene();

 protected:
  void Start() override;
  void Choose(const std::string& id) override { SetDressId(id); }

 private:
  bool leaving_ = false;
};

}  // namespace game

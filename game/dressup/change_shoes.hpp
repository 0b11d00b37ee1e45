#pragma once
// The shoes scene: a row of 30 shoe buttons under the restored princess (in the stored
// dress). The shoes are skins of the body skeleton itself: a change resets the body to its
// setup pose, which drops the skin tone and the face, so the restore runs again after it.
#include <optional>
#include <string>

#include "game/dressup/numbered_outfit.hpp"

namespace game {

class ChangeShoes : public engine::Behaviour<ChangeShoes, NumberedOutfitChooser> {
 public:
  static constexpr int kShoes = 30;

  ChangeShoes();

  // Spacing 277 - w0, length (277 - w0 + 166) x 30 + 166.
  static option::LayoutRule RowRule();

  void CreateChangeShoesBtns() { CreateBtns(); }
  const std::optional<std::string>& shoesId() const { return chosen_; }
  // Puts shoes `id` on the body, stores them and restores the look over the reset body.
  void SetShoesId(std::optional<std::string> id);
  void ChangeShoesType() { PressSelected(); }
  void ChangeShoesType(const option::Pick& p) { Press(p); }

 protected:
  void Choose(const std::string& id) override { SetShoesId(id); }
};

}  // namespace game

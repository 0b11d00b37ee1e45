// The shoes scene ("Princess_4"): the princess from the shoulders down in her dress and shoes 0
// (and a fairy in her wings), the row of 30 shoes below her.
#include "game/base/scene_names.hpp"
#include "game/dressup/change_shoes.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

using stage::Layer;

chain::ChooserDef<ChangeShoes> Shoes() {
  return {
      .scene = scenes::kShoes,
      .title = "Shoes",
      .backdrop = {0.93f, 0.97f, 0.92f, 1},
      // Close up on the skirt and the feet, in a soft panel under the title: under a long gown
      // the shoes are only toe caps, so she stands at 1.7 times her size, seen from the chest.
      .stage = {.closeUp = true,
                .yFeet = 845,
                .scale = 1.7f,
                .clipTop = 130,
                .clipBottom = 1040,
                .princess = {.layers =
                                 stage::kPrincess | stage::Layers{Layer::kWing, Layer::kDress},
                             .skins = stage::kOutfitStart}},
      .row = chain::RowDef{.y = 1130,
                           .templateName = "ShoesOption",
                           .preload = {{"NewImage/Shoes/s", ChangeShoes::kShoes}}},
      .nav = {.back = scenes::kDress, .next = [] { return std::string(scenes::kBag); }},
      .feel = feel::PickFeel{.sparkleAt = stage::kFeetSpot, .sparkleSize = 0.6f},
  };
}

}  // namespace

void RegisterShoesScene() {
  chain::RegisterChooser(Shoes());
}

}  // namespace game

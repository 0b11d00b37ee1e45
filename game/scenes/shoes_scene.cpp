// The shoes scene ("Princess_4"): the princess in full figure in her dress and shoes 0 (and
// a fairy in her wings), the row of 30 shoes below her.
#include "game/dressup/change_shoes.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/base/scene_names.hpp"

namespace game {
namespace {

using stage::Layer;

chain::ChooserDef<ChangeShoes> Shoes() {
  return {
      .scene = scenes::kShoes,
      .title = "Shoes",
      .backdrop = {0.93f, 0.97f, 0.92f, 1},
      .stage = {.yFeet = 1010,
                .scale = 1.02f,
                .princess = {.layers =
                                 stage::kPrincess | stage::Layers{Layer::kWing, Layer::kDress},
                             .skins = stage::kOutfitStart}},
      .row = chain::RowDef{.y = 1130,
                           .templateName = "ShoesOption",
                           .preload = {{"NewImage/Shoes/s", ChangeShoes::kShoes}}},
      .nav = {.back = scenes::kDress, .next = [] { return std::string(scenes::kBag); }},
      .feel = feel::PickFeel{.sparkleAt = stage::kFeetSpot},
  };
}

}  // namespace

void RegisterShoesScene() {
  chain::RegisterChooser(Shoes());
}

}  // namespace game

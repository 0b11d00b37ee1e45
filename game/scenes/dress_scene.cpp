// The dress scene ("Princess_3"): the princess in full figure in dress 0, the row of 40
// dresses below her. Next goes straight on: to the wings for a fairy, else to the shoes.
#include "game/base/scene_names.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

using stage::Layer;

chain::ChooserDef<ChangeDress> Dress() {
  return {
      .scene = scenes::kDress,
      .title = "Dress",
      .backdrop = {0.99f, 0.92f, 0.95f, 1},
      .stage = {.yFeet = 1010,
                .scale = 1.02f,
                .princess = {.layers = stage::kPrincess | stage::Layers{Layer::kDress},
                             .skins = {{Layer::kDress, "dress0"}}}},
      .row = chain::RowDef{.y = 1130,
                           .templateName = "DressOption",
                           .preload = {{"NewImage/Dress/dress", ChangeDress::kDresses}}},
      .nav = {.back = scenes::kHair, .beforeNext = [](ChangeDress& c) { c.NextScene(); }},
      .feel = feel::PickFeel{.sparkleAt = stage::kSkirtSpot, .sparkleSize = 1.5f},
  };
}

}  // namespace

void RegisterDressScene() {
  chain::RegisterChooser(Dress());
}

}  // namespace game

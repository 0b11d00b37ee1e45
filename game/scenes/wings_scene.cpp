// The wing scene of the fairy route ("Princess_3_Fairy"): the princess in full figure in her
// dress and without wings yet, the row of 25 wings below her, spread over its fixed length.
#include "engine/ui_layout.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_wing.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

using stage::Layer;

chain::ChooserDef<ChangeWing> Wings() {
  return {
      .scene = scenes::kWings,
      .title = "Wings",
      // A dusky evening blue: white, pink and sky-blue wings stand out on it.
      .backdrop = {0.60f, 0.66f, 0.88f, 1},
      .stage = {.yFeet = 1010,
                .scale = 1.02f,
                .princess = {.layers =
                                 stage::kPrincess | stage::Layers{Layer::kWing, Layer::kDress},
                             .skins = {{Layer::kWing, "wing0"}, {Layer::kDress, "dress0"}}}},
      .row = chain::RowDef{.y = 1130,
                           .templateName = "WingOption",
                           .preload = {{"NewImage/FairyWing/w_", ChangeWing::kWings}}},
      .nav = {.back = scenes::kDress, .next = [] { return std::string(scenes::kShoes); }},
      .wire =
          [](ChangeWing&, const chain::Built& b) {
            // The row has no spacing and a fixed length: the cards share it out evenly.
            if (auto* row = b.row.content->GetComponent<engine::HorizontalLayoutGroup>())
              row->childForceExpandWidth = true;
          },
      .feel = feel::PickFeel{.sparkleAt = stage::kWingsSpot, .sparkleSize = 1.8f},
  };
}

}  // namespace

void RegisterWingsScene() {
  chain::RegisterChooser(Wings());
}

}  // namespace game

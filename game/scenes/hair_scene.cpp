// The hair scene ("Princess_2"): the layered princess from the crown to her waist, the row
// of 36 styles, the colour wheel and the white button beside it.
#include "game/base/scene_names.hpp"
#include "game/dressup/hair_type_and_color.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

chain::ChooserDef<HairTypeAndColor> Hair() {
  return {
      .scene = scenes::kHair,
      .title = "Hair",
      .backdrop = {0.91f, 0.97f, 0.95f, 1},
      .stage = {.closeUp = true,
                .yFeet = 1275,
                .scale = 1.5f,
                .princess = {.layers = stage::kPrincess}},
      .row =
          chain::RowDef{.templateName = "HairOption",
                        .preload = {{HairTypeAndColor::kImagePrefix, HairTypeAndColor::kStyles}}},
      .wheel = chain::WheelDef{.sprite = "UI/Wheel/hairWheel", .picks = true},
      .buttons = {{.name = "WhiteButton",
                   .sprite = "UI/btnWhite",
                   .x = 672,
                   .y = 1120,
                   .press = [](HairTypeAndColor& c) { c.ColorWhite(); },
                   .hidden = true,
                   .pick = true}},
      .nav = {.back = scenes::kMakeup,
              .next =
                  [] {
                    // The dress scene comes with a later part of the chain; until then the menu.
                    bool dress = engine::SceneRegistry::Get().Has(scenes::kDress);
                    return std::string(dress ? scenes::kDress : scenes::kMain);
                  }},
      .wire = [](HairTypeAndColor& c,
                 const chain::Built& b) { c.whiteBtn = b.Button("WhiteButton"); },
      .feel =
          feel::PickFeel{
              .hopRule = feel::kCloseUpHop, .sparkleAt = stage::kHairSpot, .sparkleSize = 1.6f},
  };
}

}  // namespace

void RegisterHairScene() {
  chain::RegisterChooser(Hair());
}

}  // namespace game

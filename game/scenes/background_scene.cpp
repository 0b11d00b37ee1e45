// The background scene ("Princess_6"): the fully dressed princess in front of the two
// background layers, and the row of 31 backgrounds below her.
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/photo_set.hpp"

namespace game {
namespace {

chain::ChooserDef<ChangeBG> Background() {
  return {
      .scene = scenes::kBackground,
      .title = "Background",
      .stage = {.yFeet = 1010,
                .princess = {.layers = stage::kDressed, .skins = stage::kOutfitStart}},
      .row = chain::RowDef{.y = 1130,
                           .templateName = "BgOption",
                           .preload = {{"NewImage/BgThumb/bg", BgCrossFade::kBackgrounds}}},
      .nav = {.back = scenes::kBag, .next = [] { return std::string(scenes::kPose); }},
      // The cards are thumbnails; a full picture comes when chosen.
      .preload = {"FX/star", BgCrossFade::ImagePath(0)},
      .wire =
          [](ChangeBG& c, const chain::Built& b) {
            photoset::PutOnPhotoLayer(b.princess.stand);
            // The two layers cover the frame's own backdrop, which need not be drawn.
            if (engine::GameObject* own = b.frame.canvas->Find("Background")) own->SetActive(false);
            photoset::Layers layers =
                photoset::MakeBackgroundLayers(b.frame.canvas, BgCrossFade::ImagePath(0));
            c.bg = layers.bg;
            c.bgTemp = layers.bgTemp;
            c.startVFX = photoset::MakeStarBurst(b.frame.canvas, 376, 560);
          },
      // A pick already moves her and bursts stars; the card pops.
      .feel = feel::PickFeel{.hop = false},
  };
}

}  // namespace

void RegisterBackgroundScene() {
  chain::RegisterChooser(Background());
}

}  // namespace game

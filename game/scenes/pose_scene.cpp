// The pose scene ("Princess_7"), the end of the princess chain: the fully dressed princess
// in front of the stored background, the row of 10 poses, the camera button and the photo
// dialog; the home control goes back to the menu.
#include "game/base/scene_names.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"

namespace game {
namespace {

chain::ChooserDef<ChangePose> Pose() {
  return {
      .scene = scenes::kPose,
      .title = "Pose",
      .stage = {.yFeet = 1010,
                .princess = {.layers = stage::kDressed, .skins = stage::kOutfitStart}},
      .row = chain::RowDef{.y = 1130,
                           .spacing = chain::kFourAcrossSpacing,
                           .templateName = "PoseOption",
                           .preload = {{"NewImage/Pose/p", ChangePose::kPoses, 1}}},
      .nav = {.back = scenes::kBackground, .hasNext = false},
      // The stored background is one of 31: it is read when the scene starts.
      .preload = {"FX/star", "UI/Photo/frame", "UI/Photo/frameBow", "Ads/veil", "UI/Photo/camera",
                  "UI/btnHome", BgCrossFade::ImagePath(0)},
      .wire =
          [](ChangePose& c, const chain::Built& b) {
            photoset::PutOnPhotoLayer(b.princess.stand);
            b.princess.stand->AddComponent<PrintScreen>();
            if (engine::GameObject* own = b.frame.canvas->Find("Background")) own->SetActive(false);
            c.bg = photoset::MakeBackgroundLayer(b.frame.canvas, BgCrossFade::ImagePath(0));
            c.startVFX = photoset::MakeStarBurst(b.frame.canvas, 376, 560);
            c.printScreenDialog = photoset::MakePhotoDialog(b.frame.canvas->world());

            engine::Ref<ChangePose> self(&c);
            photoset::MakePhotoButton(b.frame.canvas, 672, 960, [self] {
              if (self) self->PrintScreenAndSave();
            });
            engine::Ref<LoadScene> load(b.frame.loader);
            engine::Button* home = kit::MakeButton(b.frame.canvas, "Home", "UI/btnHome",
                                                   {.x = 672, .y = 80, .w = 110, .h = 110},
                                                   kit::WithClick(b.frame.canvas->world(), [load] {
                                                     if (load) load->LoadSceneByName(scenes::kMain);
                                                   }));
            kit::PinToSide(&home->gameObject());
          },
      // A pick already moves her and bursts stars; the card pops.
      .feel = feel::PickFeel{.hop = false},
  };
}

}  // namespace

void RegisterPoseScene() {
  chain::RegisterChooser(Pose());
}

}  // namespace game

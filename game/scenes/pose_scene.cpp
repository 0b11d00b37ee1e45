// The pose scene ("Princess_7"), the end of the princess chain: the fully dressed princess
// in front of the stored background, the row of 10 poses, the camera button and the photo
// dialog; the home control goes back to the menu.
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/shell/load_scene.hpp"

namespace game {
namespace {

using engine::GameObject;

void BuildPose(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Pose", {0.97f, 0.92f, 0.96f, 1});
  if (GameObject* backdrop = f.canvas->Find("Background")) backdrop->SetActive(false);
  engine::Image* bg = photoset::MakeBackgroundLayer(f.canvas, BgCrossFade::ImagePath(0));

  GameObject* princess = chain::MakeStand(f.canvas, "Princess", 376, 1010, 1.0f);
  auto* chooser = princess->AddComponent<ChangePose>();
  princess->AddComponent<PrintScreen>();
  photoset::MakeDressedPrincess(princess, *chooser);
  chooser->bg = bg;
  chooser->startVFX = photoset::MakeStarBurst(f.canvas, 376, 560);

  chain::Row row = chain::MakeRow(f.canvas, 1180, 190);
  chooser->content = row.content;
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  chooser->btnTemplate = chain::MakeOptionTemplate(templates, "PoseOption");
  templates->SetActive(false);
  chooser->heart = chain::MakeHeart(row.view, chain::kOptionSize);

  chooser->printScreenDialog = photoset::MakePhotoDialog(w);
  engine::Ref<ChangePose> c(chooser);
  photoset::MakePhotoButton(f.canvas, 672, 1010, [c] {
    if (c) c->PrintScreenAndSave();
  });

  engine::Ref<LoadScene> load(f.loader);
  engine::Button* back = kit::MakeButton(f.canvas, "Back", "UI/btnBack", 80, 80, 110, 110,
                                         kit::WithClick([load] {
                                           if (load) load->LoadSceneByName(scenes::kBackground);
                                         }));
  engine::Button* home = kit::MakeButton(f.canvas, "Home", "UI/btnHome", 672, 80, 110, 110,
                                         kit::WithClick([load] {
                                           if (load) load->LoadSceneByName(scenes::kMain);
                                         }));
  kit::PinToSide(&back->gameObject());
  kit::PinToSide(&home->gameObject());
}

}  // namespace

void RegisterPoseScene() {
  std::vector<std::string> assets = {"UI/panel",       "UI/card",         "UI/heartMarker",
                                     "FX/star",        "UI/Photo/frame",  "UI/Photo/frameBow",
                                     "UI/Photo/camera", "UI/btnHome"};
  for (int n = 1; n <= ChangePose::kPoses; ++n) assets.push_back(ChangePose::ImagePath(n));
  // The stored background is one of 31: it is read when the scene starts.
  engine::SceneRegistry::Get().Register(scenes::kPose, BuildPose, std::move(assets));
}

}  // namespace game

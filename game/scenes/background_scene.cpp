// The background scene ("Princess_6"): the fully dressed princess in front of the two
// background layers, and the row of 31 backgrounds below her.
#include "game/dressup/change_bg.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

using engine::GameObject;

void BuildBackground(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Background", {0.97f, 0.92f, 0.96f, 1});
  // The two layers cover the frame's own backdrop.
  if (GameObject* backdrop = f.canvas->Find("Background")) backdrop->SetActive(false);
  photoset::Layers layers = photoset::MakeBackgroundLayers(f.canvas, BgCrossFade::ImagePath(0));

  GameObject* princess = chain::MakeStand(f.canvas, "Princess", 376, 1010, 1.0f);
  auto* chooser = princess->AddComponent<ChangeBG>();
  photoset::MakeDressedPrincess(princess, *chooser);
  chooser->bg = layers.bg;
  chooser->bgTemp = layers.bgTemp;
  chooser->startVFX = photoset::MakeStarBurst(f.canvas, 376, 560);

  chain::Row row = chain::MakeRow(f.canvas, 1180, 190);
  chooser->content = row.content;
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  chooser->btnTemplate = chain::MakeOptionTemplate(templates, "BgOption");
  templates->SetActive(false);
  chooser->heart = chain::MakeHeart(row.view, chain::kOptionSize);

  chain::MakeNav(
      f,
      engine::SceneRegistry::Get().Has(scenes::kBag) ? scenes::kBag : scenes::kMain, nullptr,
      [] { return std::string(scenes::kPose); });
}

}  // namespace

void RegisterBackgroundScene() {
  std::vector<std::string> assets = {"UI/panel", "UI/card", "UI/heartMarker", "FX/star"};
  for (int b = 0; b < BgCrossFade::kBackgrounds; ++b) assets.push_back(BgCrossFade::ImagePath(b));
  engine::SceneRegistry::Get().Register(scenes::kBackground, BuildBackground, std::move(assets));
}

}  // namespace game

// The pony scene ("Pony"): the pony in the middle, five part tabs below it and the row of
// the chosen part's options; the next button swaps tabs and options for the backgrounds
// and the camera. Back goes to "Main".
#include "engine/skeleton_player.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

using engine::GameObject;

constexpr const char* kStartBackground = "NewImage/BgChoose/bg9";
constexpr const char* kTabImage = "Sprites/PonyRes/tab/tab_";
// The pony's layers back to front; every part skeleton shares one rig, rooted at the hooves.
constexpr const char* kLayers[] = {"wing_down", "tail",     "hair_down", "leg_down", "boots_down",
                                   "leg_up",    "boots_up", "hair_up",   "horn",     "wing_up"};
constexpr const char* kStartSkins[] = {"Wing_0", "Tail_0",  "Hair_0", "",       "Boots_0",
                                       "",       "Boots_0", "Hair_0", "Horn_0", "Wing_0"};
// Tabs small enough that the current one, grown, still shows whole on the narrowest phones.
constexpr float kTabSize = 104;
constexpr float kTabPitch = 116;
constexpr float kTabsY = 850;
constexpr float kRowY = 1030;
constexpr float kRowHeight = 220;

void MakeParts(GameObject* pony) {
  for (size_t i = 0; i < std::size(kLayers); ++i) {
    GameObject* part = pony->world().CreateUIObject(kLayers[i], pony);
    part->transform().SetSizeDelta({10, 10});
    auto* anim = part->AddComponent<engine::SkeletonPlayer>();
    anim->dataPath = std::string("Sprites/PonyRes/Spine/") + kLayers[i] + "_SkeletonData";
    anim->initialSkin = kStartSkins[i];
    anim->startAnimation = "idle";  // breathing, a swish of the tail, a blink
    anim->loop = true;
  }
  photoset::PutOnPhotoLayer(pony);  // the photo shows the pony and the background
}

void BuildPony(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Pony", {0.93f, 0.95f, 1, 1});
  // The two background layers cover the frame's own backdrop.
  if (GameObject* backdrop = f.canvas->Find("Background")) backdrop->SetActive(false);
  photoset::Layers layers = photoset::MakeBackgroundLayers(f.canvas, kStartBackground);

  GameObject* pony = chain::MakeStand(f.canvas, "Pony", 376, 790, 0.8f);
  MakeParts(pony);
  pony->AddComponent<PrintScreen>();
  auto* control = pony->AddComponent<PonyControl>();
  engine::Ref<PonyControl> c(control);
  control->bg = layers.bg;
  control->bgTemp = layers.bgTemp;

  GameObject* tabs = kit::MakePanel(f.canvas, "TypeBtns", 376, kTabsY, 5 * kTabPitch, kTabSize);
  for (int i = 0; i < PonyControl::kCategories; ++i) {
    std::string n = std::to_string(i);
    engine::Button* tab = kit::MakeButton(tabs, "tab_" + n, kTabImage + n,
                                          kTabPitch / 2 + kTabPitch * static_cast<float>(i),
                                          kTabSize / 2, kTabSize, kTabSize, kit::WithClick([c] {
                                            if (c) c->ChangeBtnType();
                                          }));
    tab->colors.fadeDuration = 0.05f;
  }
  control->typeBtns = tabs;

  chain::Row row = chain::MakeRow(f.canvas, kRowY, kRowHeight, PonyControl::kRowSpacing);
  control->content = row.content;
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  control->btnTemplate = chain::MakeOptionTemplate(templates, "PonyOption");
  templates->SetActive(false);
  control->heart = chain::MakeHeart(row.view, PonyControl::kOptionSize);

  // Next ends the dressing inside the scene; the camera then takes its place.
  chain::MakeNav(
      f, scenes::kMain,
      [c] {
        if (c) c->NextScene();
      },
      nullptr);
  engine::Button* camera = photoset::MakePhotoButton(f.canvas, 672, 80, [c] {
    if (c) c->PrintSceen();
  });
  camera->gameObject().SetActive(false);
  control->printScreenBtn = &camera->gameObject();
  control->printScreenDialog = photoset::MakePhotoDialog(w);
}

}  // namespace

void RegisterPonyScene() {
  std::vector<std::string> assets = {"UI/panel",       "UI/card",          "UI/heartMarker",
                                     "UI/btnBack",     "UI/btnNext",       "UI/Photo/camera",
                                     "UI/Photo/frame", "UI/Photo/frameBow"};
  for (int i = 0; i < PonyControl::kCategories; ++i) {
    assets.push_back(kTabImage + std::to_string(i));
    const auto& cat = PonyControl::Categories()[static_cast<size_t>(i)];
    for (int k = 0; k < PonyControl::kOptionCounts[static_cast<size_t>(i)]; ++k)
      assets.push_back(cat.imagePath + std::to_string(k));
  }
  // The start background is one of them.
  for (int b = 0; b < BgCrossFade::kBackgrounds; ++b) assets.push_back(BgCrossFade::ImagePath(b));
  engine::SceneRegistry::Get().Register(scenes::kPony, BuildPony, std::move(assets));
}

}  // namespace game

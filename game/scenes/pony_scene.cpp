// The pony scene ("Pony"): the pony in the middle, five part tabs below it and the row of
// the chosen part's options; the next button swaps tabs and options for the backgrounds
// and the camera. Back goes to "Main".
#include <array>

#include "engine/skeleton_player.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/photo_set.hpp"

namespace game {
namespace {

using engine::GameObject;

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
// Where each category shows on the pony (its units, from the hooves, y up): the mane, the
// wings, the horn, the boots, the tail. The sparkle of a pick plays there.
constexpr std::array<engine::Vec2, 5> kPartSpots = {
    {{5, 450}, {-107, 387}, {105, 560}, {-7, 37}, {-232, 187}}};
static_assert(kPartSpots.size() == PonyControl::kCategories);

std::string PartDataPath(size_t layer) {
  return std::string("Sprites/PonyRes/Spine/") + kLayers[layer] + "_SkeletonData";
}

void MakeParts(GameObject* pony) {
  for (size_t i = 0; i < std::size(kLayers); ++i) {
    GameObject* part = pony->world().CreateUIObject(kLayers[i], pony);
    part->transform().SetSizeDelta({10, 10});
    auto* anim = part->AddComponent<engine::SkeletonPlayer>();
    anim->dataPath = PartDataPath(i);
    anim->initialSkin = kStartSkins[i];
    anim->startAnimation = "idle";  // breathing, a swish of the tail, a blink
    anim->loop = true;
  }
  photoset::PutOnPhotoLayer(pony);  // the photo shows the pony and the background
}

void Wire(PonyControl& c, const chain::Built& b) {
  // The two background layers cover the frame's own backdrop.
  if (GameObject* own = b.frame.canvas->Find("Background")) own->SetActive(false);
  photoset::Layers layers = photoset::MakeBackgroundLayers(
      b.frame.canvas, BgCrossFade::ImagePath(PonyControl::kStartBackground));
  c.bg = layers.bg;
  c.bgTemp = layers.bgTemp;
  MakeParts(b.princess.stand);
  b.princess.stand->AddComponent<PrintScreen>();
  c.typeBtns = b.tabs;
  // The camera takes the next button's place once the backgrounds show.
  engine::Ref<PonyControl> self(&c);
  engine::Button* camera = photoset::MakePhotoButton(b.frame.canvas, 672, 80, [self] {
    if (self) self->PrintSceen();
  });
  camera->gameObject().SetActive(false);
  c.printScreenBtn = &camera->gameObject();
  c.printScreenDialog = photoset::MakePhotoDialog(b.frame.canvas->world());
}

chain::ChooserDef<PonyControl> Pony() {
  chain::TabsDef<PonyControl> tabs{.container = "TypeBtns"};
  for (int i = 0; i < PonyControl::kCategories; ++i)
    tabs.tabs.push_back({.name = "tab_" + std::to_string(i),
                         .sprite = kTabImage + std::to_string(i),
                         .x = 376 + kTabPitch * static_cast<float>(i - 2),
                         .y = kTabsY,
                         .w = kTabSize,
                         .h = kTabSize,
                         .press = [](PonyControl& c) { c.ChangeBtnType(); },
                         .pinToSide = false,
                         .click = true,
                         .sparkleAt = kPartSpots[static_cast<size_t>(i)]});

  // Every category's pictures, the start background and the background cards come with the
  // scene, so neither a tab nor the next button waits for a decode.
  std::vector<chain::ImageSet> options;
  for (size_t i = 0; i < PonyControl::kCategories; ++i)
    options.push_back({PonyControl::Categories()[i].imagePath, PonyControl::kOptionCounts[i]});
  std::vector<std::string> preload = {"UI/Photo/camera", "UI/Photo/frame", "UI/Photo/frameBow",
                                      "Ads/veil"};
  // The background cards are thumbnails; a full picture comes when chosen.
  preload.push_back(BgCrossFade::ImagePath(PonyControl::kStartBackground));
  for (int b = 0; b < BgCrossFade::kBackgrounds; ++b) preload.push_back(BgCrossFade::ThumbPath(b));
  for (size_t i = 0; i < std::size(kLayers); ++i) preload.push_back(PartDataPath(i));

  return {
      .scene = scenes::kPony,
      .title = "Pony",
      .backdrop = {0.93f, 0.95f, 1, 1},
      .stage = {.x = 376,
                .yFeet = 790,
                .scale = 0.8f,
                .figure = chain::StageDef::Figure::kEmpty,
                .name = "Pony"},
      .row = chain::RowDef{.y = 1030,
                           .height = 220,
                           .spacing = PonyControl::kRowSpacing,
                           .templateName = "PonyOption",
                           .preload = options},
      .tabs = tabs,
      // Next ends the dressing inside the scene.
      .nav = {.back = scenes::kMain, .beforeNext = [](PonyControl& c) { c.NextScene(); }},
      .heartSize = PonyControl::kOptionSize,
      .preload = preload,
      .wire = Wire,
      .feel = feel::PickFeel{.hopRule = {.height = 18, .squash = 0.04f},
                             .sparkleAt = kPartSpots[0],
                             .sparkleSize = 1.7f},
  };
}

}  // namespace

void RegisterPonyScene() {
  chain::RegisterChooser(Pony());
}

}  // namespace game

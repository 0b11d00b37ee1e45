// The make-up scene ("Princess_1"): a close-up of the princess, the row of the chosen
// category below her and the category wheel at the bottom.
#include "game/base/scene_names.hpp"
#include "game/dressup/face_others.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

// Category of each wheel sector, clockwise from the top (as the disc's art is drawn).
constexpr int kSectorCategory[8] = {0, 1, 2, 3, 0, 5, 2, 6};
// The cards are as wide as their 277-unit cells but for this gap, from the start on (a
// category switch sets the same spacing, 277 less the card).
constexpr float kCardGap = 15;

chain::ChooserDef<FaceOthers> Makeup() {
  chain::ChooserDef<FaceOthers> d{
      .scene = scenes::kMakeup,
      .title = "Make-up",
      .backdrop = {0.96f, 0.92f, 0.99f, 1},
      .stage = {.closeUp = true, .yFeet = 1358, .scale = 1.6f},
      .row = chain::RowDef{.spacing = kCardGap, .templateName = "MakeupOption"},
      .wheel = chain::WheelDef{.sprite = "UI/Wheel/makeupDisc"},
      .nav = {.back = scenes::kRaceFace, .next = [] { return std::string(scenes::kHair); }},
      .feel =
          feel::PickFeel{
              .hopRule = feel::kCloseUpHop, .sparkleAt = stage::kFaceSpot, .sparkleSize = 1.5f},
  };
  // Every category's row can be shown: all of their pictures come with the scene.
  for (const FaceOthers::Category& c : FaceOthers::Categories())
    d.row->preload.push_back({c.imagePrefix, c.options});
  for (int category : kSectorCategory)
    d.wheel->icons.push_back("UI/Wheel/makeupIcon" + std::to_string(category));
  return d;
}

}  // namespace

void RegisterMakeupScene() {
  chain::RegisterChooser(Makeup());
}

}  // namespace game

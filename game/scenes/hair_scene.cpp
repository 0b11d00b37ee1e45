// The hair scene ("Princess_2"): the layered princess from the crown to her waist, the row
// of 36 styles, the colour wheel and the white button beside it.
#include "game/dressup/hair_type_and_color.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

using engine::GameObject;

void BuildHair(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Hair", {0.91f, 0.97f, 0.95f, 1});

  // Positions inside the stage count from its top edge (canvas y 130).
  GameObject* stage = chain::MakeStage(f.canvas, 130, 742);
  GameObject* princess = chain::MakeStand(stage, "Princess", 376, 1275, 1.5f);
  auto* chooser = princess->AddComponent<HairTypeAndColor>();
  // Back to front, as the layers are drawn.
  const std::string dir = "Sprites/Spine/HairDress/03_hair";
  const std::string skin = "hair0_0";
  chooser->hairBack =
      &chain::MakeSkeleton(princess, "HairBack", dir + "B0_SkeletonData", skin)->gameObject();
  chooser->body = &chain::MakeSkeleton(princess, "Body", "Sprites/Princess/body_SkeletonData", "")
                       ->gameObject();
  chooser->hairPanel =
      &chain::MakeSkeleton(princess, "HairPanel", dir + "D0_SkeletonData", skin)->gameObject();
  chooser->face = &chain::MakeSkeleton(princess, "Face", "Sprites/Princess/face_SkeletonData", "")
                       ->gameObject();
  chooser->hair =
      &chain::MakeSkeleton(princess, "Hair", dir + "U0_SkeletonData", skin)->gameObject();
  chooser->hand = &chain::MakeSkeleton(princess, "Hand", "Sprites/Princess/hand_SkeletonData", "")
                       ->gameObject();

  chain::Row row = chain::MakeRow(f.canvas, 840, 190);
  chooser->content = row.content;
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  chooser->btnTemplate = chain::MakeOptionTemplate(templates, "HairOption");
  templates->SetActive(false);
  chooser->heart = chain::MakeHeart(row.view, chain::kOptionSize);

  engine::Ref<HairTypeAndColor> c(chooser);
  chooser->wheel = chain::MakeWheel(f.canvas, "UI/Wheel/hairWheel", 376, 1280, chain::BindWheel(c));
  engine::Button* white =
      kit::MakeButton(f.canvas, "WhiteButton", "UI/btnWhite", 672, 1120, 110, 110, [c] {
        if (c) c->ColorWhite();
      });
  kit::PinToSide(&white->gameObject());
  chooser->whiteBtn = &white->gameObject();
  white->gameObject().SetActive(false);

  chain::MakeNav(f, scenes::kMakeup, nullptr, [] {
    // The dress scene comes with a later part of the chain; until then the menu.
    bool dress = engine::SceneRegistry::Get().Has(scenes::kDress);
    return std::string(dress ? scenes::kDress : scenes::kMain);
  });
}

}  // namespace

void RegisterHairScene() {
  std::vector<std::string> assets = {"UI/Wheel/hairWheel", "UI/Wheel/pointer",
                                     "UI/panel",           "UI/card",
                                     "UI/heartMarker",     "UI/btnWhite"};
  for (int i = 0; i < 36; ++i)
    assets.push_back("Sprites/Spine/HairDress/03_hairU" + std::to_string(i));
  engine::SceneRegistry::Get().Register(scenes::kHair, BuildHair, std::move(assets));
}

}  // namespace game

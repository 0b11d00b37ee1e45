// The make-up scene ("Princess_1"): a close-up of the princess, the row of the chosen
// category below her and the category wheel at the bottom.
#include <cmath>

#include "game/dressup/face_others.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

using engine::GameObject;

// Category of each wheel sector, clockwise from the top (as the disc's art is drawn).
constexpr int kSectorCategory[8] = {0, 1, 2, 3, 0, 5, 2, 6};
constexpr float kIconRadius = 150;
constexpr float kIconSize = 84;

void BuildMakeup(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Make-up", {0.96f, 0.92f, 0.99f, 1});

  // Positions inside the stage count from its top edge (canvas y 130).
  GameObject* stage = chain::MakeStage(f.canvas, 130, 742);
  GameObject* princess = chain::MakeStand(stage, "Princess", 376, 1358, 1.6f);
  chain::AddSkeleton(princess, "Sprites/Princess/princess_SkeletonData", "");
  auto* chooser = princess->AddComponent<FaceOthers>();

  chain::Row row = chain::MakeRow(f.canvas, 840, 190);
  chooser->content = row.content;
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  GameObject* tmpl = chain::MakeOptionTemplate(templates, "MakeupOption");
  templates->SetActive(false);
  for (auto& t : chooser->btnTemplate) t = tmpl;
  chooser->heart = chain::MakeHeart(row.view, chain::kOptionSize);

  engine::Ref<FaceOthers> c(chooser);
  GameObject* wheel =
      chain::MakeWheel(f.canvas, "UI/Wheel/makeupDisc", 376, 1280, chain::BindWheel(c));
  for (int s = 0; s < 8; ++s) {
    float a = static_cast<float>(s) * 45.0f * 3.14159265f / 180.0f;
    engine::Image* icon = kit::MakeImage(wheel, "Icon" + std::to_string(s),
                                         "UI/Wheel/makeupIcon" + std::to_string(kSectorCategory[s]),
                                         240 + kIconRadius * std::sin(a),
                                         240 - kIconRadius * std::cos(a), kIconSize, kIconSize);
    icon->raycastTarget = false;
  }
  chooser->wheel = wheel;

  chain::MakeNav(f, scenes::kRaceFace, nullptr, [] { return std::string(scenes::kHair); });
}

}  // namespace

void RegisterMakeupScene() {
  std::vector<std::string> assets = {"UI/Wheel/makeupDisc", "UI/Wheel/pointer", "UI/panel",
                                     "UI/card", "UI/heartMarker"};
  for (int i = 0; i < 24; ++i) assets.push_back("NewImage/Cheek/BLUSH" + std::to_string(i));
  engine::SceneRegistry::Get().Register(scenes::kMakeup, BuildMakeup, std::move(assets));
}

}  // namespace game

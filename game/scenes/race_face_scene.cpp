// The race and face chooser ("Princess_0"): the whole princess in the middle, three face
// cards on either side, the skin-tone wheel at the bottom.
#include "engine/engine.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

constexpr int kFaces = 6;
constexpr float kFaceCard = 140;

chain::ChooserDef<PrincessFaceRace> RaceFace() {
  chain::ChooserDef<PrincessFaceRace> d{
      .scene = scenes::kRaceFace,
      .title = "Skin & Face",
      .backdrop = {0.99f, 0.91f, 0.95f, 1},
      .stage = {.yFeet = 905, .scale = 0.84f},
      .wheel = chain::WheelDef{.sprite = "UI/Wheel/raceWheel", .y = 1270},
      .nav = {.back = scenes::kMain,
              .beforeNext = [](PrincessFaceRace& c) { c.NextScene(); },
              .next = [] { return std::string(scenes::kMakeup); }},
      .heartSize = kFaceCard,
  };
  // Three face cards on either side, top to bottom.
  for (int i = 0; i < kFaces; ++i)
    d.buttons.push_back({.name = "face_" + std::to_string(i),
                         .sprite = "NewImage/Face/face" + std::to_string(i),
                         .x = i < 3 ? 88.0f : 664.0f,
                         .y = 340 + static_cast<float>(i % 3) * 190,
                         .w = kFaceCard,
                         .h = kFaceCard,
                         .press = [i](PrincessFaceRace& c) { c.ChangeFace(i); }});
  d.wire = [](PrincessFaceRace& c, const chain::Built&) {
    if (engine::Engine* e = engine::Engine::Get())
      for (int i = 0; i < kFaces; ++i) c.faces.push_back(e->assets().LoadAtlas(face::AtlasPath(i)));
  };
  return d;
}

}  // namespace

void RegisterRaceFaceScene() {
  chain::RegisterChooser(RaceFace());
}

}  // namespace game

// The race and face chooser ("Princess_0"): the whole princess in the middle, three face
// cards on either side, the skin-tone wheel at the bottom.
#include "engine/engine.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {
namespace {

using engine::GameObject;

constexpr int kFaces = 6;
constexpr float kFaceCard = 140;

void BuildRaceFace(engine::World& w) {
  chain::Frame f = chain::MakeFrame(w, "Skin & Face", {0.99f, 0.91f, 0.95f, 1});

  GameObject* princess = chain::MakeStand(f.canvas, "Princess", 376, 905, 0.84f);
  chain::AddSkeleton(princess, "Sprites/Princess/princess_SkeletonData", "");
  auto* chooser = princess->AddComponent<PrincessFaceRace>();
  if (engine::Engine* e = engine::Engine::Get())
    for (int i = 0; i < kFaces; ++i)
      chooser->faces.push_back(e->assets().LoadAtlas(face::AtlasPath(i)));

  engine::Ref<PrincessFaceRace> c(chooser);
  for (int i = 0; i < kFaces; ++i) {
    float x = i < 3 ? 88 : 664;
    float y = 340 + static_cast<float>(i % 3) * 190;
    engine::Button* card = kit::MakeButton(f.canvas, "face_" + std::to_string(i),
                                           "NewImage/Face/face" + std::to_string(i), x, y,
                                           kFaceCard, kFaceCard, [c, i] {
                                             if (c) c->ChangeFace(i);
                                           });
    kit::PinToSide(&card->gameObject());
  }
  chooser->heart = chain::MakeHeart(f.canvas, kFaceCard);

  chooser->wheel = chain::MakeWheel(f.canvas, "UI/Wheel/raceWheel", 376, 1270, chain::BindWheel(c));

  chain::MakeNav(
      f, scenes::kMain,
      [c] {
        if (c) c->NextScene();
      },
      [] { return std::string(scenes::kMakeup); });
}

}  // namespace

void RegisterRaceFaceScene() {
  engine::SceneRegistry::Get().Register(
      scenes::kRaceFace, BuildRaceFace,
      {"UI/Wheel/raceWheel", "UI/Wheel/pointer", "UI/btnBack", "UI/btnNext", "NewImage/Face/face0",
       "NewImage/Face/face1", "NewImage/Face/face2", "NewImage/Face/face3", "NewImage/Face/face4",
       "NewImage/Face/face5"});
}

}  // namespace game

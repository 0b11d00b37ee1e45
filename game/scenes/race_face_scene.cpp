// The race and face chooser ("Princess_0"): the whole princess in the middle, three face
// cards on either side, the skin-tone wheel at the bottom.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui_image.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace game {
namespace {

constexpr int kFaces = 6;
constexpr int kTones = 4;  // the wheel's skin tones; card "faceN_T" for tone T > 0
constexpr float kFaceCard = 140;

// The face cards show the faces on the tone the princess has now: card "faceN" is the fair
// tone, "faceN_T" tone T.
class FaceCardsOnTone : public engine::Behaviour<FaceCardsOnTone> {
 public:
  engine::Ref<PrincessFaceRace> chooser;
  std::vector<engine::Ref<engine::Image>> cards;

 protected:
  void Update() override {
    engine::Assets* assets = services().assets;
    if (!chooser || !assets || chooser->raceIndex == shown_) return;
    shown_ = chooser->raceIndex;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!cards[i]) continue;
      std::string path = "NewImage/Face/face" + std::to_string(i);
      if (shown_ > 0) path += "_" + std::to_string(shown_);
      if (auto sprite = assets->LoadSprite(path)) cards[i]->sprite = sprite;
    }
  }
  void OnCloned(const engine::CloneMap& map) override { engine::Remap(map, chooser, cards); }

 private:
  int shown_ = 0;  // the set-up cards are the fair ones
};

chain::ChooserDef<PrincessFaceRace> RaceFace() {
  chain::ChooserDef<PrincessFaceRace> d{
      .scene = scenes::kRaceFace,
      .title = "Skin & Face",
      .backdrop = {0.99f, 0.91f, 0.95f, 1},
      .stage = {.yFeet = 905, .scale = 0.84f},
      .wheel = chain::WheelDef{.sprite = "UI/Wheel/raceWheel", .y = 1270, .picks = true},
      .nav = {.back = scenes::kMain,
              .beforeNext = [](PrincessFaceRace& c) { c.NextScene(); },
              .next = [] { return std::string(scenes::kMakeup); }},
      .heartSize = kFaceCard,
      .feel = feel::PickFeel{.sparkleAt = stage::kFaceSpot},
  };
  // The cards follow the tone, and each face's atlas is loaded with the scene: all of them
  // come in before the scene shows.
  for (int i = 0; i < kFaces; ++i) {
    d.preload.push_back(face::AtlasPath(i));
    for (int tone = 1; tone < kTones; ++tone)
      d.preload.push_back("NewImage/Face/face" + std::to_string(i) + "_" + std::to_string(tone));
  }
  // Three face cards on either side, top to bottom.
  for (int i = 0; i < kFaces; ++i)
    d.buttons.push_back({.name = "face_" + std::to_string(i),
                         .sprite = "NewImage/Face/face" + std::to_string(i),
                         .x = i < 3 ? 88.0f : 664.0f,
                         .y = 340 + static_cast<float>(i % 3) * 190,
                         .w = kFaceCard,
                         .h = kFaceCard,
                         .press = [i](PrincessFaceRace& c) { c.ChangeFace(i); },
                         .pick = true});
  d.wire = [](PrincessFaceRace& c, const chain::Built& b) {
    if (engine::Assets* assets = c.services().assets)
      for (int i = 0; i < kFaces; ++i) c.faces.push_back(assets->LoadAtlas(face::AtlasPath(i)));
    auto* follow = c.gameObject().AddComponent<FaceCardsOnTone>();
    follow->chooser = &c;
    for (engine::GameObject* button : b.buttons)
      follow->cards.push_back(button ? button->GetComponent<engine::Image>() : nullptr);
  };
  return d;
}

}  // namespace

void RegisterRaceFaceScene() {
  chain::RegisterChooser(RaceFace());
}

}  // namespace game

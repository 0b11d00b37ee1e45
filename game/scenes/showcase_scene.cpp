// "Showcase": the princess fully dressed in front of a background, beside the pony with one
// option of every category; reachable with --scene Showcase. It shows the whole wardrobe
// drawn by the engine until every chooser scene exists.
#include "engine/skeleton_player.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/scenes/scene_kit.hpp"

namespace game {
namespace {

using engine::GameObject;

engine::SkeletonPlayer* Layer(GameObject* parent, const std::string& data, const std::string& skin,
                              const char* animation) {
  GameObject* o = parent->world().CreateUIObject(data, parent);
  o->SetLayer(GameObject::kUiLayer);
  auto* a = o->AddComponent<engine::SkeletonPlayer>();
  a->dataPath = data;
  a->initialSkin = skin;
  a->startAnimation = animation;
  return a;
}

// Multiplies the skin tone into the slots that carry skin.
class ToneLayers : public engine::Behaviour<ToneLayers> {
 public:
  int race = 2;

 protected:
  void Start() override {
    const tone::RaceTone* t = tone::ForRace(race);
    if (!t) return;
    for (auto* a : gameObject().GetComponentsInChildren<engine::SkeletonPlayer>()) {
      if (!a->skeleton()) continue;
      for (const char* slot : {"face", "n", "earL", "earR", "xoa_lip_up", "xoa_lip_down", "armRU",
                               "armLU", "body2", "armR", "armL", "legR1", "legR2", "legL1", "legL2",
                               "handL", "handL1", "handR", "handR1"})
        if (auto* s = a->skeleton()->FindSlot(slot))
          s->color = {t->skin.r, t->skin.g, t->skin.b, 1};
    }
  }
};

void BuildShowcase(engine::World& w) {
  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "NewImage/BgChoose/bg5", {0.95f, 0.9f, 0.98f, 1});
  // The princess stands on her feet at the panel's centre; the layers go back to front.
  GameObject* princess =
      kit::MakePanel(canvas, "Princess", {.x = 250, .y = 1180, .w = 10, .h = 10});
  princess->transform().SetLocalScale({0.78f, 0.78f, 1});
  const char* idle = "0_idle";
  Layer(princess, "Sprites/Princess/wing_SkeletonData", "wing12", idle);
  Layer(princess, "Sprites/Spine/HairDress/03_hairB14_SkeletonData", "hair14_P", idle);
  Layer(princess, "Sprites/Princess/body_SkeletonData", "s6", idle);
  Layer(princess, "Sprites/Princess/dress_SkeletonData", "dress7", idle);
  Layer(princess, "Sprites/Princess/bagBelt_SkeletonData", "bagL3", idle);
  Layer(princess, "Sprites/Princess/bag_SkeletonData", "bagL3", idle);
  Layer(princess, "Sprites/Spine/HairDress/03_hairD14_SkeletonData", "hair14_P", idle);
  Layer(princess, "Sprites/Princess/face_SkeletonData", "", idle);
  Layer(princess, "Sprites/Spine/HairDress/03_hairU14_SkeletonData", "hair14_P", idle);
  Layer(princess, "Sprites/Princess/hand_SkeletonData", "", idle);
  Layer(princess, "Sprites/Princess/glove_SkeletonData", "glove4", idle);
  princess->AddComponent<ToneLayers>();

  // The pony, layered back to front, one option of every category.
  GameObject* pony = kit::MakePanel(canvas, "Pony", {.x = 590, .y = 1150, .w = 10, .h = 10});
  pony->transform().SetLocalScale({0.5f, 0.5f, 1});
  const std::pair<const char*, const char*> parts[] = {
      {"wing_down", "Wing_7"}, {"tail", "Tail_5"},        {"hair_down", "Hair_9"},
      {"leg_down", ""},        {"boots_down", "Boots_4"}, {"leg_up", ""},
      {"boots_up", "Boots_4"}, {"hair_up", "Hair_9"},     {"horn", "Horn_12"},
      {"wing_up", "Wing_7"}};
  for (const auto& [part, skin] : parts)
    Layer(pony, std::string("Sprites/PonyRes/Spine/") + part + "_SkeletonData", skin, "idle");
}

}  // namespace

void RegisterShowcaseScene() {
  engine::SceneRegistry::Get().Register("Showcase", BuildShowcase);
}

}  // namespace game

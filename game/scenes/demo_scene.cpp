// "Demo": the engine on its own, reachable with --scene Demo. Images, a button that
// reacts, a scrolling row of buttons and text; a skeleton whose skin changes and whose
// slots are tinted, next to a tweened sequence.
#include <cmath>

#include "engine/engine.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "game/scenes/scene_kit.hpp"

namespace game {
namespace {

using engine::GameObject;

// Cycles a skeleton's skins and tints its slots, so both show in a screenshot.
class SkinCycler : public engine::Behaviour<SkinCycler> {
 public:
  float period = 1.0f;

 protected:
  void Update() override {
    auto* anim = gameObject().GetComponent<engine::SkeletonPlayer>();
    if (!anim || !anim->skeleton()) return;
    skeleton::Skeleton& sk = *anim->skeleton();
    const auto& skins = sk.data().skins();
    elapsed_ += gameObject().world().time.deltaTime;
    if (elapsed_ >= period && skins.size() > 1) {
      elapsed_ = 0;
      next_ = (next_ + 1) % skins.size();
      sk.SetSkin(skins[next_]->name());
      sk.SetSlotsToSetupPose();
    }
    // A slow hue drift over every slot.
    float t = static_cast<float>(gameObject().world().time.time);
    for (auto& slot : sk.slots())
      slot.color = {0.75f + 0.25f * std::sin(t * 2.0f), 0.8f + 0.2f * std::sin(t * 2.0f + 2.0f),
                    0.8f + 0.2f * std::sin(t * 2.0f + 4.0f), 1};
  }

 private:
  float elapsed_ = 0;
  size_t next_ = 0;
};

void BuildDemo(engine::World& w) {
  kit::MakeEventSystem(w);
  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgMain", {0.98f, 0.92f, 0.96f, 1});
  kit::MakeText(canvas, "Title", "Engine demo",
                {.at = {.x = 376, .y = 90, .w = 700, .h = 90}, .size = 56, .color = kit::kInk});

  // A button that reacts: it counts presses and bounces.
  engine::Text* counter =
      kit::MakeText(canvas, "Counter", "Pressed 0 times",
                    {.at = {.x = 376, .y = 200, .w = 600, .h = 60}, .size = 34});
  engine::Ref<engine::Text> label(counter);
  auto presses = std::make_shared<int>(0);
  engine::Button* next = kit::MakeButton(canvas, "Bouncy", "UI/btnNext",
                                         {.x = 376, .y = 320, .w = 130, .h = 130}, nullptr);
  engine::Ref<GameObject> nextObj(&next->gameObject());
  next->onClick.AddListener([label, presses, nextObj] {
    ++*presses;
    if (label) label->text = "Pressed " + std::to_string(*presses) + " times";
    if (nextObj) {
      engine::KillTweens(nextObj.get(), true);
      nextObj->transform().SetLocalScale({1, 1, 1});
      engine::NewSequence(*nextObj)
          .Append(engine::ScaleTo(*nextObj, {1.25f, 1.25f, 1}, 0.12f))
          .Append(engine::ScaleTo(*nextObj, {1, 1, 1}, 0.2f).SetEase(tween::Ease::kOutBack));
    }
  });

  // A skeleton changing skins, and a tweened heart beside it.
  // Skeletons stand on their root (the princess's feet): hair sits well above it.
  GameObject* skel = kit::MakePanel(canvas, "Skeleton", {.x = 230, .y = 1290, .w = 10, .h = 10});
  skel->transform().SetLocalScale({0.75f, 0.75f, 1});
  auto* anim = skel->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = "Sprites/Spine/HairDress/03_hairU5_SkeletonData";
  anim->initialSkin = "hair5_0";
  skel->AddComponent<SkinCycler>();
  engine::Image* heart =
      kit::MakeImage(canvas, "Heart", "UI/heart", {.x = 560, .y = 620, .w = 110, .h = 0});
  engine::NewSequence(heart->gameObject())
      .Append(engine::LocalMoveBy(heart->gameObject(), {0, -220, 0}, 0.8f)
                  .SetEase(tween::Ease::kInOutSine))
      .Insert(0, engine::LocalRotateBy(heart->gameObject(), 360, 0.8f))
      .Append(engine::ScaleTo(heart->gameObject(), {1.4f, 1.4f, 1}, 0.3f))
      .AppendInterval(0.2f)
      .Append(engine::ScaleTo(heart->gameObject(), {1, 1, 1}, 0.3f))
      .Append(engine::LocalMoveBy(heart->gameObject(), {0, 220, 0}, 0.8f)
                  .SetEase(tween::Ease::kInOutSine))
      .SetLoops(-1);

  // A scrolling row of buttons in a clipped viewport.
  GameObject* view = kit::MakePanel(canvas, "Row", {.x = 376, .y = 1150, .w = 700, .h = 190});
  view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.35f});
  view->AddComponent<engine::Mask>();
  GameObject* content = w.CreateUIObject("Content", view);
  content->SetLayer(engine::GameObject::kUiLayer);
  content->transform().SetAnchors({0, 0}, {0, 1});
  content->transform().SetPivot({0, 0.5f});
  content->transform().SetSizeDelta({0, 0});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->padding = {20, 20, 20, 20};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 12; ++i) {
    engine::Button* b = kit::MakeButton(content, "Item_" + std::to_string(i), "UI/card",
                                        {.x = 0, .y = 0, .w = 150, .h = 150}, nullptr);
    if (auto* img = b->gameObject().GetComponent<engine::Image>())
      img->type = engine::Image::Type::Sliced;
    kit::MakeText(
        &b->gameObject(), "N", std::to_string(i + 1),
        {.at = {.x = 75, .y = 75, .w = 150, .h = 150}, .size = 48, .color = kit::kOutline});
    engine::Ref<engine::Text> l(counter);
    b->onClick.AddListener([l, i] {
      if (l) l->text = "Picked card " + std::to_string(i + 1);
    });
  }
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
}

}  // namespace

void RegisterDemoScenes() {
  engine::SceneRegistry::Get().Register("Demo", BuildDemo);
}

}  // namespace game

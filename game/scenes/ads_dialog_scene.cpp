// The rewarded-video dialog template "Ads/AdsDialog_0": a dark veil over the scene, the
// panel with its question and the Yes and No buttons, and the unlocked picture that
// bounces in once a video was watched.
#include "game/ads/ads_dialog_control.hpp"
#include "game/ads/item_lock.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/ui/my_utils.hpp"

namespace game {
namespace {

using engine::GameObject;

// The dialog's pictures, decoded with every scene that may open it.
constexpr const char* kVeil = "Ads/veil";
constexpr const char* kPanel = "Ads/dialogPanel";
constexpr const char* kYes = "Ads/btnYes";
constexpr const char* kNo = "Ads/btnNo";
constexpr const char* kUnlocked = "Ads/unlocked";

GameObject* BuildAdsDialog(engine::World& w, GameObject* parent) {
  GameObject* root =
      parent ? w.CreateUIObject("AdsDialog_0", parent) : kit::MakeCanvas(w, "AdsDialog_0", 900);
  if (parent) root->transform().Stretch();
  root->SetTag(AdsDialogControl::kTag);
  auto* control = root->AddComponent<AdsDialogControl>();
  engine::Ref<AdsDialogControl> c(control);

  // The veil takes every press, so nothing under the dialog can be touched.
  engine::Image* veil = kit::MakeBackdrop(root, kVeil, {0.29f, 0.17f, 0.23f, 0.5f});
  veil->raycastTarget = true;
  veil->gameObject().SetName(AdsDialogControl::kVeil);

  // The panel pops in and out: it is the dialog's "bg".
  engine::Image* panel =
      kit::MakeImage(root, MyUtils::kDialogBg, kPanel, {.x = 376, .y = 640, .w = 600, .h = 640});
  GameObject* p = &panel->gameObject();
  kit::MakeText(p, "Question", "Watch a video to unlock?",
                {.at = {.x = 300, .y = 446, .w = 540, .h = 64}, .size = 36, .color = kit::kInk});
  kit::MakeButton(p, "Yes", kYes, {.x = 160, .y = 560, .w = 240, .h = 116}, [c] {
    if (c) c->Yes();
  });
  kit::MakeButton(p, "No", kNo, {.x = 440, .y = 560, .w = 240, .h = 116}, [c] {
    if (c) c->No();
  });
  control->panel = p;

  engine::Image* unlocked =
      kit::MakeImage(root, "Unlocked", kUnlocked, {.x = 376, .y = 640, .w = 360, .h = 360});
  unlocked->raycastTarget = false;
  unlocked->gameObject().transform().SetLocalScale({0, 0, 1});
  control->unlockedImg = &unlocked->gameObject();
  return root;
}

}  // namespace

void RegisterAdsDialogTemplate() {
  engine::SceneRegistry::Get().RegisterTemplate(std::string(ItemLock::kDialogPrefix) + "0",
                                                BuildAdsDialog,
                                                {kVeil, kPanel, kYes, kNo, kUnlocked});
}

}  // namespace game

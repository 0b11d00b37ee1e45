#include "game/ads/ads_dialog_control.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/item_lock.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/ui/my_utils.hpp"

namespace game {
namespace {

// Frees the option: the badge goes, and the lock comes off the button it sits on.
void FreeButton(engine::World& world, engine::GameObject* badge, engine::GameObject* button) {
  engine::GameObject* owner = badge && badge->parent() ? badge->parent() : button;
  if (badge) world.Destroy(badge);
  if (owner)
    if (auto* lock = owner->GetComponent<ItemLock>()) world.Destroy(lock);
}

}  // namespace

void AdsDialogControl::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, panel, unlockedImg, lockObj, obj);
}

void AdsDialogControl::Start() {
  // The panel is the dialog's "bg": it pops in while the veil darkens the scene.
  MyUtils::showDialog(&gameObject());
  if (engine::Image* veil = Veil()) {
    engine::Color c = veil->color();
    float alpha = c.a;
    c.a = 0;
    veil->SetColor(c);
    engine::FadeTo(*veil, alpha, MyUtils::kPopIn + MyUtils::kPopSettle);
  }
  // One dialog at a time: the first one found stays.
  engine::World& world = gameObject().world();
  bool first = true;
  for (engine::GameObject* d : world.FindGameObjectsWithTag(kTag)) {
    if (d->destroyPending()) continue;
    if (!first) world.Destroy(d);
    first = false;
  }
}

void AdsDialogControl::Update() {
  // Nothing reaches the game while a video covers it: a tap that does means the player is
  // back, with or without the reward, and may ask again.
  engine::Input* input = services().input;
  if (videoAsked_ && input && input->pointerWentDown() &&
      gameObject().world().time.frameCount > askedFrame_)
    videoAsked_ = false;
}

void AdsDialogControl::Yes() {
  if (closing_) return;
  PlayShortClip(gameObject().world(), "click");
  if (!obj) {
    engine::Log("Ads dialog: its option button is gone; Yes ignored");
    return;
  }
  if (videoAsked_) {
    engine::Log("Ads dialog: a video is already playing; Yes ignored");
    return;
  }
  AdManager* hub = AdManager::instance(gameObject().world());
  if (!hub) {
    engine::Log("Ads dialog: no hub; Yes ignored");
    return;
  }
  std::string key = ItemLock::KeyFor(obj->name());
  engine::Ref<AdsDialogControl> self(this);
  engine::Ref<engine::GameObject> badge = lockObj, button = obj;
  if (hub->showRewardedAd(press::Family(obj->name()),
                          [&w = gameObject().world(), self, key, badge, button] {
                            Unlock(w, self, key, badge, button);
                          })) {
    videoAsked_ = true;
    askedFrame_ = gameObject().world().time.frameCount;
  }
}

void AdsDialogControl::No() {
  if (closing_) return;
  PlayShortClip(gameObject().world(), "click");
  Close();
}

void AdsDialogControl::Close() {
  closing_ = true;
  // From here on it is no longer the open dialog: another may open, and nothing in it takes
  // a tap while it pops out (the veil lets the scene below answer again).
  gameObject().SetTag("Untagged");
  for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
    g->raycastTarget = false;
  MyUtils::closeDialog(&gameObject());
  if (engine::Image* veil = Veil()) {
    engine::KillTweens(veil);
    engine::FadeTo(*veil, 0, MyUtils::kPopIn + MyUtils::kPopSettle);
  }
}

engine::Image* AdsDialogControl::Veil() const {
  engine::GameObject* v = gameObject().Find(kVeil);
  return v ? v->GetComponent<engine::Image>() : nullptr;
}

void AdsDialogControl::OnDisable() {
  // Hidden at the end of the pop-out: the dialog is done.
  if (closing_ && !destroyPending()) gameObject().world().Destroy(&gameObject());
}

void AdsDialogControl::Unlock(engine::World& world, engine::Ref<AdsDialogControl> dialog,
                              const std::string& key, engine::Ref<engine::GameObject> badge,
                              engine::Ref<engine::GameObject> button) {
  world.services().prefs->SetInt(key, 0);
  if (AdsDialogControl* d = dialog.get(); d && !d->destroyPending() && !d->closing_) {
    d->PlayUnlock();
    return;
  }
  // The dialog was closed (or is popping out) before the video ended: free the option
  // without the picture.
  FreeButton(world, badge.get(), button.get());
}

void AdsDialogControl::PlayUnlock() {
  videoAsked_ = false;
  engine::World& world = gameObject().world();
  if (panel) world.Destroy(panel.get());
  PlayShortClip(gameObject().world(), "unlock");
  engine::Ref<AdsDialogControl> self(this);
  auto finish = [self] {
    if (!self) return;
    engine::World& w = self->gameObject().world();
    FreeButton(w, self->lockObj.get(), self->obj.get());
    w.Destroy(&self->gameObject());
  };
  if (!unlockedImg) {
    finish();
    return;
  }
  engine::GameObject& img = *unlockedImg;
  engine::NewSequence(img)
      .Append(engine::ScaleTo(img, {1, 1, 1}, 0.6f).SetEase(tween::Ease::kOutBounce))
      .AppendInterval(1.0f)
      .Append(engine::ScaleTo(img, {0, 0, 1}, 0.3f))
      .OnComplete(finish);
}

}  // namespace game

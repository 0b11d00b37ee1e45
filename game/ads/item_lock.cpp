#include "game/ads/item_lock.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_image.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ads_dialog_control.hpp"
#include "game/base/look_record.hpp"

namespace game {

bool ItemLock::isAdsOpen = true;

void ItemLock::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, lockBtn);
}

void ItemLock::Start() {
  AdManager* hub = AdManager::instance(gameObject().world());
  isAdsOpen = hub && hub->isAdOpen();
  engine::World& world = gameObject().world();
  if (!isAdsOpen) {
    world.Destroy(this);
    return;
  }
  engine::PreferenceStore& store = *services().prefs;
  const std::string key = KeyFor(name());
  if (!store.HasKey(key)) {
    CreateBadge();
    store.SetInt(key, 1);
  } else if (store.GetInt(key) == 1) {
    CreateBadge();
  } else {
    world.Destroy(this);
  }
}

void ItemLock::CreateBadge() {
  engine::GameObject& button = gameObject();
  engine::GameObject* badge = button.world().CreateUIObject("lock", &button);
  badge->SetLayer(button.layer());
  auto* img = badge->AddComponent<engine::Image>();
  engine::Assets* assets = services().assets;
  const std::string path = kBadgePrefix + std::to_string(_spriteType);
  img->sprite = assets ? assets->LoadSprite(path) : nullptr;
  if (!img->sprite) {
    engine::Log("Lock badge \"" + path + "\" is missing");
    img->SetColor(engine::Color::Clear());
  }
  img->raycastTarget = false;
  const engine::Vec2 size = button.transform().rectSize();
  const float h = size.y;
  engine::Transform& t = badge->transform();
  t.SetSizeDelta({h, h});
  // The badge's sign is drawn in its square's top-right corner: on a card wider than tall the
  // square goes to the card's right end, so the sign stays in the corner, clear of the picture.
  float cardW = size.x;
  for (size_t i = 0; i < button.childCount(); ++i)
    if (button.child(i)->name() == kCardName)
      cardW = std::max(cardW, button.child(i)->transform().rectSize().x);
  const float pivotX = button.transform().pivot().x;
  const float right = cardW > h ? (cardW - h) / 2 + (0.5f - pivotX) * size.x : 0;
  t.SetLocalPosition({right, 0, 0});
  t.SetLocalScale({1, 1, 1});
  lockBtn = badge;
}

bool ItemLock::IsRaycastLocationValid(engine::Vec2) {
  const engine::Input* input = services().input;
  if (!input) return false;
  // The flags below are per frame while this runs once per raycast: several times in a
  // frame with more than one pointer event. Read them once.
  const long frame = gameObject().world().time.frameCount;
  if (frame == seenFrame_) return false;
  seenFrame_ = frame;
  const engine::Input& in = *input;
  const bool down = in.pointerWentDown(), up = in.pointerWentUp();
  if (down && up && !in.pointerHeld()) {
    // A tap shorter than a frame: pressed and released since the last one.
    isClickDown = false;
    OpenDialog();
  } else {
    // A release comes before a new press when a frame holds both.
    if (up) {
      bool tapped = isClickDown;
      isClickDown = false;
      if (tapped) OpenDialog();
    }
    if (down) isClickDown = true;
  }
  return false;
}

void ItemLock::OpenDialog() {
  engine::World& world = gameObject().world();
  const std::string path = kDialogPrefix + std::to_string(_spriteType);
  engine::GameObject* dialog = world.InstantiateTemplate(path);
  if (!dialog) return;  // logged by the world
  auto* control = dialog->GetComponentInChildren<AdsDialogControl>(true);
  if (!control) {
    engine::Log("Dialog \"" + path + "\" has no AdsDialogControl; closed");
    world.Destroy(dialog);
    return;
  }
  control->lockObj = lockBtn.get();
  control->obj = &gameObject();
}

}  // namespace game

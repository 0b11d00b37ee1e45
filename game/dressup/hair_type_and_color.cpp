#include "game/dressup/hair_type_and_color.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"
#include "game/ads/item_lock.hpp"
#include "game/dressup/option_image.hpp"
#include "game/dressup/pressed_option.hpp"
#include "game/dressup/wheel_drag.hpp"
#include "game/shell/look_record.hpp"

namespace game {
namespace {
constexpr int kSectorDegrees = 40;
constexpr float kRestSeconds = 0.5f;
constexpr float kRowHeight = 200;
constexpr const char* kImagePrefix = "Sprites/Spine/HairDress/03_hairU";
}  // namespace

HairTypeAndColor::HairTypeAndColor() {
  form_ = RestoreForm::HairTypeAndColor();
}

const char* HairTypeAndColor::ColourForAngle(float u) {
  int sector = std::clamp(wheel::RestSector(u, kSectorDegrees), 0, 9);
  return kSectorColours[static_cast<size_t>(sector)];
}

float HairTypeAndColor::RowWidth(float w0) {
  return (277 - w0 + kAssumedButtonWidth) * static_cast<float>(kStyles - 1) + kAssumedButtonWidth;
}

void HairTypeAndColor::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  for (auto* r : {&wheel, &whiteBtn, &btnTemplate, &content, &heart}) *r = map.Map(r->get());
}

void HairTypeAndColor::Start() {
  look::Store().DeleteKey(look::kHairColor);
  look::Store().DeleteKey(look::kHairType);
  InitLastScene();
  CreateHairTypeBtns();
}

void HairTypeAndColor::CreateHairTypeBtns() {
  if (!content || !btnTemplate) {
    engine::Log("HairTypeAndColor: no row container or button template; no style buttons");
    return;
  }
  engine::World& world = gameObject().world();
  engine::Ref<HairTypeAndColor> self(this);
  std::array<std::shared_ptr<engine::Sprite>, kStyles> images;
  for (int i = 0; i < kStyles; ++i) {
    engine::GameObject* b = world.Instantiate(*btnTemplate, content.get());
    b->SetActive(true);
    if (i % 2 == 1) b->AddComponent<ItemLock>();
    images[static_cast<size_t>(i)] = option::LoadImage(kImagePrefix + std::to_string(i));
    const auto& sprite = images[static_cast<size_t>(i)];
    if (auto* img = b->GetComponent<engine::Image>(); img && sprite) img->sprite = sprite;
    b->SetName("hairBtn_" + std::to_string(i));
    if (auto size = option::SizeAtHeight(sprite, kButtonHeight)) b->transform().SetSizeDelta(*size);
    if (auto* button = b->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener([self] {
        if (self) self->ChangeHairType();
      });
  }
  for (int index : kTurnedButtons) {
    if (static_cast<size_t>(index) >= content->childCount()) continue;
    engine::GameObject* b = content->child(static_cast<size_t>(index));
    b->transform().SetLocalRotationZ(b->transform().localEulerAngles().z - 90);
    // Turned, a wide picture stands 150 high: its rect is 150 wide and as tall as it keeps.
    const auto& sprite = images[static_cast<size_t>(index)];
    if (option::SizeAtHeight(sprite, kButtonHeight))
      b->transform().SetSizeDelta({kButtonHeight, sprite->rect.h / sprite->rect.w * kButtonHeight});
  }
  if (content->childCount() == 0) return;
  float w0 = content->child(0)->transform().rectSize().x;
  float spacing = 277 - w0;
  auto* row = content->GetComponent<engine::HorizontalLayoutGroup>();
  if (row) row->spacing = spacing;
  // The length assumes every button 80 wide; with wider pictures it would cut the last
  // styles off, so the row is never shorter than its buttons need.
  float needed = row ? row->padding.left + row->padding.right : 0;
  for (size_t i = 0; i < content->childCount(); ++i)
    needed += content->child(i)->transform().rectSize().x + (i ? spacing : 0);
  content->transform().SetSizeDelta({std::max(RowWidth(w0), needed), kRowHeight});
}

void HairTypeAndColor::ChangeHairType() {
  std::optional<press::Pressed> p = press::Current("HairTypeAndColor");
  if (!p) return;
  if (heart) {
    heart->transform().SetPosition(p->button->transform().position());
    heart->SetParent(p->button, true);
  }
  hairType = p->number;
  look::Store().SetString(look::kHairType, std::to_string(hairType));
  bool reloaded = ReloadHairLayer(hair.get(), "U" + p->text);
  reloaded = ReloadHairLayer(hairBack.get(), "B" + p->text) || reloaded;
  reloaded = ReloadHairLayer(hairPanel.get(), "D" + p->text) || reloaded;
  if (reloaded) InitLastScene();
}

void HairTypeAndColor::ChangeHairColor() {
  if (!wheel) return;
  SetHairSkins(ColourForAngle(wheel->transform().rotationZ()));
}

void HairTypeAndColor::SetHairSkins(const std::string& id) {
  look::Store().SetString(look::kHairColor, id);
  ShowHairSkin(std::to_string(hairType), id);
}

void HairTypeAndColor::ColorWhite() {
  if (whiteBtn) whiteBtn->SetActive(false);
  SetHairSkins("0");
}

void HairTypeAndColor::OnPointDown() {
  oldMousePos = wheel::PointerPosition();
  if (setWheelRotate.IsActive()) setWheelRotate.Kill(false);
}

void HairTypeAndColor::OnDrag() {
  engine::Vec3 now = wheel::PointerPosition();
  if (wheel) wheel::Turn(*wheel, oldMousePos, now);
  oldMousePos = now;
}

void HairTypeAndColor::OnPointUp() {
  if (!wheel) return;
  if (whiteBtn) whiteBtn->SetActive(true);
  ChangeHairColor();
  float rest = wheel::RestAngle(wheel->transform().rotationZ(), kSectorDegrees);
  setWheelRotate = engine::LocalRotateTo(*wheel, rest, kRestSeconds);
  wheel::UprightChildrenOver(*wheel, kRestSeconds);
}

void HairTypeAndColor::RecoverRotate() {
  if (wheel) wheel::UprightChildren(*wheel);
}

}  // namespace game

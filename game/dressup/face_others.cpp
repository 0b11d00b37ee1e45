#include "game/dressup/face_others.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/world.hpp"
#include "game/ads/item_lock.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/dressup/option_image.hpp"
#include "game/dressup/pressed_option.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/dressup/wheel_drag.hpp"
#include "game/shell/look_record.hpp"

namespace game {
namespace {
constexpr int kSectorDegrees = 45;
constexpr float kRestSeconds = 0.5f;
constexpr float kRowHeight = 200;
}  // namespace

const std::array<FaceOthers::Category, FaceOthers::kCategories>& FaceOthers::Categories() {
  static const std::array<Category, kCategories> table = {{
      {"NewImage/Cheek/BLUSH", 24, {"xoa_pink"}, false},
      {"NewImage/Eye/box", 23, {"xoa_lenL", "xoa_lenR"}, true},
      {"NewImage/EyeBrow/EYEBROW", 23, {"xoa_ebL", "xoa_ebR"}, true},
      {"NewImage/Eyelash/eyeLash",
       23,
       {"xoa_eyelashL_down", "xoa_eyelashL_up", "xoa_eyelashR_down", "xoa_eyelashR_up"},
       true},
      {"NewImage/Mask/MASK", 21, {"xoa_pink"}, true},
      {"NewImage/Lip/lip", 38, {"xoa_lip_up", "xoa_lip_down"}, true},
      {"NewImage/EyeBlush/EYEBLUSH", 24, {"xoa_eye_blushR", "xoa_eye_blushL"}, true},
  }};
  return table;
}

std::string FaceOthers::ButtonName(int category, int option) {
  std::string prefix = Categories()[static_cast<size_t>(category)].imagePrefix;
  return prefix.substr(prefix.rfind('/') + 1) + "_" + std::to_string(option);
}

int FaceOthers::CategoryForRestAngle(int b) {
  switch (b) {
    case 270:
      return 2;
    case 315:
      return 6;
    case 180:
    case 360:
      return 0;
    default:
      return b / 45;
  }
}

FaceOthers::FaceOthers() {
  form_ = RestoreForm::FaceOthers();
}

void FaceOthers::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  wheel = map.Map(wheel.get());
  content = map.Map(content.get());
  heart = map.Map(heart.get());
  for (auto& t : btnTemplate) t = map.Map(t.get());
  for (auto& [k, list] : btns)
    for (auto& b : list) b = map.Map(b.get());
}

void FaceOthers::Start() {
  skeletonRenderer = gameObject().GetComponent<engine::SkeletonPlayer>();
  InitLastScene();
  CreateBtns();
  // Every visit starts the make-up afresh; the blush and mask key "xoa_pink" stays.
  for (const char* key : look::kMakeupKeys) look::Store().DeleteKey(key);
}

void FaceOthers::CreateBtns() {
  if (!content) {
    engine::Log("FaceOthers: no row container; no option buttons");
    return;
  }
  engine::World& world = gameObject().world();
  engine::Ref<FaceOthers> self(this);
  for (int k = 0; k < kCategories; ++k) {
    const Category& cat = Categories()[static_cast<size_t>(k)];
    btns[k] = {};
    engine::GameObject* tmpl = btnTemplate[static_cast<size_t>(k)].get();
    if (!tmpl) {
      engine::Log("FaceOthers: category " + std::to_string(k) + " has no button template");
      continue;
    }
    const bool ownImage = tmpl == btnTemplate[0].get();
    for (int i = 0; i < cat.options; ++i) {
      std::string path = cat.imagePrefix + std::to_string(i);
      std::shared_ptr<engine::Sprite> sprite = option::LoadImage(path);
      engine::GameObject* b = world.Instantiate(*tmpl, content.get());
      if (k != 0 && i % 2 == 1) b->AddComponent<ItemLock>();
      b->SetName(ButtonName(k, i));
      engine::GameObject* target = ownImage ? b : (b->childCount() ? b->child(0) : nullptr);
      if (engine::Image* img = target ? target->GetComponent<engine::Image>() : nullptr;
          img && sprite) {
        img->sprite = sprite;
        if (ownImage && k == 4)
          target->transform().SetSizeDelta({150, 150});
        else
          img->SetNativeSize();
      }
      if (k == _nowBtnType && sprite) {
        float w = sprite->rect.w;
        content->transform().SetSizeDelta(
            {(w + 100) * static_cast<float>(cat.options - 1) + w, kRowHeight});
      }
      b->SetActive(k == _nowBtnType);
      btns[k].emplace_back(b);
      if (auto* button = b->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddListener([self] {
          if (self) self->ChangeDress();
        });
    }
  }
}

void FaceOthers::ChangeDress() {
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("click");
  std::optional<press::Pressed> p = press::Current("FaceOthers");
  if (!p) return;
  if (heart) {
    heart->transform().SetPosition(p->button->transform().position());
    heart->SetParent(p->button, true);
  }
  skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  if (!sk) return;
  const Category& cat = Categories()[static_cast<size_t>(_nowBtnType)];
  for (const char* slot : cat.slots) {
    auto list = sk->DefaultSkinAttachments(slot);
    if (static_cast<size_t>(p->number) >= list.size()) {
      // More buttons than the art has attachments for this slot: nothing to show.
      engine::Log(std::string("FaceOthers: slot \"") + slot + "\" has no option " + p->text +
                  " (it has " + std::to_string(list.size()) + "); skipped");
      continue;
    }
    if (std::string_view(slot) == "xoa_lip_up") {
      tone::TintSlot(*sk, "xoa_lip_up", engine::Color::White());
      tone::TintSlot(*sk, "xoa_lip_down", engine::Color::White());
    }
    const std::string& name = list[static_cast<size_t>(p->number)]->name();
    sk->SetAttachment(slot, name);
    look::Store().SetString(slot, name);
  }
}

void FaceOthers::SetNowBtnType(int v) {
  _nowBtnType = v;
  for (auto& [k, list] : btns)
    for (auto& b : list)
      if (b) b->SetActive(k == v);
  auto it = btns.find(v);
  if (it != btns.end() && !it->second.empty() && it->second.front() && content) {
    float w = it->second.front()->transform().rectSize().x;
    if (auto* row = content->GetComponent<engine::HorizontalLayoutGroup>()) row->spacing = 277 - w;
    content->transform().SetSizeDelta(
        {277 * static_cast<float>(it->second.size() - 1) + w, kRowHeight});
    // A swipe still gliding would fight the scroll back.
    if (auto* scroll = content->GetComponentInParent<engine::ScrollRect>()) scroll->StopMovement();
    engine::LocalMoveXTo(*content, 0, 0.5f);
  }
  if (heart) heart->transform().SetPosition({100, 100, 100});
}

void FaceOthers::ChangeDressType() {
  if (!wheel) return;
  int b = static_cast<int>(wheel::RestAngle(wheel->transform().rotationZ(), kSectorDegrees));
  SetNowBtnType(CategoryForRestAngle(b));
}

void FaceOthers::OnPointDown() {
  oldMousePos = wheel::PointerPosition();
  if (setWheelRotate.IsActive()) setWheelRotate.Kill(false);
}

void FaceOthers::OnDrag() {
  engine::Vec3 now = wheel::PointerPosition();
  if (wheel) wheel::Turn(*wheel, oldMousePos, now);
  oldMousePos = now;
}

void FaceOthers::OnPointUp() {
  if (!wheel) return;
  ChangeDressType();
  float rest = wheel::RestAngle(wheel->transform().rotationZ(), kSectorDegrees);
  setWheelRotate = engine::LocalRotateTo(*wheel, rest, kRestSeconds);
  wheel::UprightChildrenOver(*wheel, kRestSeconds);
}

void FaceOthers::RecoverRotate() {
  if (wheel) wheel::UprightChildren(*wheel);
}

}  // namespace game

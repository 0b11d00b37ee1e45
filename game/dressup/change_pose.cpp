#include "game/dressup/change_pose.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/photo_look.hpp"
#include "game/dressup/pressed_option.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/shell/look_record.hpp"

namespace game {

ChangePose::ChangePose() {
  form_ = RestoreForm::ChangePose();
}

std::string ChangePose::ButtonName(int n) {
  return "pose_" + std::to_string(n);
}
std::string ChangePose::ImagePath(int n) {
  return "NewImage/Pose/p" + std::to_string(n);
}
std::string ChangePose::AnimationName(const std::string& n) {
  return "pose" + n + "_idle";
}

void ChangePose::OnCloned(const engine::CloneMap& map) {
  DressedPrincess::OnCloned(map);
  btnTemplate = map.Map(btnTemplate.get());
  content = map.Map(content.get());
  heart = map.Map(heart.get());
  bg = map.Map(bg.get());
  startVFX = map.Map(startVFX.get());
  printScreenDialog = map.Map(printScreenDialog.get());
}

void ChangePose::Start() {
  InitLastScene();
  ChangeHairType();
  ChangeHairColor();
  WearStoredOutfit();
  CreateBtns();
  ShowStoredBackground();
}

void ChangePose::ShowStoredBackground() {
  engine::PreferenceStore& store = look::Store();
  if (!store.HasKey(look::kBgType)) return;
  const std::string v = store.GetString(look::kBgType);
  if (v.empty()) return;
  std::optional<int> b = BgCrossFade::Parse(v);
  if (!b) {
    engine::Log("ChangePose: stored background \"" + v.substr(0, 40) +
                "\" is not one of 0..30; the scene's own stays");
    return;
  }
  engine::Engine* e = engine::Engine::Get();
  std::shared_ptr<engine::Sprite> s =
      e ? e->assets().LoadSprite(BgCrossFade::ImagePath(*b)) : nullptr;
  if (!s) {
    engine::Log("ChangePose: background " + v + " has no image; the scene's own stays");
    return;
  }
  if (bg) bg->sprite = s;
}

void ChangePose::CreateBtns() {
  engine::Ref<ChangePose> self(this);
  // Poses count from 1: pose_1 .. pose_10, the even ones at odd places carry the lock.
  option::BuildRow(content.get(), btnTemplate.get(),
                   {.count = kPoses,
                    .image = option::Numbered("NewImage/Pose/p", 1),
                    .name = option::Numbered("pose_", 1),
                    .size = option::SizeRule::AtHeight(kButtonHeight),
                    .layout = option::CellsAfterSpacing(kCell),
                    .onPress =
                        [self] {
                          if (self) self->ChangePoseType();
                        }},
                   "ChangePose");
}

void ChangePose::ChangePoseType() {
  std::optional<press::Pressed> p = press::Current("ChangePose");
  if (!p || p->text == _PoseType) return;
  SetNowPoseType(p->text);
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("click");
  option::MoveMarker(heart.get(), p->button);
}

void ChangePose::SetNowPoseType(const std::string& v) {
  _PoseType = v;
  PlayEffect(startVFX.get());
  // Held on the last frame when it ends: nothing takes the princess back to idle.
  PlayOnAll(AnimationName(v), false);
}

void ChangePose::PrintScreenAndSave() {
  photo::Flash(printScreenDialog.get(), gameObject().GetComponent<PrintScreen>(),
               photo::FormatLook(photo::PrincessLook(look::Store())));
}

}  // namespace game

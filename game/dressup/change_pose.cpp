/*
 * Restores the dressed princess, builds the pose row and plays the pose that is pressed. A press
 * passes from the parameterless handler to the one taking a Pick, which drops repeats, and then to
 * SetNowPoseType, which records the pose and starts the effect and the animation. The photo
 * control works apart from this path.
 */
#include "game/dressup/change_pose.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/photo_look.hpp"
#include "game/dressup/print_screen.hpp"

namespace game {

ChangePose::ChangePose() {
  // Chosen here because Start calls Restore first.
  form_ = RestoreForm::ChangePose();
}

std::string ChangePose::ButtonName(int n) {
  return "pose_" + std::to_string(n);
}
std::string ChangePose::ImagePath(int n) {
  return "NewImage/Pose/p" + std::to_string(n);
}
std::string ChangePose::AnimationName(const std::string& n) {
  // Pose "3" plays "pose3_idle".
  return "pose" + n + "_idle";
}

void ChangePose::OnCloned(const engine::CloneMap& map) {
  DressedPrincess::OnCloned(map);
  engine::Remap(map, btnTemplate, content, heart, bg, startVFX, printScreenDialog);
}

void ChangePose::Start() {
  Restore();
  CreateBtns();
}

void ChangePose::CreateBtns() {
  // Poses count from 1: pose_1 .. pose_10, the even ones at odd places carry the lock.
  option::BuildRow(content.get(), btnTemplate.get(),
                   {.count = kPoses,
                    .image = option::Numbered("NewImage/Pose/p", 1),
                    .name = option::Numbered("pose_", 1),
                    .size = option::SizeRule::AtHeight(kButtonHeight),
                    .layout = option::CellsAfterSpacing(kCell),
                    .onPress = option::Handler(this, &ChangePose::ChangePoseType)},
                   "ChangePose");
}

void ChangePose::ChangePoseType() {
  if (std::optional<option::Pick> p = press::Current("ChangePose")) ChangePoseType(*p);
}

void ChangePose::ChangePoseType(const option::Pick& p) {
  // Pressing the current pose again does nothing: no click, no effect, no restart. The text starts
  // empty, so the first pose pressed gets through.
  if (p.text == _PoseType) return;
  SetNowPoseType(p.text);
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
}

// Has no check for a repeat, so a direct call with the current pose plays it again from here.
void ChangePose::SetNowPoseType(const std::string& v) {
  _PoseType = v;
  PlayEffect(startVFX.get());
  // Held on the last frame when it ends: nothing takes the princess back to idle.
  PlayOnAll(AnimationName(v), false);
}

void ChangePose::PrintScreenAndSave() {
  // The look text is made from the stored preferences, where this class doesn't write the pose.
  photo::Flash(printScreenDialog.get(), gameObject().GetComponent<PrintScreen>(),
               photo::FormatLook(photo::PrincessLook(*services().prefs)));
}

}  // namespace game

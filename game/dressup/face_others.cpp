/*
 * Builds seven rows of make-up buttons in one container, shows one row at a time and puts a
 * pressed option on the face. Start restores the stored look, then CreateBtns fills btns by
 * category number. Releasing the wheel turns its rest angle into a category, which SetNowBtnType
 * stores and shows. ChangeDress reads the same _nowBtnType to know which slots a press writes, so
 * the field and the visible row must change together.
 */
#include "game/dressup/face_others.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/dressup/wheel_drag.hpp"

namespace game {
namespace {
constexpr int kSectorDegrees = 45;
constexpr float kRowHeight = 200;
}  // namespace

// The position in this table is the category number that indexes btnTemplate and btns and that
// CategoryForRestAngle returns, so reordering it means changing those too. Categories 0 and 4 both
// write "xoa_pink", so a pick in one replaces the other's.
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

// The lock check in look_wear.cpp appends "_lock" to this name to read the store, so a changed
// name would no longer match the locks already stored.
std::string FaceOthers::ButtonName(int category, int option) {
  std::string prefix = Categories()[static_cast<size_t>(category)].imagePrefix;
  return prefix.substr(prefix.rfind('/') + 1) + "_" + std::to_string(option);
}

// Dividing by 45 serves 45, 90, 135 and 225, giving 1, 2, 3 and 5. The angles 315 and 360 need
// their own cases, since they would give 7 and 8, past the last category.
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
  // Every reference field of this class is in this list; a new one belongs here too.
  engine::Remap(map, wheel, content, heart, btnTemplate, btns);
}

void FaceOthers::Start() {
  Restore();
  CreateBtns();
}

void FaceOthers::CreateBtns() {
  if (!content) {
    engine::Log("FaceOthers: no row container; no option buttons");
    return;
  }
  // The shown row's length at the start: (w + 100) x (count - 1) + w, w being the width of
  // its last option's picture, kept within what the cards take with the scene's spacing.
  option::LayoutRule startLength =
      [](const option::RowMetrics& m) -> std::optional<option::RowLayout> {
    if (!m.lastImageWidth) return std::nullopt;
    const float w = *m.lastImageWidth;
    // With 24 options and a last picture 120 wide this is 220 x 23 + 120 = 5180, before
    // FittedLength limits it.
    const float length = (w + 100) * static_cast<float>(m.count - 1) + w;
    return option::RowLayout{std::nullopt, option::FittedLength(m, m.spacing, length), kRowHeight};
  };
  for (int k = 0; k < kCategories; ++k) {
    const Category& cat = Categories()[static_cast<size_t>(k)];
    // Emptied first, so that a category without a template still has a row, with no buttons in it.
    btns[k] = {};
    engine::GameObject* tmpl = btnTemplate[static_cast<size_t>(k)].get();
    if (!tmpl) {
      engine::Log("FaceOthers: category " + std::to_string(k) + " has no button template");
      continue;
    }
    // The first category's template shows the picture itself; another one on its first child.
    const bool ownImage = tmpl == btnTemplate[0].get();
    const bool shown = k == _nowBtnType;
    // All rows share one container, so only the shown one sets its length. The press handler is
    // the same for every row and learns the category from _nowBtnType.
    btns[k] = option::BuildRow(
        content.get(), tmpl,
        {.count = cat.options,
         .image = option::Numbered(cat.imagePrefix),
         .name = [k](int i) { return ButtonName(k, i); },
         .locked = [locked = cat.locked](int i) { return locked && option::OddPosition(i); },
         .size = ownImage && k == 4 ? option::SizeRule::Fixed(150, 150)
                                    : option::SizeRule::ImagePixels(),
         .imageOnFirstChild = !ownImage,
         .shown = shown,
         .layout = shown ? startLength : nullptr,
         .onPress = option::Handler(this, &FaceOthers::ChangeDress),
         .pop = true},
        "FaceOthers");
  }
}

void FaceOthers::ChangeDress() {
  if (std::optional<option::Pick> p = press::Current("FaceOthers")) ChangeDress(*p);
}

void FaceOthers::ChangeDress(const option::Pick& p) {
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
  // The click and the marker come before this check, so without a skeleton a press still marks its
  // button but stores nothing.
  skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  if (!sk) return;
  const Category& cat = Categories()[static_cast<size_t>(_nowBtnType)];
  // The option number indexes each slot's own attachment list, so paired slots such as "xoa_lenL"
  // and "xoa_lenR" match only if their lists run in the same order. A slot with too short a list
  // is skipped while the others still change.
  for (const char* slot : cat.slots) {
    auto list = sk->DefaultSkinAttachments(slot);
    if (static_cast<size_t>(p.number) >= list.size()) {
      // More buttons than the art has attachments for this slot: nothing to show.
      engine::Log(std::string("FaceOthers: slot \"") + slot + "\" has no option " + p.text +
                  " (it has " + std::to_string(list.size()) + "); skipped");
      continue;
    }
    // White lets the picked art show its own colours. Both lip slots are reset on the upper one,
    // which the table lists first.
    if (std::string_view(slot) == "xoa_lip_up") {
      tone::TintSlot(*sk, "xoa_lip_up", engine::Color::White());
      tone::TintSlot(*sk, "xoa_lip_down", engine::Color::White());
    }
    const std::string& name = list[static_cast<size_t>(p.number)]->name();
    sk->SetAttachment(slot, name);
    // The name is stored, not the number; CheckMakeup in look_wear.cpp finds the number again from
    // the name's place in the same list.
    services().prefs->SetString(slot, name);
  }
}

void FaceOthers::SetNowBtnType(int v) {
  _nowBtnType = v;
  option::ShowOnly(btns, v);
  auto it = btns.find(v);
  // Spacing 277 - w and length 277 x (count - 1) + w, w the first button's width.
  static const option::SwitchRule rule{
      .layout = [](const option::RowMetrics& m) -> std::optional<option::RowLayout> {
        // With a first button 150 wide the spacing is 127, and 24 options take 277 x 23 + 150 =
        // 6521.
        return option::RowLayout{277 - m.firstWidth,
                                 277 * static_cast<float>(m.count - 1) + m.firstWidth, kRowHeight};
      },
      .scrollBack = true,
      .parkMarker = true};
  option::Switched(content.get(), it != btns.end() ? it->second : option::Buttons{}, rule,
                   heart.get());
}

void FaceOthers::ChangeDressType() {
  if (!wheel) return;
  int b = static_cast<int>(wheel::RestAngle(wheel->transform().rotationZ(), kSectorDegrees));
  SetNowBtnType(CategoryForRestAngle(b));
}

void FaceOthers::OnPointUp() {
  if (!wheel) return;
  ChangeDressType();
  wheelDrag.Up(wheel.get(), nullptr);
}

}  // namespace game

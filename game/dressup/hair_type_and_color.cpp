/*
 * Turns presses on a row of hair styles and releases of a colour wheel into hair shown on three
 * layers and stored in the look record. The two choices meet in hairType: a style press sets it
 * and reloads the layers, and a colour change shows its skin for the style held there.
 */
#include "game/dressup/hair_type_and_color.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/wheel_drag.hpp"

namespace game {
namespace {
constexpr int kSectorDegrees = 40;
constexpr float kRowHeight = 200;
}  // namespace

HairTypeAndColor::HairTypeAndColor() {
  form_ = RestoreForm::HairTypeAndColor();
}

const char* HairTypeAndColor::ColourForAngle(float u) {
  // The clamp keeps the index inside the ten-entry table. A wheel resting at 80 degrees is sector
  // 2, colour "G".
  int sector = std::clamp(wheel::RestSector(u, kSectorDegrees), 0, 9);
  return kSectorColours[static_cast<size_t>(sector)];
}

float HairTypeAndColor::RowWidth(float w0) {
  // For w0 = 100 this is 257 x 35 + 80 = 9075.
  return (277 - w0 + kAssumedButtonWidth) * static_cast<float>(kStyles - 1) + kAssumedButtonWidth;
}

void HairTypeAndColor::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  engine::Remap(map, wheel, whiteBtn, btnTemplate, content, heart);
}

void HairTypeAndColor::Start() {
  Restore();
  CreateHairTypeBtns();
}

void HairTypeAndColor::CreateHairTypeBtns() {
  if (!content || !btnTemplate) {
    engine::Log("HairTypeAndColor: no row container or button template; no style buttons");
    return;
  }
  // Spacing 277 - w0 and the length for 80-wide buttons, but never shorter than the
  // buttons need: with wider pictures that length would cut the last styles off.
  option::LayoutRule length = [](const option::RowMetrics& m) -> std::optional<option::RowLayout> {
    if (m.count == 0) return std::nullopt;
    const float spacing = 277 - m.firstWidth;
    // With 36 pictures 100 wide and no padding this is 3600 + 177 x 35 = 9795, more than the 9075
    // of RowWidth, so the larger one is taken.
    const float needed = m.padding + m.widths + spacing * static_cast<float>(m.count - 1);
    return option::RowLayout{spacing, std::max(RowWidth(m.firstWidth), needed), kRowHeight};
  };
  option::BuildRow(content.get(), btnTemplate.get(),
                   {.count = kStyles,
                    .image = option::Numbered(kImagePrefix),
                    .name = option::Numbered("hairBtn_"),
                    .size = option::SizeRule::AtHeight(kButtonHeight),
                    .turned = {kTurnedButtons.begin(), kTurnedButtons.end()},
                    .layout = length,
                    .onPress = option::Handler(this, &HairTypeAndColor::ChangeHairType),
                    .pop = true},
                   "HairTypeAndColor");
}

void HairTypeAndColor::ChangeHairType() {
  if (std::optional<option::Pick> p = press::Current("HairTypeAndColor")) ChangeHairType(*p);
}

void HairTypeAndColor::ChangeHairType(const option::Pick& p) {
  option::MoveMarker(heart.get(), p.button);
  // Set before InitLastScene below, because HairStyle() hands this number to the base class.
  hairType = p.number;
  services().prefs->SetString(look::kHairType, std::to_string(hairType));
  bool reloaded = ReloadHairLayer(hair.get(), "U" + p.text);
  // The call stands left of the || so that it runs even when an earlier layer has already
  // reloaded; the other way round, the remaining layers would be skipped.
  reloaded = ReloadHairLayer(hairBack.get(), "B" + p.text) || reloaded;
  reloaded = ReloadHairLayer(hairPanel.get(), "D" + p.text) || reloaded;
  if (reloaded) InitLastScene();
}

void HairTypeAndColor::ChangeHairColor() {
  if (!wheel) return;
  SetHairSkins(ColourForAngle(wheel->transform().rotationZ()));
}

void HairTypeAndColor::SetHairSkins(const std::string& id) {
  services().prefs->SetString(look::kHairColor, id);
  ShowHairSkin(std::to_string(hairType), id);
}

void HairTypeAndColor::ColorWhite() {
  // The button hides once white is chosen, and the next wheel release in OnPointUp brings it back.
  if (whiteBtn) whiteBtn->SetActive(false);
  SetHairSkins("0");
}

void HairTypeAndColor::OnPointUp() {
  if (!wheel) return;
  if (whiteBtn) whiteBtn->SetActive(true);
  // The colour is taken from the angle at release, before Up handles the wheel, as ColourForAngle
  // finds the rest sector itself.
  ChangeHairColor();
  wheelDrag.Up(wheel.get(), nullptr);
}

}  // namespace game

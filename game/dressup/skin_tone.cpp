#include "game/dressup/skin_tone.hpp"

#include "game/base/init.hpp"
#include "skeleton/skeleton.hpp"

namespace game::tone {
namespace {

const std::array<RaceTone, 4>& Table() {
  static const std::array<RaceTone, 4> table = {{
      // Fair, deep, light and tan: warm tints over the near-white skin that leave the line
      // work (tinted with it) clearly darker than the skin. The hair tints multiply a light
      // golden hairdo; the deep tone's gives a soft dark brown, never black.
      {Init::HexToColor(0xFFEDE3), engine::Color::White(), "ebR0", "ebL0", "headband0"},
      {Init::HexToColor(0x9A6246), Init::HexToColor(0x4C384D), "ebR6", "ebL6", "headband2"},
      {Init::HexToColor(0xF0BD94), Init::HexToColor(0x542900), "ebR7", "ebL7", "headband1"},
      {Init::HexToColor(0xD6946A), Init::HexToColor(0xC95800), "ebR6", "ebL6", "headband2"},
  }};
  return table;
}

skeleton::Color ToSkeleton(engine::Color c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

const RaceTone* ForRace(int raceIndex) {
  if (raceIndex < 0 || raceIndex > 3) return nullptr;
  return &Table()[static_cast<size_t>(raceIndex)];
}

void TintSlot(skeleton::Skeleton& sk, const char* slot, engine::Color c) {
  if (skeleton::Slot* s = sk.FindSlot(slot)) s->color = ToSkeleton(c);
}

void TintSlots(skeleton::Skeleton& sk, std::span<const char* const> slots, engine::Color c) {
  for (const char* name : slots) TintSlot(sk, name, c);
}

void ApplyToSingleSkeleton(skeleton::Skeleton& sk, const RaceTone& tone) {
  TintSlots(sk, kFaceSlots, tone.skin);
  TintSlot(sk, kSingleBodySlot, tone.skin);
  TintSlot(sk, kSingleHairSlot, tone.hairSlot);
  sk.SetAttachment(kHeadbandSlot, tone.headband);
  sk.SetAttachment(kBrowR, tone.ebR);
  sk.SetAttachment(kBrowL, tone.ebL);
}

}  // namespace game::tone

#pragma once
// The four skin tones ("raceIndex" 0..3) and the slots each princess skeleton tints with
// them. One table for every scene: the race chooser applies it live, the restore re-applies
// it from the look record.
#include <array>
#include <span>

#include "engine/math.hpp"

namespace skeleton {
class Skeleton;
}

namespace game::tone {

struct RaceTone {
  engine::Color skin;      // multiplies every tint slot; white for tone 0
  engine::Color hairSlot;  // the slot "hair" of the single skeleton
  const char* ebR;         // eyebrows that suit the tone
  const char* ebL;
  const char* headband;  // the slot "xoa_headband" of the single skeleton
};

// The tone of a "raceIndex"; null outside 0..3.
const RaceTone* ForRace(int raceIndex);

// Face skeleton (and the face part of the single skeleton).
inline constexpr std::array<const char*, 14> kFaceSlots = {"face",
                                                           "n",
                                                           "xoa_lip_up",
                                                           "xoa_lip_down",
                                                           "earL",
                                                           "earR",
                                                           "xoa_eyelashR_down",
                                                           "xoa_eyelashR_up",
                                                           "xoa_eyelashL_down",
                                                           "xoa_eyelashL_up",
                                                           "xoa_eyelashL",
                                                           "xoa_eyelashR",
                                                           "xoa_eye_lineL",
                                                           "xoa_eye_lineR"};
// The single skeleton's body, tinted besides the face slots.
inline constexpr const char* kSingleBodySlot = "body";
// The single skeleton's hair, which takes the tone's own hair tint.
inline constexpr const char* kSingleHairSlot = "hair";
inline constexpr const char* kHeadbandSlot = "xoa_headband";
inline constexpr const char* kBrowR = "xoa_ebR";
inline constexpr const char* kBrowL = "xoa_ebL";
// Body skeleton: arms and torso (hair scene on), legs (later scenes).
inline constexpr std::array<const char*, 5> kBodySlots = {"armRU", "armLU", "body2", "armR",
                                                          "armL"};
inline constexpr std::array<const char*, 4> kLegSlots = {"legR1", "legR2", "legL1", "legL2"};
// Hand skeleton: the short list (hair to bag scenes) and the long one (background, pose).
inline constexpr std::array<const char*, 4> kHandShortSlots = {"handL", "handL1", "handR",
                                                               "handR1"};
inline constexpr std::array<const char*, 10> kHandLongSlots = {
    "handL", "handL1", "handL2", "handL3", "handL4",
    "handR", "handR1", "handR2", "handR3", "handR4"};

// Sets the colour of every named slot the skeleton has (slots it lacks are skipped).
void TintSlots(skeleton::Skeleton& sk, std::span<const char* const> slots, engine::Color c);
void TintSlot(skeleton::Skeleton& sk, const char* slot, engine::Color c);

// The single skeleton's tone, as the race chooser and the make-up scene apply it: the 15
// tint slots, the hair slot, then headband and eyebrows.
void ApplyToSingleSkeleton(skeleton::Skeleton& sk, const RaceTone& tone);

}  // namespace game::tone

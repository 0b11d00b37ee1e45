#pragma once
// The look record: every preference key that describes the princess, in one place. Values
// are read and written straight through the preference store at the moment of use; there
// is no copy in memory.
#include <array>
#include <string>

#include "engine/prefs.hpp"
#include "engine/services.hpp"

namespace game::look {

inline constexpr const char* kRaceIndex = "raceIndex";  // int 0..3
inline constexpr const char* kFaceIndex = "faceIndex";  // int N >= 0, or -1: no face picked
inline constexpr const char* kPink = "xoa_pink";        // text, read by no scene
inline constexpr const char* kHairType = "hairType";    // text "0".."35"
inline constexpr const char* kHairColor = "hairColor";  // text "BL","B",...,"BR" or "0"
inline constexpr const char* kDressId = "dressId";
inline constexpr const char* kShoesId = "shoesId";
inline constexpr const char* kIsFairy = "isFairy";  // int 0; only its presence counts
inline constexpr const char* kWingId = "wingId";
inline constexpr const char* kBagType = "nowBagType";
inline constexpr const char* kGloveType = "nowGloveType";
inline constexpr const char* kBgType = "nowBgType";

// The twelve make-up keys: each is also the name of the face skeleton's slot it dresses.
inline constexpr std::array<const char*, 12> kMakeupKeys = {
    "xoa_lenL",          "xoa_lenR",        "xoa_ebL",           "xoa_ebR",
    "xoa_eyelashL_down", "xoa_eyelashL_up", "xoa_eyelashR_down", "xoa_eyelashR_up",
    "xoa_lip_up",        "xoa_lip_down",    "xoa_eye_blushR",    "xoa_eye_blushL"};

}  // namespace game::look

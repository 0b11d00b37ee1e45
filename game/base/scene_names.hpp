#pragma once
// Every scene of the game by name. "Main", "Princess_3_Fairy" and "Princess_4" are fixed by
// the dress chooser and the menu; the rest are ours to choose, and kept here in one place.
namespace game::scenes {

inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kRaceFace = "Princess_0";
inline constexpr const char* kMakeup = "Princess_1";
inline constexpr const char* kHair = "Princess_2";
inline constexpr const char* kDress = "Princess_3";
inline constexpr const char* kWings = "Princess_3_Fairy";
inline constexpr const char* kShoes = "Princess_4";
inline constexpr const char* kBag = "Princess_5";
inline constexpr const char* kBackground = "Princess_6";
inline constexpr const char* kPose = "Princess_7";
inline constexpr const char* kCrown = "Crown";
inline constexpr const char* kNecklace = "Necklace";
inline constexpr const char* kEarrings = "Earrings";
inline constexpr const char* kPony = "Pony";
inline constexpr const char* kAlbum = "Album";
inline constexpr const char* kCorner = "Corner";  // the grown-ups' corner

}  // namespace game::scenes

#pragma once
// The look a photo carries: the princess's look-record keys and values (or the pony's parts
// and background) as lines of text, kept in the photo's PNG as a text chunk named
// "princess-look". The first line gives the version, the second what the photo shows:
//
//     version=1
//     kind=princess
//     raceIndex=2
//     hairType=12
//
// Keys absent from a princess photo were absent from the look when it was taken. The text is
// read back from files that may come from anywhere: ParseLook checks its form, CheckLook
// (look_wear.hpp) every key and value.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {
class PonyControl;
}

namespace game::photo {

inline constexpr const char* kLookKeyword = "princess-look";
inline constexpr int kLookVersion = 1;
// More than any look needs; a chunk over this is refused unread.
inline constexpr size_t kMaxLookBytes = 4096;
inline constexpr size_t kMaxLookLines = 64;

enum class LookKind { kPrincess, kPony };

struct PhotoLook {
  LookKind kind = LookKind::kPrincess;
  // Keys and values in their order in the text; values are the store's text forms (an
  // integer key in decimal).
  std::vector<std::pair<std::string, std::string>> values;

  const std::string* Find(std::string_view key) const;
};

std::string FormatLook(const PhotoLook& look);
// The look in `text`, or nullopt with `why` set: no or another version line, no known kind,
// a line without "=", an empty key, a control character, too many lines or bytes. Keys and
// values are not judged here.
std::optional<PhotoLook> ParseLook(std::string_view text, std::string* why = nullptr);

// The princess's look as the store holds it now: every look-record key present, in the
// record's order.
PhotoLook PrincessLook(const engine::PreferenceStore& store);
// The pony as it stands: the skin of each dressed part (hair, wing, horn, boots, tail, by
// their first part object) and the background, when chosen.
PhotoLook PonyLook(const PonyControl& pony);

}  // namespace game::photo

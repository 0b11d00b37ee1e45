#pragma once
// Wearing a photo's look: its values written into the look record, each checked first the
// way the restore takes a stored value (a number in its row, a face or hair style the art
// has, a make-up name the face's slot knows). Keys that are not look keys, values out of
// range and, while ads are on, options still locked behind a video are left out and logged.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/dressup/photo_look.hpp"

namespace engine {
class PreferenceStore;
struct Services;
class World;
}  // namespace engine

namespace game::photo {

// One key of the look record as a photo carries it.
struct LookKey {
  const char* key;
  bool integer = false;
  // For an option row: its numbers first..last and the lock's button name prefix; option n
  // sits at row position n - first, and odd positions carry a lock.
  const char* lockPrefix = nullptr;
  int first = 0, last = -1;
};
// Every key of the look record, in the record's order.
std::span<const LookKey> LookKeys();

enum class Verdict { kOk, kNotALookKey, kBadValue, kLocked };
struct Checked {
  Verdict verdict = Verdict::kOk;
  std::string why;  // for the log, when not kOk
};
// How `value` under `key` would be taken. `adsOn`: locks count; the lock keys are read from
// the services' store, the art is looked for in their assets.
Checked CheckValue(std::string_view key, std::string_view value, bool adsOn,
                   const engine::Services& services);

// Whether an option whose button is `buttonName` is locked now (ads on and never unlocked).
bool LockedNow(const std::string& buttonName, bool adsOn, const engine::PreferenceStore& store);
// What the world's hub says of ads now (off without a hub).
bool AdsOn(const engine::World& world);

struct WearReport {
  std::vector<std::string> written;  // keys set from the photo
  std::vector<std::string> cleared;  // look keys the photo's look had not, deleted
  std::vector<std::string> refused;  // keys left out (logged)
};
// Writes a princess photo's look into the services' store (checked against their assets): every
// accepted value, and look keys the look did not have are deleted (they were absent when the photo
// was taken). A refused value leaves the stored one as it was. A pony look writes nothing.
WearReport WearLook(const PhotoLook& look, const engine::Services& services, bool adsOn);

}  // namespace game::photo

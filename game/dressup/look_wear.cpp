/*
 * Checks a photo's look value by value and writes what passes into the look record. WearLook calls
 * CheckValue for each key not met before; that finds the key in kKeys and hands the value to the
 * check for its kind: integer, make-up name, hair colour or numbered row. Accepted values are
 * stored as the type the table gives, and then stored look keys the photo lacks are deleted. The
 * checks themselves write nothing to the store, so CheckValue can also be asked on its own.
 */
#include "game/dressup/look_wear.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/change_shoes.hpp"
#include "game/dressup/change_wing.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/face_others.hpp"
#include "game/dressup/hair_type_and_color.hpp"
#include "game/dressup/princess_stage.hpp"
#include "game/dressup/skin_tone.hpp"
#include "skeleton/skeleton_data.hpp"

namespace game::photo {
namespace {

// The second field marks keys stored as integers; the rest are texts. A text key without a row
// must be handled in CheckValue before it reaches CheckRow, since its default range of 0 to -1
// admits no number. The array size is written out, so removing an entry means lowering it too;
// otherwise a last entry with a null key would remain and be compared.
constexpr std::array<LookKey, 24> kKeys = {{
    {look::kRaceIndex, true},
    {look::kFaceIndex, true},
    {"xoa_lenL"},
    {"xoa_lenR"},
    {"xoa_ebL"},
    {"xoa_ebR"},
    {"xoa_eyelashL_down"},
    {"xoa_eyelashL_up"},
    {"xoa_eyelashR_down"},
    {"xoa_eyelashR_up"},
    {"xoa_lip_up"},
    {"xoa_lip_down"},
    {"xoa_eye_blushR"},
    {"xoa_eye_blushL"},
    {look::kPink},
    {look::kHairType, false, "hairBtn_", 0, HairTypeAndColor::kStyles - 1},
    {look::kHairColor},
    {look::kDressId, false, "dressBtn_", 0, ChangeDress::kDresses - 1},
    {look::kShoesId, false, "shoesBtn_", 0, ChangeShoes::kShoes - 1},
    {look::kIsFairy, true},
    // "0" stands for no wing picked yet: its own value, outside the row.
    {look::kWingId, false, "wingBtn_", 1, ChangeWing::kWings},
    {look::kBagType, false, "bag_", 1, ChangeBag::kBags},
    {look::kGloveType, false, "glove_", 1, ChangeBag::kGloves},
    {look::kBgType, false, "bg_", 0, BgCrossFade::kBackgrounds - 1},
}};

const std::array<LookKey, 24>& AllKeys() {
  return kKeys;
}

// A decimal number as the store's texts and integers hold them: no sign but a leading "-",
// no leading zeros, within 32 bits.
std::optional<int> Decimal(std::string_view s) {
  // Eleven characters is the longest 32-bit number, "-2147483648".
  if (s.empty() || s.size() > 11) return std::nullopt;
  const size_t digits = s[0] == '-' ? 1 : 0;
  if (s.size() == digits) return std::nullopt;
  // "0" passes, but "07" and "-07" do not, so each number has just one accepted text. That matters
  // because row values are stored as the text itself and also form part of the lock's key.
  if (s[digits] == '0' && s.size() > digits + 1) return std::nullopt;
  if (digits && s == "-0") return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that is no digit, so "12a" is caught by the end test,
  // and "2147483648" by the error code.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

bool IsMakeupKey(std::string_view key) {
  return std::find(look::kMakeupKeys.begin(), look::kMakeupKeys.end(), key) !=
             look::kMakeupKeys.end() ||
         key == look::kPink;
}

Checked Bad(std::string why) {
  return {Verdict::kBadValue, std::move(why)};
}

// A make-up name: one of the face slot's attachments; its place in the slot's list is the
// option number the make-up scene stores it for.
Checked CheckMakeup(std::string_view key, std::string_view value, bool adsOn,
                    const engine::Services& services) {
  if (value.empty()) return Bad("names no attachment");
  const engine::PreferenceStore& store = *services.prefs;
  engine::Assets* assets = services.assets;
  auto data =
      assets ? assets->LoadSkeletonData(stage::LayerDataPath(stage::Layer::kFace, "")) : nullptr;
  // A name that can't be looked up is refused, so the stored one stays.
  if (!data) return Bad("can't be checked without the face's skeleton");
  const auto list = data->DefaultSkinAttachments(key);
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const skeleton::Attachment* a) { return a->name() == value; });
  if (it == list.end()) return Bad("names no attachment of the slot");
  if (key == look::kPink) return {};  // read by no scene; its rows share the slot
  const int option = static_cast<int>(it - list.begin());
  // The key names a slot, not a category, so the table is searched for the categories that write
  // it. For "xoa_lip_up" at place 5 that is category 5, and as 5 is odd, the lock of button
  // "lip_5" decides.
  for (int c = 0; c < FaceOthers::kCategories; ++c) {
    const FaceOthers::Category& cat = FaceOthers::Categories()[static_cast<size_t>(c)];
    if (std::find(cat.slots.begin(), cat.slots.end(), key) == cat.slots.end()) continue;
    if (cat.locked && option % 2 == 1 && LockedNow(FaceOthers::ButtonName(c, option), adsOn, store))
      return {Verdict::kLocked, "is locked while ads are on"};
  }
  return {};
}

Checked CheckRow(const LookKey& k, std::string_view value, bool adsOn,
                 const engine::Services& services) {
  std::optional<int> n = Decimal(value);
  if (k.key == std::string_view(look::kWingId) && n == 0) return {};
  if (!n || *n < k.first || *n > k.last)
    return Bad("is not a number from " + std::to_string(k.first) + " to " + std::to_string(k.last));
  // As the restore reads a stored style: every layer has its data.
  if (k.key == std::string_view(look::kHairType) && HairStyleProblem(services, std::string(value)))
    return Bad("names a hair style without art");
  // The lock goes by position in the row, not by number: wing 2 is at position 1 and can be
  // locked, while dress 2 is at position 2 and can't. The range check above keeps the difference
  // from being negative.
  if ((*n - k.first) % 2 == 1 &&
      LockedNow(k.lockPrefix + std::string(value), adsOn, *services.prefs))
    return {Verdict::kLocked, "is locked while ads are on"};
  return {};
}

}  // namespace

std::span<const LookKey> LookKeys() {
  return AllKeys();
}

bool LockedNow(const std::string& buttonName, bool adsOn, const engine::PreferenceStore& store) {
  // With ads off nothing counts as locked, whatever the store holds.
  if (!adsOn) return false;
  // As the lock itself reads its key: absent (never shown yet) or 1 is locked, 0 unlocked.
  const std::string key = buttonName + "_lock";
  return !store.HasKey(key) || store.GetInt(key) == 1;
}

bool AdsOn(const engine::World& world) {
  AdManager* hub = AdManager::instance(world);
  return hub && hub->isAdOpen();
}

Checked CheckValue(std::string_view key, std::string_view value, bool adsOn,
                   const engine::Services& services) {
  const auto& keys = AllKeys();
  const auto it =
      std::find_if(keys.begin(), keys.end(), [&](const LookKey& k) { return k.key == key; });
  if (it == keys.end()) return {Verdict::kNotALookKey, "is not a key of the look"};
  if (value.size() > 64) return Bad("is too long");
  if (it->integer) {
    std::optional<int> n = Decimal(value);
    if (!n) return Bad("is not a whole number");
    if (key == look::kRaceIndex && !tone::ForRace(*n)) return Bad("is not a skin tone (0 to 3)");
    if (key == look::kIsFairy && *n != 0) return Bad("is not 0");
    // The value -1 passes without a search for art. Any other face needs a file at the path
    // LoadAtlas uses, so 3 needs "Sprites/ReplaceImage/face3_Atlas" with ".json"; negative numbers
    // are turned away before a path is built.
    if (key == look::kFaceIndex && *n != -1) {
      engine::Assets* assets = services.assets;
      if (*n < 0 || !assets || !assets->Exists(face::AtlasPath(*n), ".json"))
        return Bad("names a face without art");
    }
    return {};
  }
  if (IsMakeupKey(key)) return CheckMakeup(key, value, adsOn, services);
  if (key == look::kHairColor) {
    const auto& colours = HairTypeAndColor::kSectorColours;
    // "0" is what the white button stores; it has no wheel sector, so it is allowed separately.
    if (value == "0" || std::find(colours.begin(), colours.end(), value) != colours.end())
      return {};
    return Bad("is not a hair colour");
  }
  return CheckRow(*it, value, adsOn, services);
}

WearReport WearLook(const PhotoLook& look, const engine::Services& services, bool adsOn) {
  WearReport r;
  engine::PreferenceStore& store = *services.prefs;
  if (look.kind != LookKind::kPrincess) {
    engine::Log("Album: a pony's look is not worn by the princess; nothing written");
    return r;
  }
  std::vector<std::string> seen;
  for (const auto& [key, value] : look.values) {
    const std::string shown = "\"" + key + "\" = \"" + value + "\"";
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      engine::Log("Album: look value " + shown + " comes twice; the first one counts");
      // After an accepted first value, the key then stands in both written and refused.
      r.refused.push_back(key);
      continue;
    }
    // Remembered before the check, so that a second value can't step in when the first one is
    // refused.
    seen.push_back(key);
    Checked c = CheckValue(key, value, adsOn, services);
    if (c.verdict != Verdict::kOk) {
      engine::Log("Album: look value " + shown + " " + c.why + "; left out");
      r.refused.push_back(key);
      continue;
    }
    const auto& keys = AllKeys();
    // A structured binding can't be captured by every compiler this builds with.
    const std::string& name = key;
    // The search can't miss, because CheckValue returns kOk only for a key in this table.
    const LookKey& k =
        *std::find_if(keys.begin(), keys.end(), [&](const LookKey& lk) { return lk.key == name; });
    if (k.integer)
      store.SetInt(key, *Decimal(value));
    else
      store.SetString(key, value);
    r.written.push_back(key);
  }
  for (const LookKey& k : AllKeys()) {
    // Find looks at the photo's own values, refused ones included, so a key with a bad value is
    // not deleted here. A photo with an impossible bag number keeps the stored bag, while a photo
    // with no bag key at all clears it.
    if (look.Find(k.key) || !store.HasKey(k.key)) continue;
    store.DeleteKey(k.key);
    r.cleared.push_back(k.key);
  }
  engine::Log("Album: look worn (" + std::to_string(r.written.size()) + " values, " +
              std::to_string(r.refused.size()) + " left out)");
  return r;
}

}  // namespace game::photo

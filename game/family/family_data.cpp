/*
 * Erases what is stored about the princess's looks and the photos taken of her. Looks are keys in
 * the preference store, chosen by IsLookKey; photos are files, listed and deleted through the
 * album's own functions so that both agree on what a photo is. The two erasing functions work
 * independently, and each returns how many items it removed.
 */
#include "game/family/family_data.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/log.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/album_library.hpp"
#include "game/ui/my_utils.hpp"

namespace game::family {
namespace {

constexpr std::string_view kLockSuffix = "_lock";

bool IsLookKey(const std::string& key) {
  // Built once, on the first call. A new key of the look record has to be added here too, or
  // EraseLooks leaves it behind.
  static const std::vector<std::string> record = [] {
    std::vector<std::string> keys = {look::kRaceIndex, look::kFaceIndex, look::kPink,
                                     look::kHairType,  look::kHairColor, look::kDressId,
                                     look::kShoesId,   look::kIsFairy,   look::kWingId,
                                     look::kBagType,   look::kGloveType, look::kBgType};
    keys.insert(keys.end(), look::kMakeupKeys.begin(), look::kMakeupKeys.end());
    return keys;
  }();
  if (std::find(record.begin(), record.end(), key) != record.end()) return true;
  // The size test leaves out a key that is only "_lock", with no button name before it.
  return key.size() > kLockSuffix.size() && key.ends_with(kLockSuffix);
}

bool Remove(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form doesn't throw. A file that is already gone sets no error and counts as
  // removed.
  std::filesystem::remove(file, ec);
  if (ec) engine::Log("Couldn't erase " + file.string() + ": " + ec.message());
  return !ec;
}

}  // namespace

int EraseLooks(engine::PreferenceStore& store) {
  int n = 0;
  for (const std::string& key : store.Keys())
    if (IsLookKey(key)) {
      store.DeleteKey(key);
      ++n;
    }
  return n;
}

std::filesystem::path PhotoFolder(const engine::Services& services) {
  return album::PhotoFolder(services);
}

std::vector<std::filesystem::path> Photos(const engine::Services& services) {
  std::vector<std::filesystem::path> out;
  for (const auto& p : album::ListPhotos(PhotoFolder(services)).photos) out.push_back(p.file);
  std::sort(out.begin(), out.end());
  return out;
}

int ErasePhotos(const engine::Services& services) {
  const std::filesystem::path data = MyUtils::getDataPath(services);
  int n = 0;
  // Each photo with its thumbnail, as the album deletes one.
  for (const auto& photo : album::ListPhotos(PhotoFolder(services)).photos)
    if (album::DeletePhoto(data, photo)) ++n;
  // Thumbnails left over from photos that went some other way: nothing of them may stay.
  std::error_code ec;
  // If the thumbnail folder can't be opened, ec is set and the loop never runs. Thumbnails removed
  // here don't add to n, which counts photos only.
  for (std::filesystem::directory_iterator it(album::ThumbnailFolder(data), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    // is_regular_file follows links, so a link to a picture passes it and needs the separate test
    // to be left alone. A failed check gives false and skips the entry.
    if (it->path().extension() == ".png" && it->is_regular_file(fec) && !it->is_symlink(fec))
      Remove(it->path());
  }
  engine::Log("Erased " + std::to_string(n) + " photos from " + PhotoFolder(services).string());
  return n;
}

}  // namespace game::family

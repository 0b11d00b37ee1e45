#include "game/family/family_data.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/log.hpp"
#include "game/base/look_record.hpp"
#include "game/ui/my_utils.hpp"

namespace game::family {
namespace {

constexpr std::string_view kLockSuffix = "_lock";

bool IsLookKey(const std::string& key) {
  static const std::vector<std::string> record = [] {
    std::vector<std::string> keys = {look::kRaceIndex, look::kFaceIndex, look::kPink,
                                     look::kHairType,  look::kHairColor, look::kDressId,
                                     look::kShoesId,   look::kIsFairy,   look::kWingId,
                                     look::kBagType,   look::kGloveType, look::kBgType};
    keys.insert(keys.end(), look::kMakeupKeys.begin(), look::kMakeupKeys.end());
    return keys;
  }();
  if (std::find(record.begin(), record.end(), key) != record.end()) return true;
  return key.size() > kLockSuffix.size() && key.ends_with(kLockSuffix);
}

// The photo's thumbnails. The album's thumbnail cache isn't in the game yet: when it is, its
// files for `photo` are listed here, so erasing a photo never leaves its small copy behind.
std::vector<std::filesystem::path> ThumbnailsOf(const std::filesystem::path& photo) {
  (void)photo;
  return {};
}

bool Remove(const std::filesystem::path& file) {
  std::error_code ec;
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

std::filesystem::path PhotoFolder() {
  return std::filesystem::path(MyUtils::getDataPath()) / "Screenshot";
}

std::vector<std::filesystem::path> Photos() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(PhotoFolder(), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".png") out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

int ErasePhotos() {
  int n = 0;
  for (const auto& photo : Photos()) {
    for (const auto& thumb : ThumbnailsOf(photo)) Remove(thumb);
    if (Remove(photo)) ++n;
  }
  engine::Log("Erased " + std::to_string(n) + " photos from " + PhotoFolder().string());
  return n;
}

}  // namespace game::family

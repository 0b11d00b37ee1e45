#include "game/dressup/photo_name.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <system_error>

namespace game::photo {

std::string NameAt(const std::tm& local, const std::function<bool(const std::string&)>& taken) {
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "photo_%04d%02d%02d_%02d%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string name = stamp;
  // The number is put on the bare stamp, so a third photo in one second ends in _3, not _2_3.
  for (int n = 2; taken && taken(name); ++n) name = std::string(stamp) + "_" + std::to_string(n);
  return name;
}

std::string NewPhotoName(const std::filesystem::path& folder) {
  // Names handed out but perhaps not on disk yet: photos are written in the background.
  static std::map<std::filesystem::path, std::set<std::string>> issued;
  std::set<std::string>& mine = issued[folder];
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // A link counts as taken even when it points nowhere.
  auto there = [](const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
  };
  std::string name = NameAt(local, [&](const std::string& n) {
    return mine.count(n) > 0 || there(folder / (n + ".png")) || there(folder / (n + ".png.part"));
  });
  mine.insert(name);
  return name;
}

}  // namespace game::photo

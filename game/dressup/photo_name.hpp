#pragma once
// Names of photo files: from the date and time they were taken, so they sort in the order
// taken and a new photo never replaces an earlier one.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace game::photo {

// "photo_YYYYMMDD_HHMMSS" for the given local time; while `taken` says a name is in use,
// "_2", "_3", ... is added.
std::string NameAt(const std::tm& local, const std::function<bool(const std::string&)>& taken);

// A name for a photo taken now in `folder`: never that of a file there (finished or still
// being written) nor one handed out earlier in this run for the same folder.
std::string NewPhotoName(const std::filesystem::path& folder);

}  // namespace game::photo

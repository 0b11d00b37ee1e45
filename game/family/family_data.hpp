#pragma once
// What the game keeps about a family, and erasing it: the princess's looks (the look record
// and every option's lock key) and the photos in the data folder's "Screenshot" folder.
#include <filesystem>
#include <vector>

#include "engine/prefs.hpp"
#include "engine/services.hpp"

namespace game::family {

// Every key of the look record and every lock key (button name + "_lock"); the settings and
// everything else stay. Returns how many keys there were.
int EraseLooks(engine::PreferenceStore& store);

// "<data folder>/Screenshot".
std::filesystem::path PhotoFolder(const engine::Services& services);
// The photos the album shows there (plain *.png files), sorted by name.
std::vector<std::filesystem::path> Photos(const engine::Services& services);
// Deletes the photos with their thumbnails, and any thumbnail left in the album's cache;
// returns how many photos went. A file that can't be removed is logged and left.
int ErasePhotos(const engine::Services& services);

}  // namespace game::family

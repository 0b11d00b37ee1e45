#pragma once
// The photos the album shows: the PNG files of the data folder's "Screenshot" folder, newest
// first, and their thumbnails, made once and kept in a cache folder beside it. Files are
// read on worker threads with every size checked before anything is decoded: a file that
// isn't a picture, is cut short, claims a huge size or vanished is reported, never trusted.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.hpp"
#include "game/dressup/photo_look.hpp"

namespace game::album {

// The thumbnail cache: "<data folder>/AlbumThumbs". Whoever removes photos removes their
// thumbnails here too (ThumbnailOf).
std::filesystem::path ThumbnailFolder(const std::filesystem::path& dataDir);
// The thumbnail file of a photo file: the cache folder, the photo's name, ".png".
std::filesystem::path ThumbnailOf(const std::filesystem::path& dataDir,
                                  const std::filesystem::path& photo);
// The game's photo folder, "<data folder>/Screenshot" (empty without a photo writer).
std::filesystem::path PhotoFolder(const engine::Services& services);

// Pictures larger than this on a side, or than kMaxPixels in all, are not decoded.
inline constexpr uint32_t kMaxSide = 8192;
inline constexpr uint64_t kMaxPixels = uint64_t{16} << 20;
// Files larger than this are not read.
inline constexpr uintmax_t kMaxFileBytes = uintmax_t{64} << 20;
// A thumbnail's longest side, in pixels.
inline constexpr int kThumbSide = 360;
// An open photo's longest side, in pixels: every renderer takes a texture this large.
inline constexpr int kFullSide = 4096;

struct PhotoEntry {
  std::filesystem::path file;
  std::string name;      // the file's name
  int64_t modified = 0;  // seconds since the epoch
};

// Every PNG in `folder`, newest first (by modification time, then by name: the "_2" taken in
// the same second as its sibling comes before it). Entries that are not regular files are
// skipped and logged; `problem` tells why the folder could not be read (a missing folder is
// simply an empty album).
struct Listing {
  std::vector<PhotoEntry> photos;
  std::string problem;
};
Listing ListPhotos(const std::filesystem::path& folder);

// Deletes the photo file and its thumbnail, nothing else; false (logged) when the photo
// could not be removed.
bool DeletePhoto(const std::filesystem::path& dataDir, const PhotoEntry& photo);

// A picture read from a file: RGBA pixels (top row first) within the asked size, and the
// look its chunk carries. `problem` says why there are no pixels.
struct Decoded {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  std::string problem;
  std::optional<photo::PhotoLook> look;
  std::string lookProblem;  // set when a look chunk is there but refused; empty: none or fine
};
// Reads `file` and decodes it, scaled down to fit maxSide x maxSide (0: full size), with its
// look when `withLook`.
Decoded LoadPicture(const std::filesystem::path& file, int maxSide, bool withLook);
// The thumbnail of `photo`: the cached one when it is newer than the photo, else made from
// the photo and written to `thumb` (through a temporary name).
Decoded LoadThumbnail(const std::filesystem::path& photo, const std::filesystem::path& thumb);

// Reads pictures on worker threads. Requests are served newest first, so the page the child
// looks at comes before pages it has left; Cancel drops what is no longer wanted.
class Loader {
 public:
  explicit Loader(int threads = 2);
  ~Loader();
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  struct Request {
    std::filesystem::path photo;
    std::filesystem::path thumb;  // empty: the whole picture, not a thumbnail
    int maxSide = 0;
    bool withLook = false;
  };
  // Queues a request; the returned ticket comes back with its result.
  uint64_t Ask(Request request);
  // Drops a queued request (one being read still finishes; its result is then ignored).
  void Cancel(uint64_t ticket);
  // Results finished since the last call.
  std::vector<std::pair<uint64_t, Decoded>> TakeDone();
  // Blocks until nothing is queued or being read (tests, benchmarks).
  void Wait();

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::pair<uint64_t, Request>> queue_;
  std::vector<std::pair<uint64_t, Decoded>> done_;
  std::vector<uint64_t> cancelled_;
  uint64_t next_ = 1;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace game::album

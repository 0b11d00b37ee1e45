/*
 * Lists, deletes and decodes the album's photos, with the decoding done on worker threads. A
 * request with a thumbnail path tries the cached thumbnail first and otherwise shrinks the photo
 * and stores the result for next time. Failures to read or decode travel as text inside the
 * result. A caller gets a ticket from Ask, may cancel it, and later collects finished results by
 * ticket. One mutex guards the state shared with the workers and is released while a picture is
 * being decoded.
 */
#include "game/dressup/album_library.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets.hpp"
#include "engine/capture.hpp"
#include "engine/log.hpp"
#include "engine/png_text.hpp"

namespace game::album {
namespace {

constexpr const char* kThumbFolder = "AlbumThumbs";

// The whole of a regular file, or why not. Opened without blocking and checked after
// opening, so a pipe or device put in a photo's place is never waited on.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file,
                                             std::string& problem) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = std::string("can't be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::vector<uint8_t>> out;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "is not a regular file";
  } else if (static_cast<uintmax_t>(st.st_size) > kMaxFileBytes) {
    problem = "is a file of " + std::to_string(st.st_size) + " bytes, too large";
  } else {
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      // A read interrupted by a signal is tried again; the end of the file or any other error ends
      // the loop with the bytes got so far.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // A file cut short while it was read is read as far as it went; the PNG check sees it.
    bytes.resize(got);
    out = std::move(bytes);
  }
  ::close(fd);
  return out;
}

int64_t ModifiedSeconds(const std::filesystem::path& file) {
  struct stat st {};
  // LoadThumbnail takes -1 for a photo as gone, and for a thumbnail as older than the photo.
  if (::stat(file.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtime);
}

// A box filter: each output pixel is the mean of the input pixels it covers.
std::vector<uint8_t> Shrink(const uint8_t* rgba, int w, int h, int pitch, int ow, int oh) {
  std::vector<uint8_t> out(static_cast<size_t>(ow) * static_cast<size_t>(oh) * 4);
  for (int y = 0; y < oh; ++y) {
    // Multiplied in 64 bits before dividing, so boxes meet without gaps: shrinking 5 rows to 2
    // gives rows 0 to 1 and rows 2 to 4. The max below keeps at least one row in each box, so the
    // mean never divides by zero.
    const int y0 = static_cast<int>(int64_t{y} * h / oh);
    const int y1 = std::max(y0 + 1, static_cast<int>(int64_t{y + 1} * h / oh));
    for (int x = 0; x < ow; ++x) {
      const int x0 = static_cast<int>(int64_t{x} * w / ow);
      const int x1 = std::max(x0 + 1, static_cast<int>(int64_t{x + 1} * w / ow));
      uint32_t sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        // Steps by pitch, not by width times four, because a surface's rows may be padded.
        const uint8_t* row = rgba + static_cast<size_t>(sy) * static_cast<size_t>(pitch);
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + c];
      }
      const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      uint8_t* o = out.data() + (static_cast<size_t>(y) * static_cast<size_t>(ow) + x) * 4;
      for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>(sum[c] / n);
    }
  }
  return out;
}

bool WriteThumb(const std::filesystem::path& thumb, const Decoded& d) {
  std::error_code ec;
  std::filesystem::create_directories(thumb.parent_path(), ec);
  // The file is written from three bytes a pixel, so alpha is dropped here.
  std::vector<uint8_t> rgb(static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 3);
  for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
    rgb[j] = d.rgba[i];
    rgb[j + 1] = d.rgba[i + 1];
    rgb[j + 2] = d.rgba[i + 2];
  }
  // Written under a second name and renamed when complete, so a write that fails midway leaves no
  // cut-off picture under the thumbnail's name.
  std::filesystem::path part = thumb;
  part += ".part";
  std::filesystem::remove(part, ec);
  bool ok = engine::PhotoWriter::WritePngFile(part, rgb.data(), d.width, d.height);
  if (ok) {
    std::filesystem::rename(part, thumb, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(part, ec);
  return ok;
}

}  // namespace

std::filesystem::path ThumbnailFolder(const std::filesystem::path& dataDir) {
  return dataDir / kThumbFolder;
}

std::filesystem::path ThumbnailOf(const std::filesystem::path& dataDir,
                                  const std::filesystem::path& photo) {
  return ThumbnailFolder(dataDir) / photo.filename();
}

std::filesystem::path PhotoFolder(const engine::Services& services) {
  return services.photos ? services.photos->folder() : std::filesystem::path();
}

Listing ListPhotos(const std::filesystem::path& folder) {
  Listing l;
  std::error_code ec;
  // A folder that doesn't exist is an empty album, not a problem to report.
  if (!std::filesystem::exists(folder, ec)) return l;
  std::filesystem::directory_iterator it(folder, ec), end;
  if (ec) {
    l.problem = "the photo folder can't be read: " + ec.message();
    return l;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      l.problem = "the photo folder stopped being readable: " + ec.message();
      break;
    }
    const std::filesystem::path& p = it->path();
    if (p.extension() != ".png") continue;
    // A separate code, so that a failed check of one entry isn't taken by the loop for a failed
    // walk through the folder.
    std::error_code sec;
    // is_regular_file follows links, so a link to a regular file is caught only by the second
    // test.
    if (!it->is_regular_file(sec) || it->is_symlink(sec)) {
      engine::Log("Album: \"" + p.filename().string() + "\" is not a plain file; skipped");
      continue;
    }
    l.photos.push_back({p, p.filename().string(), ModifiedSeconds(p)});
  }
  std::sort(l.photos.begin(), l.photos.end(), [](const PhotoEntry& a, const PhotoEntry& b) {
    if (a.modified != b.modified) return a.modified > b.modified;
    // Photos of the same second go by name in descending order, hence b before a.
    return engine::Assets::NaturalLess(b.name, a.name);
  });
  return l;
}

bool DeletePhoto(const std::filesystem::path& dataDir, const PhotoEntry& photo) {
  std::error_code ec;
  const bool removed = std::filesystem::remove(photo.file, ec);
  // remove also gives false, but without an error, when the file wasn't there; the log tells the
  // two cases apart.
  if (!removed) {
    engine::Log("Album: couldn't delete \"" + photo.name + "\"" +
                (ec ? ": " + ec.message() : std::string(": it is gone")));
  } else {
    engine::Log("Album: deleted \"" + photo.name + "\"");
  }
  std::error_code tec;
  // Removed even if the photo stayed, since a thumbnail can be made again.
  std::filesystem::remove(ThumbnailOf(dataDir, photo.file), tec);
  return removed;
}

Decoded LoadPicture(const std::filesystem::path& file, int maxSide, bool withLook) {
  Decoded d;
  std::optional<std::vector<uint8_t>> bytes = ReadFile(file, d.problem);
  if (!bytes) return d;
  std::optional<engine::png::Header> head = engine::png::ReadHeader(*bytes);
  if (!head) {
    d.problem = "is not a PNG picture";
    return d;
  }
  // Checked from the header before decoding, so a small file that claims a huge size doesn't make
  // the decoder allocate it. The product is taken in 64 bits because two 32-bit sides could
  // overflow.
  if (head->width > kMaxSide || head->height > kMaxSide ||
      uint64_t{head->width} * head->height > kMaxPixels) {
    d.problem = "claims " + std::to_string(head->width) + " x " + std::to_string(head->height) +
                " pixels, too large to show";
    return d;
  }
  if (withLook) {
    engine::png::TextResult t =
        engine::png::FindText(*bytes, photo::kLookKeyword, photo::kMaxLookBytes);
    if (!t.problem.empty()) {
      // Kept apart from problem, so a photo with an unreadable look is still shown.
      d.lookProblem = t.problem;
    } else if (t.found) {
      std::string why;
      d.look = photo::ParseLook(t.text, &why);
      if (!d.look) d.lookProblem = why;
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 makes IMG_Load_RW close rw whether or not it succeeds. rw only points into bytes, which
  // must therefore live until the decoding is done.
  SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
  // Converted so that the code below can count on four bytes a pixel in the order red, green,
  // blue, alpha, whatever the PNG held.
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (raw) SDL_FreeSurface(raw);
  if (!s) {
    d.problem = std::string("could not be decoded: ") + SDL_GetError();
    return d;
  }
  SDL_LockSurface(s);
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  int ow = s->w, oh = s->h;
  if (maxSide > 0 && std::max(s->w, s->h) > maxSide) {
    const double k = static_cast<double>(maxSide) / std::max(s->w, s->h);
    // Rounds to the nearest pixel but never to none: a 1000 x 1 picture held to 100 has k = 0.1,
    // and its height of 0 is raised to 1.
    ow = std::max(1, static_cast<int>(s->w * k + 0.5));
    oh = std::max(1, static_cast<int>(s->h * k + 0.5));
    d.rgba = Shrink(px, s->w, s->h, s->pitch, ow, oh);
  } else {
    d.rgba.resize(static_cast<size_t>(ow) * static_cast<size_t>(oh) * 4);
    // Copied row by row to leave out the surface's padding, as d.rgba is tightly packed.
    for (int y = 0; y < oh; ++y)
      std::copy_n(px + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                  static_cast<size_t>(ow) * 4,
                  d.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(ow) * 4);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  d.width = ow;
  d.height = oh;
  return d;
}

Decoded LoadThumbnail(const std::filesystem::path& photo, const std::filesystem::path& thumb) {
  const int64_t photoTime = ModifiedSeconds(photo);
  if (photoTime < 0) {
    Decoded d;
    d.problem = "is gone";
    return d;
  }
  const int64_t thumbTime = ModifiedSeconds(thumb);
  // A thumbnail that is current but can't be decoded falls through and is made again from the
  // photo.
  if (thumbTime >= photoTime) {
    Decoded cached = LoadPicture(thumb, kThumbSide, false);
    if (cached.problem.empty()) return cached;
  }
  Decoded d = LoadPicture(photo, kThumbSide, false);
  // A thumbnail that can't be stored only costs the next load its shortcut; the picture is
  // returned all the same.
  if (d.problem.empty() && !WriteThumb(thumb, d))
    engine::Log("Album: couldn't keep the thumbnail " + thumb.string());
  return d;
}

Loader::Loader(int threads) {
  // At least one worker is started, or requests would wait forever.
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Run(); });
}

Loader::~Loader() {
  {
    // Clearing the queue means the joins wait only for pictures already being decoded. The lock is
    // released before joining, as the workers need it to see stopping_.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

uint64_t Loader::Ask(Request request) {
  uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = next_++;
    queue_.emplace_back(ticket, std::move(request));
  }
  wake_.notify_one();
  return ticket;
}

// After this call TakeDone doesn't hand out the ticket: a queued request is dropped, one being
// decoded has its result discarded by Run, and a finished one is taken out of done_.
void Loader::Cancel(uint64_t ticket) {
  std::lock_guard lock(mutex_);
  const auto it =
      std::find_if(queue_.begin(), queue_.end(), [&](const auto& q) { return q.first == ticket; });
  if (it != queue_.end())
    queue_.erase(it);
  else
    cancelled_.push_back(ticket);
  std::erase_if(done_, [&](const auto& d) { return d.first == ticket; });
}

std::vector<std::pair<uint64_t, Decoded>> Loader::TakeDone() {
  std::lock_guard lock(mutex_);
  // Empties done_ in the same step, so each result is handed out once.
  return std::exchange(done_, {});
}

void Loader::Wait() {
  std::unique_lock lock(mutex_);
  // The queue alone isn't enough, because a request leaves it before it is decoded.
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void Loader::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    // Taken from the back, so the newest request is served first.
    auto [ticket, req] = std::move(queue_.back());
    queue_.pop_back();
    ++busy_;
    // Released while decoding, so Ask, Cancel and TakeDone don't wait on a file.
    lock.unlock();
    Decoded d = req.thumb.empty() ? LoadPicture(req.photo, req.maxSide, req.withLook)
                                  : LoadThumbnail(req.photo, req.thumb);
    lock.lock();
    --busy_;
    // Looked up only after locking again, so a cancel made during the decoding is seen.
    const auto c = std::find(cancelled_.begin(), cancelled_.end(), ticket);
    if (c != cancelled_.end())
      cancelled_.erase(c);
    else
      done_.emplace_back(ticket, std::move(d));
    idle_.notify_all();
  }
}

}  // namespace game::album

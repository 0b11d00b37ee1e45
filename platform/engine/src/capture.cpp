/*
 * Turns raw 24-bit RGB pixels into textures and sprites, and into PNG files written on a
 * background thread. PhotoWriter::Save checks its input, queues a job and returns a handle at
 * once. Run takes jobs in order, encodes each into a ".part" file, renames it to the final name
 * and then publishes the outcome through the status shared with the handle. mutex_ guards the
 * queue and the busy and stopping flags, but is not held while a picture is written.
 */
#include "engine/capture.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log.hpp"
#include "engine/png_text.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {
// At this limit a picture takes 16384 * 16384 * 3 = 805,306,368 bytes, which still fits a 32-bit
// int such as the encoder's callback uses for its size.
constexpr int kMaxSide = 16384;

bool SizeOk(int w, int h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

// Call only after SizeOk has passed: a negative side would turn into a huge size_t.
size_t RgbBytes(int w, int h) {
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
}

struct PngOut {
  std::FILE* file;
  const std::vector<PngText>* text;
  // The encoder's callback returns nothing, so a failure inside it travels back to WritePngFile
  // through this flag.
  bool ok = true;
};

// The encoder hands over the whole PNG at once; the text chunks go in before it is written.
void WriteToFile(void* context, void* data, int size) {
  auto* out = static_cast<PngOut*>(context);
  if (size <= 0) return;
  std::span<const uint8_t> png(static_cast<const uint8_t*>(data), static_cast<size_t>(size));
  std::vector<uint8_t> withText;
  // Each round feeds the previous result back in, so the chunks add up; the first round reads the
  // encoder's own bytes.
  for (const PngText& t : *out->text) {
    std::optional<std::vector<uint8_t>> next = png::WithText(
        withText.empty() ? png : std::span<const uint8_t>(withText), t.keyword, t.text);
    if (!next) {
      out->ok = false;
      return;
    }
    withText = std::move(*next);
  }
  if (!withText.empty()) png = withText;
  // A short write isn't noticed here; WritePngFile finds it with ferror and fclose.
  std::fwrite(png.data(), 1, png.size(), out->file);
}

// A new file only: an existing name, or a link planted under it, is never opened, so a
// picture can't be written through it to some other place.
std::FILE* CreateNew(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    // close may change errno, and WritePngFile reads it to log why the open failed.
    const int e = errno;
    ::close(fd);
    errno = e;
  }
  return f;
}

// Parts older than this are left over from a run that ended while writing; younger ones may
// belong to another copy of the game writing into the same folder right now.
constexpr auto kStalePart = std::chrono::minutes(10);

void RemoveStaleParts(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  // The error_code forms keep an unreadable folder from throwing, which on the worker thread would
  // end the program; the loop just stops.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    const std::string name = p.filename().string();
    if (name.size() < 9 || name.compare(name.size() - 9, 9, ".png.part") != 0) continue;
    std::error_code e2;
    // is_regular_file follows links, so a link to a regular file needs the second test to be
    // skipped.
    if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
    const auto when = std::filesystem::last_write_time(p, e2);
    // A part 3 minutes old stays and one 11 minutes old goes; a time in the future gives a
    // negative age and stays too.
    if (e2 || now - when < kStalePart) continue;
    if (std::filesystem::remove(p, e2)) Log("Removed an unfinished photo: " + p.string());
  }
}

// Tries up to three ways, moving on only when errno says the last one isn't supported. errno
// carries the reason from step to step and into `why`, so a call that may change it must not come
// between.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& why) {
  // Moves the name itself (a link at `from` stays a link) and never replaces what is at `to`.
  int r = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // A file system that can't do that: a hard link refuses a taken name just the same.
  if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
    r = ::link(from.c_str(), to.c_str());
    // The temporary name goes only after the picture has its final one, so it has a name
    // throughout.
    if (r == 0) ::unlink(from.c_str());
  }
  // Nor hard links (FAT): look first, then rename.
  if (r != 0 && (errno == EPERM || errno == EOPNOTSUPP)) {
    std::error_code ec;
    // symlink_status doesn't follow links, so a dangling one counts as taken; so does a path that
    // can't be examined, since its type isn't not_found.
    if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) {
      errno = EEXIST;
    } else {
      r = ::rename(from.c_str(), to.c_str());
    }
  }
  if (r == 0) return true;
  why = errno == EEXIST ? "a file of that name is in the way" : std::strerror(errno);
  return false;
}
}  // namespace

std::shared_ptr<Texture> TextureFromRgb(SDL_Renderer* renderer, const std::vector<uint8_t>& rgb,
                                        int w, int h) {
  if (!renderer) {
    Log("Can't make a photo texture without a renderer");
    return nullptr;
  }
  // SizeOk comes first so that RgbBytes sees only valid sides. The byte count must match exactly:
  // 2 x 2 pixels need 12.
  if (!SizeOk(w, h) || rgb.size() != RgbBytes(w, h)) {
    Log("Photo texture refused: " + std::to_string(w) + " x " + std::to_string(h) +
        " pixels need " + (SizeOk(w, h) ? std::to_string(RgbBytes(w, h)) : "a size in 1..16384") +
        " bytes, got " + std::to_string(rgb.size()));
    return nullptr;
  }
  // Four bytes a pixel: every driver takes that as it is (24-bit rows need not be aligned
  // the way a driver reads them).
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
    rgba[j] = rgb[i];
    rgba[j + 1] = rgb[i + 1];
    rgba[j + 2] = rgb[i + 2];
    rgba[j + 3] = 255;
  }
  // RGBA32 means the bytes R, G, B, A in memory order on any machine, just as the loop above lays
  // them out.
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    Log(std::string("No photo texture: ") + SDL_GetError());
    return nullptr;
  }
  if (SDL_UpdateTexture(tex, nullptr, rgba.data(), w * 4) != 0) {
    Log(std::string("Couldn't fill the photo texture: ") + SDL_GetError());
    // No Texture object exists yet, so the SDL texture must be destroyed by hand.
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  return std::make_shared<Texture>(tex, w, h);
}

Sprite PhotoSprite(std::shared_ptr<Texture> texture) {
  Sprite s;
  if (texture)
    s.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s.pivot = {0, 0};
  s.name = "photo";
  s.texture = std::move(texture);
  return s;
}

// Shared by the handles and the queued job, so a handle can still be asked after the writer is
// gone.
struct PhotoHandle::State {
  std::atomic<PhotoStatus> status{PhotoStatus::kPending};
  std::filesystem::path path;  // set before the handle is shared, never changed after
};

PhotoStatus PhotoHandle::status() const {
  // Pairs with the release store in Run: whoever sees kWritten also sees the work done before it.
  // A handle without state reports failure.
  return state_ ? state_->status.load(std::memory_order_acquire) : PhotoStatus::kFailed;
}

const std::filesystem::path& PhotoHandle::path() const {
  static const std::filesystem::path kNone;
  return state_ ? state_->path : kNone;
}

PhotoWriter::PhotoWriter(std::filesystem::path folder, Encoder encoder)
    : folder_(std::move(folder)) {
  if (encoder)
    encoder_ = [encoder = std::move(encoder)](const std::filesystem::path& file, const uint8_t* rgb,
                                              int w, int h, const std::vector<PngText>&) {
      return encoder(file, rgb, w, h);
    };
  else
    encoder_ = [](const std::filesystem::path& file, const uint8_t* rgb, int w, int h,
                  const std::vector<PngText>& text) { return WritePngFile(file, rgb, w, h, text); };
}

PhotoWriter::PhotoWriter(std::filesystem::path folder, TextEncoder encoder)
    : folder_(std::move(folder)), encoder_(std::move(encoder)) {}

PhotoWriter::~PhotoWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, or the worker could test the flag, miss the change and then sleep
    // through the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker empties the queue before it leaves: no photo asked for is dropped.
  if (worker_.joinable()) worker_.join();
}

bool PhotoWriter::IsPlainName(std::string_view name) {
  // 200 bytes plus ".png.part" make 209, below the usual limit of 255 for a file name. Refusing a
  // leading dot also rules out "." and "..".
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (char c : name) {
    // Where char is signed, bytes of UTF-8 letters are negative and would pass for control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

PhotoHandle PhotoWriter::Save(std::string_view name, std::vector<uint8_t> rgb, int w, int h,
                              std::vector<PngText> text) {
  auto state = std::make_shared<PhotoHandle::State>();
  if (!IsPlainName(name)) {
    std::string shown;
    // Control characters become '?', so a refused name can't break up the log line.
    for (char c : name.substr(0, 64)) {
      const auto u = static_cast<unsigned char>(c);
      shown += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    Log("Photo name refused (not a plain file name): \"" + shown + "\"");
    state->status = PhotoStatus::kFailed;
    return PhotoHandle(state);
  }
  state->path = folder_ / (std::string(name) + ".png");
  if (!SizeOk(w, h) || rgb.size() != RgbBytes(w, h)) {
    Log("Photo " + state->path.string() + " refused: " + std::to_string(w) + " x " +
        std::to_string(h) + " pixels with " + std::to_string(rgb.size()) + " bytes");
    state->status = PhotoStatus::kFailed;
    return PhotoHandle(state);
  }
  std::erase_if(text, [&](const PngText& t) {
    if (png::IsKeyword(t.keyword)) return false;
    Log("Photo " + state->path.string() + ": text keyword refused, left out");
    return true;
  });
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({state, std::move(rgb), w, h, std::move(text)});
    // The first accepted photo starts the thread; doing it under the lock keeps two callers from
    // starting two.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
  return PhotoHandle(state);
}

void PhotoWriter::Wait() {
  std::unique_lock lock(mutex_);
  // An empty queue isn't enough: Run takes a job out before writing it.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PhotoWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before the lock is released, so Wait can't find the queue empty and the worker idle
    // while a job is in hand.
    busy_ = true;
    lock.unlock();

    const std::filesystem::path& path = job.state->path;
    // The part lies in the same folder as the final file, so the rename stays within one file
    // system.
    std::filesystem::path part = path;
    part += ".part";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Only the worker touches this flag, so it needs no lock; the folder is swept once per writer.
    if (!cleaned_) {
      cleaned_ = true;
      RemoveStaleParts(folder_);
    }
    // Whatever already has the temporary name is not this job's: it is neither written
    // through nor removed.
    const bool inTheWay =
        std::filesystem::symlink_status(part, ec).type() != std::filesystem::file_type::not_found;
    bool ok = !inTheWay && encoder_(part, job.rgb.data(), job.w, job.h, job.text);
    if (inTheWay) {
      Log("Couldn't save photo " + path.string() + ": " + part.filename().string() +
          " is already there");
    } else if (ok) {
      std::string why;
      ok = RenameNoReplace(part, path, why);
      if (!ok) Log("Couldn't save photo " + path.string() + ": " + why);
    } else {
      Log("Couldn't save photo " + path.string());
    }
    // Removes what a failed encode or rename left, but never a file that was there before this
    // job.
    if (!ok && !inTheWay) std::filesystem::remove(part, ec);
    if (ok) Log("保存了一张照片: " + path.string());
    // Frees the pixels, perhaps hundreds of megabytes, before the outcome is announced.
    job.rgb = {};
    // Stored before busy_ is cleared, so once Wait returns, the finished jobs' handles no longer
    // say pending.
    job.state->status.store(ok ? PhotoStatus::kWritten : PhotoStatus::kFailed,
                            std::memory_order_release);

    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

bool PhotoWriter::WritePngFile(const std::filesystem::path& file, const uint8_t* rgb, int w,
                               int h) {
  return WritePngFile(file, rgb, w, h, {});
}

bool PhotoWriter::WritePngFile(const std::filesystem::path& file, const uint8_t* rgb, int w, int h,
                               const std::vector<PngText>& text) {
  std::FILE* f = CreateNew(file);
  if (!f) {
    const int e = errno;
    Log("Couldn't open " + file.string() + " for writing: " +
        (e == EEXIST || e == ELOOP ? "something of that name is already there" : std::strerror(e)));
    return false;
  }
  PngOut out{f, &text};
  const bool encoded =
      stbi_write_png_to_func(&WriteToFile, &out, w, h, 3, rgb, w * 3) != 0 && out.ok;
  // ferror has to be asked before fclose ends the stream, and errno is copied at once because
  // fclose may overwrite it.
  const bool written = !std::ferror(f);
  const int writeError = errno;
  // Closing flushes what is still buffered, so a full disk may show only here; it runs even when
  // encoding failed, so the file is always closed.
  const bool closed = std::fclose(f) == 0;
  const int closeError = errno;
  if (!encoded || !written || !closed) {
    // Stays 0 when only the encoding failed, as errno would then name an unrelated error.
    const int e = !written ? writeError : !closed ? closeError : 0;
    Log("Couldn't write " + file.string() + (e ? std::string(": ") + std::strerror(e) : ""));
    // The incomplete file is left in place; Run removes it.
    return false;
  }
  return true;
}

}  // namespace engine

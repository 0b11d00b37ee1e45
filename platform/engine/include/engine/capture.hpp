#pragma once
// Photos: pixels read back from an off-screen render (Engine::RenderToRgb) turned into a
// texture to show, and written as PNG files in the data folder without holding up a frame.
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render.hpp"

namespace engine {

// Makes an opaque static texture of w x h pixels from 8-bit RGB rows, top row first, 3 * w
// bytes a row without padding (what RenderToRgb reads back); the bytes are copied. Returns
// null, and logs why, for a missing renderer, a size outside 1..16384, too few or too many
// bytes, or when SDL refuses. The caller owns the texture and must let it go before the
// engine (its renderer) ends.
std::shared_ptr<Texture> TextureFromRgb(SDL_Renderer* renderer, const std::vector<uint8_t>& rgb,
                                        int w, int h);
// A sprite showing all of `texture` with its pivot at the lower-left corner (0, 0), the way a
// photo is shown. A null texture gives a sprite without texture and an empty rect.
Sprite PhotoSprite(std::shared_ptr<Texture> texture);

enum class PhotoStatus { kPending, kWritten, kFailed };

// The outcome of one photo write, read on the main thread. Cheap to copy; every copy sees the
// same outcome, and it stays readable after the writer is gone. A default handle is failed.
class PhotoHandle {
 public:
  PhotoHandle() = default;
  PhotoStatus status() const;
  // True once the write has ended, one way or the other.
  bool done() const { return status() != PhotoStatus::kPending; }
  // True once the file is complete on disk.
  bool ok() const { return status() == PhotoStatus::kWritten; }
  // The file written (or meant to be); empty for a refused name.
  const std::filesystem::path& path() const;

 private:
  friend class PhotoWriter;
  struct State;
  explicit PhotoHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// A text chunk a photo carries in its PNG (see engine/png_text.hpp).
struct PngText {
  std::string keyword;
  std::string text;
};

// Writes photos as `<folder>/<name>.png` on one worker thread, in the order asked. The file
// appears whole or not at all (it is written as a new `<name>.png.part`, then renamed); a
// link or file already under either name is never written through or replaced, and parts
// left by a run that ended while writing are removed when the first photo is written.
// Destroying the writer finishes every write already asked for, then joins the thread.
class PhotoWriter {
 public:
  // Encodes 8-bit RGB pixels (w x h, top row first) into a file; false on failure. Runs on
  // the worker thread. The default one writes PNG.
  using Encoder =
      std::function<bool(const std::filesystem::path& file, const uint8_t* rgb, int w, int h)>;
  // The same, also given the text chunks the photo carries.
  using TextEncoder = std::function<bool(const std::filesystem::path& file, const uint8_t* rgb,
                                         int w, int h, const std::vector<PngText>& text)>;

  // `folder` is made when the first photo is written. An encoder without text drops it.
  explicit PhotoWriter(std::filesystem::path folder, Encoder encoder = {});
  PhotoWriter(std::filesystem::path folder, TextEncoder encoder);
  ~PhotoWriter();
  PhotoWriter(const PhotoWriter&) = delete;
  PhotoWriter& operator=(const PhotoWriter&) = delete;

  // Takes the pixels (8-bit RGB rows, top first, exactly 3 * w * h bytes) and returns at once;
  // the handle tells later whether the file was written. `name` may come from outside: one
  // that is not a plain file name (see IsPlainName), a bad size or a wrong number of bytes
  // is logged and gives a handle that is failed at once, and nothing is written.
  // `text` goes into the file as text chunks (refused keywords are logged and left out).
  PhotoHandle Save(std::string_view name, std::vector<uint8_t> rgb, int w, int h,
                   std::vector<PngText> text = {});
  // Blocks until every write asked for so far has ended (tests, shutdown).
  void Wait();
  const std::filesystem::path& folder() const { return folder_; }

  // Whether `name` is a plain file name that stays in the folder: 1..200 bytes, not starting
  // with '.', without '/', '\\', ':', NUL or other control characters.
  static bool IsPlainName(std::string_view name);
  // The PNG encoder used by default. It only creates a new file: one already there (a link
  // included) is refused.
  static bool WritePngFile(const std::filesystem::path& file, const uint8_t* rgb, int w, int h);
  static bool WritePngFile(const std::filesystem::path& file, const uint8_t* rgb, int w, int h,
                           const std::vector<PngText>& text);

 private:
  struct Job {
    std::shared_ptr<PhotoHandle::State> state;
    std::vector<uint8_t> rgb;
    int w, h;
    std::vector<PngText> text;
  };
  void Run();

  std::filesystem::path folder_;
  TextEncoder encoder_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived or the writer is stopping
  std::condition_variable idle_;  // a job ended
  std::deque<Job> jobs_;
  bool busy_ = false;     // the worker holds a job
  bool cleaned_ = false;  // parts left by an earlier run removed (worker thread only)
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine

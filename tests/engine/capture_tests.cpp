// Photos (texture from read-back pixels, the photo writer) and which drivers the
// engine's options force.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/capture.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_image.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

// Gives a path named after the tag and the running test and deletes whatever is there. It doesn't
// create the folder, and the test of refused names relies on that to show that nothing was
// written.
std::filesystem::path FreshDir(const std::string& tag) {
  auto dir = std::filesystem::temp_directory_path() /
             ("engine-capture-" + tag + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir;
}

// An empty renderer name leaves the choice to the environment or to the engine.
EngineOptions Headless(const std::filesystem::path& dir, std::string renderer = "gles2") {
  return test::HeadlessOptions({.dataDir = dir, .renderer = std::move(renderer)});
}

// Rows are packed without padding, 3 bytes a pixel, and the position isn't checked against the
// buffer. For w = 75 the pixel (10, 10) starts at (10 * 75 + 10) * 3 = 2280.
const uint8_t* RgbAt(const std::vector<uint8_t>& rgb, int w, int x, int y) {
  return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
}

// w x h RGB pixels that differ from each other, so a swapped row or channel shows.
std::vector<uint8_t> Pattern(int w, int h) {
  // Values beyond 255 wrap in the cast: red at (4, 2) is 160 + 180 = 340, stored as 84. The result
  // has exactly w * h * 3 bytes, which is what Save and WritePng are given.
  std::vector<uint8_t> rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) rgb.push_back(static_cast<uint8_t>(x * 40 + y * 90 + c * 7));
  return rgb;
}

// The PNG's pixels as RGB rows, or nothing when it can't be read.
std::optional<std::vector<uint8_t>> ReadPng(const std::filesystem::path& file, int* w, int* h) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return std::nullopt;
  // Converted to one layout, so the bytes compare as red, green, blue whatever format the file was
  // loaded in. The loaded surface is freed before the result is checked, so neither outcome leaks
  // it.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::nullopt;
  *w = s->w;
  *h = s->h;
  std::vector<uint8_t> out;
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them: 5 pixels need 15 bytes but may
    // occupy 16. Only the w * 3 pixel bytes are copied.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    out.insert(out.end(), row, row + s->w * 3);
  }
  SDL_FreeSurface(s);
  return out;
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // With an error code a missing folder gives an empty list instead of an exception. "No files"
  // therefore also holds when the folder was never made.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted to compare with a fixed list. Folders
  // and links are listed too, but nothing below them.
  std::sort(names.begin(), names.end());
  return names;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, because the setenv below may invalidate the pointer. If the
    // variable wasn't set, old_ stays without a value and the destructor unsets it again, which
    // keeps "unset" apart from "set to an empty text".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);  // null: not set for the test
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object. The tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

std::string RendererName(const Engine& e) {
  SDL_RendererInfo info{};
  // Without a renderer the name is empty, so a comparison fails with a readable message instead of
  // reading a null pointer.
  if (!e.renderer() || SDL_GetRendererInfo(e.renderer(), &info) != 0 || !info.name) return "";
  return info.name;
}

}  // namespace

// The options decide over SDL_VIDEODRIVER, SDL_AUDIODRIVER and SDL_RENDER_DRIVER; those
// decide only what the options leave open.
TEST(DriverChoice, HeadlessAndRendererOptionsBeatTheEnvironment) {
  auto dir = FreshDir("env");
  // These are declared before the engine and so destroyed after it: the variables hold for the
  // engine's whole life.
  ScopedEnv video("SDL_VIDEODRIVER", "x11");
  // A driver that doesn't exist: had this value been used, "dummy" couldn't be the current audio
  // driver below.
  ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
  ScopedEnv render("SDL_RENDER_DRIVER", "opengl");
  EngineOptions o = Headless(dir, "software");
  o.audio = true;
  Engine eng(o);
  ASSERT_TRUE(eng.ok());
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  EXPECT_EQ(RendererName(eng), "software");
}

TEST(DriverChoice, WithoutARendererOptionTheEnvironmentChooses) {
  auto dir = FreshDir("env");
  for (const char* driver : {"software", "opengles2", "opengl"}) {
    SCOPED_TRACE(driver);
    // The engine and the variable both end with each pass, so the next driver starts from the
    // original environment.
    ScopedEnv render("SDL_RENDER_DRIVER", driver);
    LogCapture log;
    Engine eng(Headless(dir, ""));
    ASSERT_TRUE(eng.ok());
    EXPECT_EQ(RendererName(eng), driver);
    EXPECT_TRUE(log.Contains(std::string("Renderer: ") + driver + " (from SDL_RENDER_DRIVER)"));
  }
  // Neither: the choice by measurement (llvmpipe here: desktop OpenGL), said in the log. A
  // forced choice doesn't outlive its engine.
  ScopedEnv render("SDL_RENDER_DRIVER", nullptr);
  LogCapture log;
  Engine eng(Headless(dir, ""));
  ASSERT_TRUE(eng.ok());
  const std::string name = RendererName(eng);
  EXPECT_TRUE(name == "opengl" || name == "opengles2") << name;
  EXPECT_TRUE(log.Contains("Renderer: " + name + " (chosen")) << name;
  // A definite answer is expected only when the log names llvmpipe. On other machines the
  // measurement may choose either renderer.
  if (log.Contains("llvmpipe")) {
    EXPECT_EQ(name, "opengl");
  }
}

TEST(PhotoTexture, ShowsTheReadBackPixelsTopRowFirst) {
  auto dir = FreshDir("tex");
  Engine eng(Headless(dir));
  ASSERT_TRUE(eng.ok());
  // Two rows of two: red, green over blue, white.
  const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  std::shared_ptr<Texture> tex = TextureFromRgb(eng.renderer(), rgb, 2, 2);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->height(), 2);
  Sprite s = PhotoSprite(tex);
  EXPECT_EQ(s.texture, tex);
  EXPECT_FLOAT_EQ(s.rect.w, 2);
  EXPECT_FLOAT_EQ(s.rect.h, 2);
  EXPECT_FLOAT_EQ(s.pivot.x, 0);
  EXPECT_FLOAT_EQ(s.pivot.y, 0);

  // Shown the way a scene shows a photo: an interface image over the whole canvas.
  GameObject* canvas = eng.world().CreateUIObject("Canvas");
  canvas->AddComponent<Canvas>()->Refresh();
  GameObject* photo = eng.world().CreateUIObject("photo", canvas);
  // Anchors at opposite corners with no extra size stretch the image over its parent, here the
  // whole canvas.
  photo->transform().SetAnchors({0, 0}, {1, 1});
  photo->transform().SetSizeDelta({0, 0});
  photo->AddComponent<Image>()->sprite = std::make_shared<Sprite>(s);
  eng.Frame();  // lays the canvas out
  std::vector<uint8_t> out;
  const int w = kCanvasWidth / 4, h = kCanvasHeight / 4;
  ASSERT_TRUE(eng.RenderToRgb(w, h, 0xFFFFFFFFu, {0, 0, 0, 1}, out));
  // The 2 x 2 photo is stretched over the whole picture, so colours may blend where its pixels
  // meet. Samples are taken 5 pixels in from the corners, and each channel may be off by less than
  // 40.
  auto near = [](const uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
  };
  EXPECT_TRUE(near(RgbAt(out, w, 5, 5), 255, 0, 0));
  EXPECT_TRUE(near(RgbAt(out, w, w - 5, 5), 0, 255, 0));
  EXPECT_TRUE(near(RgbAt(out, w, 5, h - 5), 0, 0, 255));
  EXPECT_TRUE(near(RgbAt(out, w, w - 5, h - 5), 255, 255, 255));
}

TEST(PhotoTexture, RefusesPixelsThatDontMatchTheSize) {
  auto dir = FreshDir("tex");
  Engine eng(Headless(dir));
  ASSERT_TRUE(eng.ok());
  LogCapture log;
  SetLogToStderr(false);
  // 2 x 2 pixels need 12 bytes, so 11 are too few. For 0 x 0 the empty buffer does match, and -2 *
  // -2 * 3 is also 12, so comparing the byte count alone would accept both. The size itself must
  // be positive.
  EXPECT_FALSE(TextureFromRgb(eng.renderer(), std::vector<uint8_t>(11), 2, 2));
  EXPECT_FALSE(TextureFromRgb(eng.renderer(), {}, 0, 0));
  EXPECT_FALSE(TextureFromRgb(eng.renderer(), std::vector<uint8_t>(12), -2, -2));
  EXPECT_FALSE(TextureFromRgb(nullptr, std::vector<uint8_t>(12), 2, 2));
  SetLogToStderr(true);
  // Three, because the call without a renderer is logged with its own message.
  EXPECT_EQ(log.Count("Photo texture refused"), 3);
  EXPECT_TRUE(log.Contains("without a renderer"));
}

class PhotoWriterTest : public ::testing::Test {
 protected:
  // The folder isn't created here; making it is left to the writer or to a test that needs files
  // in place first.
  void SetUp() override { dir = FreshDir("photos"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(PhotoWriterTest, WritesTheExactPixelsUnderItsFolder) {
  LogCapture log;
  PhotoWriter writer(dir / "Screenshot");
  // An odd width gives rows of 15 bytes, so a mistake with row padding would show in the
  // comparison below.
  const std::vector<uint8_t> rgb = Pattern(5, 3);
  PhotoHandle h = writer.Save("照片 1", rgb, 5, 3);
  // The path is known as soon as Save returns, whether or not the file has been written yet.
  EXPECT_EQ(h.path(), dir / "Screenshot" / "照片 1.png");
  writer.Wait();
  ASSERT_TRUE(h.done());
  EXPECT_TRUE(h.ok());
  int w = 0, ht = 0;
  auto back = ReadPng(h.path(), &w, &ht);
  ASSERT_TRUE(back);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(ht, 3);
  EXPECT_EQ(*back, rgb);
  EXPECT_EQ(FilesIn(dir / "Screenshot"), std::vector<std::string>{"照片 1.png"});  // no leftovers
  EXPECT_TRUE(log.Contains("保存了一张照片: " + h.path().string()));
}

TEST_F(PhotoWriterTest, RefusesNamesThatAreNotPlainFileNames) {
  // The length 8 keeps the NUL and the text after it in one name. The last entry is one byte over
  // the limit, as the accepted name of 200 shows further down.
  const std::string bad[] = {"",
                             "/",
                             "\\",
                             "..",
                             ".",
                             "../up",
                             "a/b",
                             "a\\b",
                             "/etc/x",
                             ".hidden",
                             "c:x",
                             "new\nline",
                             "tab\there",
                             "bell\x07",
                             "del\x7F",
                             std::string("nul\0tail", 8),
                             std::string(201, 'x')};
  PhotoWriter writer(dir / "Screenshot");
  SetLogToStderr(false);
  for (const std::string& name : bad) {
    // Captured anew for each name, so the line for one name can't stand in for the next.
    LogCapture log;
    PhotoHandle h = writer.Save(name, Pattern(2, 2), 2, 2);
    // A refusal is settled inside Save: the handle is done without Wait, and it has no path.
    EXPECT_TRUE(h.done()) << "name " << testing::PrintToString(name);
    EXPECT_FALSE(h.ok()) << "name " << testing::PrintToString(name);
    EXPECT_TRUE(h.path().empty());
    EXPECT_TRUE(log.Contains("Photo name refused")) << "name " << testing::PrintToString(name);
    EXPECT_FALSE(PhotoWriter::IsPlainName(name));
  }
  SetLogToStderr(true);
  writer.Wait();
  EXPECT_FALSE(std::filesystem::exists(dir));  // nothing written anywhere under it
  // Dots within a name are fine, even two in a row. Only a name starting with a dot is refused.
  const std::string good[] = {"photo", "pose-3_2026", "a.b", "x..y", "照片", std::string(200, 'x')};
  for (const std::string& name : good) EXPECT_TRUE(PhotoWriter::IsPlainName(name)) << name;
}

TEST_F(PhotoWriterTest, RefusesPixelsThatDontMatchTheSize) {
  PhotoWriter writer(dir / "Screenshot");
  LogCapture log;
  SetLogToStderr(false);
  // One byte short of the 12 that 2 x 2 pixels need. The empty picture after it matches its size
  // of 0 x 0 and is refused all the same.
  PhotoHandle few = writer.Save("few", std::vector<uint8_t>(11), 2, 2);
  PhotoHandle none = writer.Save("none", {}, 0, 0);
  SetLogToStderr(true);
  EXPECT_TRUE(few.done());
  EXPECT_FALSE(few.ok());
  EXPECT_TRUE(none.done());
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(log.Count(" refused: "), 2);
  // A handle that didn't come from Save counts as not saved.
  EXPECT_FALSE(PhotoHandle().ok());
}

TEST_F(PhotoWriterTest, EncodingRunsOnTheWorkerWhileTheCallerGoesOn) {
  // The gate, its future and the thread id are declared before the writer, so they outlive it. The
  // encoder refers to them from the worker thread.
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::thread::id encoderThread;
  PhotoWriter writer(dir, [&](const std::filesystem::path& file, const uint8_t* rgb, int w, int h) {
    // Written by the worker and read by the test only after Wait, so the two accesses don't
    // overlap.
    encoderThread = std::this_thread::get_id();
    open.wait();
    return PhotoWriter::WritePngFile(file, rgb, w, h);
  });
  PhotoHandle h = writer.Save("held", Pattern(4, 4), 4, 4);
  // The encoder can't finish until this thread lets it: Save didn't wait for it.
  EXPECT_EQ(h.status(), PhotoStatus::kPending);
  EXPECT_FALSE(std::filesystem::exists(h.path()));
  gate.set_value();
  writer.Wait();
  EXPECT_TRUE(h.ok());
  EXPECT_NE(encoderThread, std::this_thread::get_id());
  EXPECT_TRUE(std::filesystem::exists(h.path()));
}

TEST_F(PhotoWriterTest, AFailedEncodeLeavesNoFileAndSaysSo) {
  PhotoWriter writer(dir,
                     [](const std::filesystem::path&, const uint8_t*, int, int) { return false; });
  LogCapture log;
  SetLogToStderr(false);
  PhotoHandle h = writer.Save("broken", Pattern(2, 2), 2, 2);
  writer.Wait();
  SetLogToStderr(true);
  EXPECT_TRUE(h.done());
  EXPECT_FALSE(h.ok());
  // An empty list means that neither the photo nor its temporary file is left.
  EXPECT_TRUE(FilesIn(dir).empty());
  EXPECT_TRUE(log.Contains("Couldn't save photo"));
}

TEST_F(PhotoWriterTest, ShuttingDownFinishesEveryWriteAskedFor) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  auto writer = std::make_unique<PhotoWriter>(
      dir, [open](const std::filesystem::path& file, const uint8_t* rgb, int w, int h) {
        // The shared future is captured by value, so each call waits on the encoder's own copy,
        // and one set_value lets all of them through.
        open.wait();
        return PhotoWriter::WritePngFile(file, rgb, w, h);
      });
  std::vector<PhotoHandle> handles;
  for (const char* name : {"one", "two", "three"})
    handles.push_back(writer->Save(name, Pattern(3, 2), 3, 2));
  // The encoder can't get past the gate for the first photo, so none of the three can be done
  // here.
  for (const PhotoHandle& h : handles) EXPECT_FALSE(h.done());
  // Must come before the reset: destroying the writer waits for the queued writes, which would
  // block for good behind a closed gate.
  gate.set_value();
  writer.reset();
  // The handles remain usable after the writer is gone and report the final result.
  for (const PhotoHandle& h : handles) {
    EXPECT_TRUE(h.ok()) << h.path();
    EXPECT_TRUE(std::filesystem::exists(h.path())) << h.path();
  }
}

TEST_F(PhotoWriterTest, APlantedLinkIsNeverWrittenThroughNorReplaced) {
  // A link named like the photo or its temporary file, pointing outside the folder (at
  // nothing yet, or at a file of the player's).
  const std::filesystem::path outside = dir / "outside";
  struct Case {
    const char* linkName;
    bool targetExists;
  };
  const Case cases[] = {
      {"p.png.part", false},
      {"p.png.part", true},
      {"p.png", false},
      {"p.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linkName) + (c.targetExists ? " to a file" : " dangling"));
    // remove_all deletes a link itself and doesn't follow it, so the previous case is cleared
    // without touching its target separately.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Screenshot");
    std::filesystem::create_directories(outside);
    if (c.targetExists) std::ofstream(outside / "target") << "keep me";
    // Creating a link doesn't need its target to exist, which is how the dangling cases are made.
    std::filesystem::create_symlink(outside / "target", dir / "Screenshot" / c.linkName);
    LogCapture log;
    SetLogToStderr(false);
    {
      PhotoWriter writer(dir / "Screenshot");
      PhotoHandle h = writer.Save("p", Pattern(4, 4), 4, 4);
      writer.Wait();
      EXPECT_FALSE(h.ok());
    }
    SetLogToStderr(true);
    EXPECT_TRUE(log.Contains("Couldn't save photo"));
    // The link must still be a link: neither replaced by the photo nor removed while cleaning up
    // after the failure.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "Screenshot" / c.linkName));
    if (c.targetExists) {
      std::ifstream in(outside / "target");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    } else {
      EXPECT_FALSE(std::filesystem::exists(outside / "target"));
    }
    // Exactly the planted link remains. With "p.png" planted, this also shows that no temporary
    // file was left beside it.
    EXPECT_EQ(FilesIn(dir / "Screenshot"), std::vector<std::string>{c.linkName});
  }
}

TEST_F(PhotoWriterTest, PartsLeftByAnEarlierRunGoWhenTheFirstPhotoIsWritten) {
  std::filesystem::create_directories(dir / "elsewhere");
  std::ofstream(dir / "old.png.part") << "cut short";
  std::ofstream(dir / "young.png.part") << "being written by another copy";
  std::ofstream(dir / "notes.part") << "not a photo's";
  std::ofstream(dir / "elsewhere" / "kept") << "x";
  std::filesystem::create_symlink(dir / "elsewhere" / "kept", dir / "link.png.part");
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // Only these two are made an hour old. "old.png.part" is then removed, "notes.part" stays
  // because it doesn't end in ".png.part", and "young.png.part" stays because its time is recent.
  for (const char* name : {"old.png.part", "notes.part"})
    std::filesystem::last_write_time(dir / name, hourAgo);
  PhotoWriter writer(dir);
  LogCapture log;
  SetLogToStderr(false);
  // The worker may or may not have finished at this point, so pending and saved are both accepted.
  EXPECT_TRUE(writer.Save("new", Pattern(2, 2), 2, 2).status() != PhotoStatus::kFailed);
  writer.Wait();
  SetLogToStderr(true);
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"elsewhere", "link.png.part", "new.png",
                                                    "notes.part", "young.png.part"}));
  EXPECT_TRUE(log.Contains("Removed an unfinished photo"));
  EXPECT_TRUE(std::filesystem::exists(dir / "elsewhere" / "kept"));
}

TEST(EnginePhotos, GoToTheDataFolderAndOutliveTheEngine) {
  auto dir = FreshDir("engine");
  // Declared outside the block so that it can be asked after the engine has gone.
  PhotoHandle h;
  {
    Engine eng(Headless(dir));
    ASSERT_TRUE(eng.ok());
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(eng.RenderToRgb(75, 133, 0xFFFFFFFFu, {0, 1, 0, 1}, rgb));
    h = eng.photos().Save("pose", std::move(rgb), 75, 133);
    EXPECT_EQ(h.path(), dir / "Screenshot" / "pose.png");
  }  // the engine ends with the write perhaps still pending
  // No Wait is needed: by the time the engine is destroyed, its photo writer has finished.
  EXPECT_TRUE(h.ok());
  int w = 0, ht = 0;
  auto back = ReadPng(dir / "Screenshot" / "pose.png", &w, &ht);
  ASSERT_TRUE(back);
  EXPECT_EQ(w, 75);
  EXPECT_EQ(ht, 133);
  // Index 1 is the green channel. The picture was cleared to full green, so it must come back
  // close to 255.
  EXPECT_GE(RgbAt(*back, w, 10, 10)[1], 250);
  std::filesystem::remove_all(dir);
}

namespace {

// The process may write files of at most `bytes` while it lives, as on a nearly full disk;
// writes beyond fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The signal is ignored before the limit is lowered, since SIGXFSZ would otherwise end the
    // process at the first write beyond it.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the limit is lifted first, so no write can meet it once the signal
    // has its old handling back.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace

TEST(ScreenshotFile, AFullDiskOrAFolderInTheWayLeavesNoFileAndSaysSo) {
  const std::filesystem::path dir = FreshDir("shots");
  const std::vector<uint8_t> rgb = Pattern(64, 64);
  SetLogToStderr(false);
  {
    LogCapture log;
    bool ok;
    {
      // The limit ends with this inner block, so the checks and everything after them run with the
      // normal one.
      FileSizeLimit full(100);
      ok = WritePng(dir / "full.png", rgb.data(), 64, 64, 3);
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("Couldn't write"));
    EXPECT_FALSE(std::filesystem::exists(dir / "full.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "full.png.part"));
  }
  {
    // A plain file stands where the next call needs a folder. Opening it needs dir to exist, which
    // FreshDir doesn't see to, so the block above has to run first.
    std::ofstream(dir / "file") << "x";
    LogCapture log;
    EXPECT_FALSE(WritePng(dir / "file" / "shot.png", rgb.data(), 64, 64, 3));
    EXPECT_TRUE(log.Contains("Couldn't write"));
  }
  SetLogToStderr(true);
  // The same pixels succeed once nothing is in the way. The size above 100 bytes confirms that the
  // earlier limit really cut the file short.
  EXPECT_TRUE(WritePng(dir / "ok.png", rgb.data(), 64, 64, 3));
  EXPECT_GT(std::filesystem::file_size(dir / "ok.png"), 100u);
  std::filesystem::remove_all(dir);
}

TEST_F(PhotoWriterTest, AFullDiskFailsThatOnePhotoAndSaysWhy) {
  // Noise: a picture that doesn't compress below the limit.
  std::vector<uint8_t> noise(64 * 64 * 3);
  // The multiplication comes before the shift, and the cast keeps the low 8 bits of the result, so
  // neighbouring bytes look unrelated. The 12288 bytes then stay well above the limit of 1000 when
  // compressed.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  LogCapture log;
  SetLogToStderr(false);
  PhotoWriter writer(dir);
  PhotoHandle full;
  {
    // The limit applies to the whole process, so it reaches the worker thread too. Wait has to be
    // inside the block, or the write could happen after the limit is lifted.
    FileSizeLimit limit(1000);
    full = writer.Save("full", noise, 64, 64);
    writer.Wait();
  }
  PhotoHandle next = writer.Save("next", noise, 64, 64);
  writer.Wait();
  SetLogToStderr(true);
  EXPECT_FALSE(full.ok());
  // The message names the temporary file, which is the one being written when the limit is met,
  // and gives the system's reason.
  EXPECT_TRUE(log.Contains(std::string("full.png.part: ") + std::strerror(EFBIG)));
  EXPECT_TRUE(next.ok());  // the game goes on, and the next photo is written
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"next.png"});
}

TEST(ScreenshotFile, APartLeftBehindOrALinkInItsPlaceNeitherBlocksNorRedirectsIt) {
  const std::filesystem::path dir = FreshDir("shots-left");
  std::filesystem::create_directories(dir / "elsewhere");
  std::ofstream(dir / "a.png.part") << "cut short";
  // The link's target doesn't exist, so a write that followed the link would create it, and the
  // check after the loop would find it.
  std::filesystem::create_symlink(dir / "elsewhere" / "target", dir / "b.png.part");
  const std::vector<uint8_t> rgb = Pattern(8, 8);
  for (const char* name : {"a.png", "b.png"}) {
    SCOPED_TRACE(name);
    // Unlike PhotoWriter, which fails when a link has the temporary name, WritePng gets past both
    // the old part and the link and writes the picture.
    EXPECT_TRUE(WritePng(dir / name, rgb.data(), 8, 8, 3));
    int w = 0, h = 0;
    EXPECT_TRUE(ReadPng(dir / name, &w, &h));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "target"));
  // Both temporary names are gone, including the planted link.
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"a.png", "b.png", "elsewhere"}));
  std::filesystem::remove_all(dir);
}

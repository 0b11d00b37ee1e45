/*
 * Gives the game tests a running engine on generated files and a host that writes down what it is
 * asked. SetUp makes an empty folder named after the test, writes the skeletons and sounds, then
 * calls StartEngine, which also connects the host. A test may reset eng and call StartEngine again
 * to act out a restart: the folder and the recorded calls both survive that. TearDown removes the
 * engine and then the folder.
 */
#pragma once
// A headless engine over a small asset root of the test's own (a door and a loading
// animation, two sounds), a fresh data folder, and a native host that records its calls.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "host/native_host.hpp"
#include "tests/support/headless_engine.hpp"

namespace gametest {

class RecordingHost : public host::NativeHost {
 public:
  std::vector<std::string> calls;
  // Replies by method name; a test may change one between calls. A method not listed gets an empty
  // Value.
  std::map<std::string, bool> answers{{"isAdOpen", true}, {"isVideoReady", true}};
  // Joins the method and its arguments with spaces, so a call with 1 and Crown becomes "gamePause
  // 1 Crown". Booleans are written as true or false, and an argument of another type leaves only
  // its space.
  host::Value Call(std::string_view method, const std::vector<host::Value>& args) override {
    std::string line(method);
    for (const auto& a : args) {
      line += " ";
      if (auto* s = std::get_if<std::string>(&a))
        line += *s;
      else if (auto* i = std::get_if<int>(&a))
        line += std::to_string(*i);
      else if (auto* b = std::get_if<bool>(&a))
        line += *b ? "true" : "false";
    }
    calls.push_back(line);
    if (auto it = answers.find(std::string(method)); it != answers.end()) return it->second;
    return {};
  }
  // Matches whole lines: "setBannerBottom" alone does not count "setBannerBottom true".
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
  }
};

// A skeleton with one animation `anim` of `seconds`, on a 4 x 4 white page.
inline void WriteSkeleton(const std::filesystem::path& root, const std::string& path,
                          const std::string& anim, float seconds) {
  auto file = root / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The page name is the bare stem, "door" for "Anim/Door/door", while the skeleton names its
  // atlas by the full path under the root.
  std::string name = file.stem().string();
  std::ofstream(root / (path + "_Atlas.json"))
      << R"({"format":"princess-atlas","version":1,"pages":[{"file":")" << name
      << R"(.png","width":4,"height":4}],"regions":[{"name":"sq","x":0,"y":0,"width":4,"height":4}]})";
  std::ofstream(file)
      << R"({"format":"princess-skeleton","version":1,"atlas":")" << path
      << R"(_Atlas","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"sq"}],)"
      << R"("skins":[{"name":"default","slots":[{"slot":"s","attachments":[{"name":"sq","width":100,"height":100}]}]}],)"
      << R"("animations":[{"name":")" << anim << R"(","duration":)" << seconds
      << R"(,"bones":[{"bone":"root","rotate":[{"time":0,"angle":0},{"time":)" << seconds
      << R"(,"angle":10}]}]}]})";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  // With all four bytes at 255 the fill is opaque white whatever the channel order.
  SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
  IMG_SavePNG(s, (file.parent_path() / (name + ".png")).c_str());
  SDL_FreeSurface(s);
}

// A short 16-bit mono sine.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
  std::filesystem::create_directories(file.parent_path());
  const int rate = 22050;
  int n = static_cast<int>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the machine's byte order; WAV needs little-endian.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Bytes after this field: 36 of headers plus two per sample. For 0.1 s that is 2205 samples,
  // 4410 data bytes and a size of 4446.
  u32(36 + static_cast<uint32_t>(n) * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(static_cast<uint32_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    // A peak of 8000 stays well inside the 16-bit range.
    auto v = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    out.write(reinterpret_cast<const char*>(&v), 2);
  }
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("game-" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run left behind, so a test starts with no saved preferences.
    std::filesystem::remove_all(dir);
    WriteSkeleton(dir / "assets", "Anim/Door/door", "close", 0.5f);
    WriteSkeleton(dir / "assets", "Anim/Loading/loading", "loading", 1.0f);
    WriteWav(dir / "assets/AudioClip/bgm.wav", 2.0f);
    WriteWav(dir / "assets/AudioClip/click.wav", 0.1f);
    WriteWav(dir / "assets/AudioClip/chime.wav", 1.5f);
    WriteWav(dir / "assets/AudioClip/sparkle.wav", 1.5f);
    WriteWav(dir / "assets/AudioClip/whoosh.wav", 1.5f);
    StartEngine();
  }
  void StartEngine() {
    eng = test::StartHeadless(
        {.dataDir = dir / "data", .assetRoot = dir / "assets", .prefs = true, .audio = true});
    // A failure here returns from StartEngine only; a test body that called it carries on.
    ASSERT_TRUE(eng->ok());
    eng->world().services().host = &hostCalls;
  }
  void TearDown() override {
    // The engine must go first: its world points at hostCalls, which is declared after eng and
    // would otherwise be destroyed before it.
    eng.reset();
    std::filesystem::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  engine::World& world() { return eng->world(); }
  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> eng;
  RecordingHost hostCalls;
};

}  // namespace gametest

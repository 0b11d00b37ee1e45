#pragma once
// Tiny WAV files made on the spot, a temporary folder for them, and a wait with a bound.
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace audio_test {

// 16-bit mono PCM sine at 440 Hz.
inline std::vector<std::uint8_t> SineWav(float seconds, int rate = 22050) {
  auto samples = static_cast<std::uint32_t>(std::lround(seconds * static_cast<float>(rate)));
  std::uint32_t dataBytes = samples * 2;
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate) * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    double v = 0.3 * std::sin(2 * 3.14159265358979 * 440.0 * i / rate);
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
  }
  return out;
}

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto p = path_ / name;
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Polls until the condition holds or the bound passes; true if it held.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    SDL_Delay(5);
  }
  return condition();
}

// The tests are about the headless driver; a set SDL_AUDIODRIVER still wins over this.
inline void UseDummyDriver() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

inline void Sleep(double seconds) {
  SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace audio_test

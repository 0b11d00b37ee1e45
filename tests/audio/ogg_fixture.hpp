/*
 * Produces Ogg Vorbis bytes for tests by filling a buffer with a 440 Hz tone, letting the encoder
 * write it into a scratch folder, reading the file back and deleting the folder. If the write
 * fails, the result is an empty vector.
 */
#pragma once
// Tiny Ogg Vorbis files made on the spot: a mono sine, encoded by the art build's own writer.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "sound_synth.hpp"

namespace audio_test {

inline std::vector<std::uint8_t> SineOgg(float seconds) {
  namespace sound = artgen::sound;
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sound::kRate));
  sound::Buffer buffer(1, frames, false);
  for (std::size_t i = 0; i < frames; ++i)
    buffer.samples()[i] = static_cast<float>(
        0.3 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / sound::kRate));
  // The process id keeps test programs running side by side apart, the counter keeps calls within
  // one program apart.
  static int made = 0;
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("ogg_fixture_" + std::to_string(static_cast<long>(getpid())) + "_" + std::to_string(made++));
  std::vector<std::uint8_t> out;
  if (sound::WriteOgg(folder, "sine", buffer, 0.1)) {
    std::ifstream in(folder / "sine.ogg", std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::error_code ec;
  // The error_code form does not throw, so a failed clean-up cannot fail a test.
  std::filesystem::remove_all(folder, ec);
  return out;
}

}  // namespace audio_test

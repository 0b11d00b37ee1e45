#pragma once
// Small synthesiser kit for the music and the effects: a mono or stereo float buffer that can
// wrap around (for seamless loops), additive bell voices, a plucked string, a soft pad, noise
// through a resonant filter, a 16-bit PCM WAV writer and an Ogg Vorbis one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen::sound {

inline constexpr int kRate = 44100;  // samples per second

// A tiny deterministic generator (xorshift64*), so noise is the same on every run and every
// standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  // Uniform in [-1, 1).
  double Bipolar();

 private:
  std::uint64_t state_;
};

// Interleaved float samples. With `wrap` set, writes past the end fold back to the start, so
// a note that rings over the loop point sounds at the beginning of the next pass.
class Buffer {
 public:
  Buffer(int channels, std::size_t frames, bool wrap);
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  // Adds `v` at frame `i` with the stereo position `pan` (0 left, 0.5 centre, 1 right).
  void Add(std::size_t i, double v, double pan = 0.5);
  std::vector<float>& samples() { return data_; }
  const std::vector<float>& samples() const { return data_; }
  // Largest absolute sample.
  double Peak() const;
  // Scales so the peak is `peak` (linear, e.g. 0.84 for -1.5 dBFS).
  void Normalize(double peak);

 private:
  int channels_;
  std::size_t frames_;
  bool wrap_;
  std::vector<float> data_;
  double lastPan_ = -1, gainL_ = 0, gainR_ = 0;  // stereo gains of the last position used
};

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// One partial of an additive voice: frequency ratio, level, exponential decay per second.
struct Partial {
  double ratio, level, decay;
};
// Renders an additive voice at `hz` starting at `startSec` for `lengthSec` (a short fade at
// the end keeps it click-free), attack `attackSec`, overall level `gain`, position `pan`.
void AddVoice(Buffer& out, double startSec, double hz, double lengthSec, double attackSec,
              double gain, double pan, const std::vector<Partial>& partials);
// A plucked string (Karplus-Strong): bright start, warm decay. `seed` shapes the pluck.
void AddPluck(Buffer& out, double startSec, double hz, double lengthSec, double gain, double pan,
              double damping, std::uint64_t seed);
// A soft pad note: four detuned harmonics (no bright top), slow attack and release.
void AddPad(Buffer& out, double startSec, double hz, double lengthSec, double gain, double pan);

// Noise through a resonant band-pass whose centre moves from `hz0` to `hz1` (log sweep) and
// whose level follows the envelope `env(t)` (t in seconds from the start).
template <class Env>
void AddFilteredNoise(Buffer& out, double startSec, double lengthSec, double hz0, double hz1,
                      double q, double gain, double pan, std::uint64_t seed, Env env);

// A feedback echo over the whole buffer; with a wrapping buffer it runs as a loop, so the
// echoes of the end land at the start.
void Echo(Buffer& b, double delaySec, double feedback, double mix, bool pingPong);

// Writes 16-bit PCM to <root>/<resource>.wav (rounded, clamped). Returns false on failure.
bool WriteWav(const std::filesystem::path& root, const std::string& resource, const Buffer& b);
// Writes Ogg Vorbis (variable bit rate at `quality`, -0.1..1) to <root>/<resource>.ogg, with a
// fixed stream serial so two runs give the same bytes. Returns false on failure.
bool WriteOgg(const std::filesystem::path& root, const std::string& resource, const Buffer& b,
              double quality);
// A gentle one-pole low-pass at `hz` over a looping buffer: run twice round the loop so the
// start continues the end without a step.
void LowPassLoop(Buffer& b, double hz);

}  // namespace artgen::sound

#include "sound_synth_inl.hpp"

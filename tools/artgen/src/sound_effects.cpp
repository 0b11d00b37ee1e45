// Short effects under "AudioClip": click, sparkle, shutter, unlock chime and the door whoosh.
// Mono, short, peaking near -2 dBFS so they stand a few dB above the music, each with its own
// noise seed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "job.hpp"
#include "sound_synth.hpp"

namespace artgen {
namespace {

using namespace sound;
constexpr double kPi = std::numbers::pi;

Buffer Mono(double seconds) {
  return Buffer(1, static_cast<std::size_t>(seconds * kRate), false);
}

// A bubble pop: a sine that falls in pitch, gone in under 0.1 s.
void Click(Buffer& b) {
  double phase = 0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 650 + 700 * std::exp(-t / 0.012);
    phase += 2 * kPi * hz / kRate;
    const double env = std::min(1.0, t / 0.0015) * std::exp(-t / 0.02);
    b.Add(i, env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
  }
}

const std::vector<Partial> kBell = {
    {1.0, 1.0, 5.0}, {2.0, 0.3, 8.0}, {3.0, 0.12, 14.0}, {5.1, 0.05, 30.0}};
const std::vector<Partial> kChime = {
    {1.0, 1.0, 2.0}, {2.0, 0.35, 3.5}, {3.0, 0.15, 6.0}, {4.2, 0.08, 10.0}, {5.4, 0.04, 16.0}};

// A quick rising run of bells (C major pentatonic) with a last shimmer, kept below the
// piercing top octave so it stays sweet when pressed many times in a row.
void Sparkle(Buffer& b) {
  const int notes[] = {79, 84, 88, 91, 93, 96, 100};
  for (int i = 0; i < 7; ++i) {
    AddVoice(b, 0.05 * i, NoteHz(notes[i]), 0.6, 0.003, 0.46 - 0.03 * i, 0.5, kBell);
  }
  AddVoice(b, 0.36, NoteHz(103), 0.5, 0.006, 0.14, 0.5, kBell);
}

// Camera: two soft mechanical clicks (noise tick plus a low knock) and a tiny wind-on whirr.
void Shutter(Buffer& b) {
  for (auto [at, pitch, seed] : {std::tuple{0.0, 1.0, 11ull}, {0.085, 0.8, 12ull}}) {
    AddFilteredNoise(b, at, 0.05, 3800 * pitch, 2500 * pitch, 2.5, 0.9, 0.5, seed,
                     [](double t) { return std::min(1.0, t / 0.0008) * std::exp(-t / 0.006); });
    AddVoice(b, at, 170 * pitch, 0.06, 0.001, 0.35, 0.5, {{1.0, 1.0, 60.0}, {2.3, 0.4, 90.0}});
  }
  AddFilteredNoise(b, 0.12, 0.16, 1400, 900, 6.0, 0.12, 0.5, 13ull,
                   [](double t) { return std::sin(kPi * t / 0.16); });
}

// Unlock: a little clack, then a bright rising arpeggio that settles on a ringing chord.
void Unlock(Buffer& b) {
  AddVoice(b, 0.0, 900, 0.05, 0.001, 0.2, 0.5, {{1.0, 1.0, 80.0}, {1.7, 0.6, 100.0}});
  const int arp[] = {67, 72, 76, 79, 84};
  for (int i = 0; i < 5; ++i) {
    AddVoice(b, 0.06 + 0.08 * i, NoteHz(arp[i]), 1.3 - 0.08 * i, 0.003, 0.32, 0.5, kChime);
  }
  for (int n : {72, 76, 79, 88}) AddVoice(b, 0.5, NoteHz(n), 0.95, 0.01, 0.12, 0.5, kChime);
}

// Door whoosh: swelling band-passed air that sweeps up and down, then a soft wooden thud as
// the doors meet (0.78 s, when the closing animation ends).
void Whoosh(Buffer& b) {
  auto swell = [](double t) {
    const double x = t / 0.8;
    return x <= 0 || x >= 1 ? 0.0 : std::pow(std::sin(kPi * std::pow(x, 0.8)), 2.0);
  };
  AddFilteredNoise(b, 0.0, 0.8, 280, 1500, 1.6, 0.7, 0.5, 21ull, swell);
  AddFilteredNoise(b, 0.0, 0.8, 700, 2600, 3.0, 0.25, 0.5, 22ull, swell);
  Buffer thud = Mono(0.3);
  double phase = 0;
  for (std::size_t i = 0; i < thud.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * (70 + 60 * std::exp(-t / 0.03)) / kRate;
    thud.Add(i, 0.9 * std::min(1.0, t / 0.002) * std::exp(-t / 0.07) * std::sin(phase));
  }
  const auto at = static_cast<std::size_t>(0.78 * kRate);
  for (std::size_t i = 0; i < thud.frames(); ++i) b.Add(at + i, thud.samples()[i]);
}

struct Effect {
  const char* name;
  double seconds;
  double peak;  // linear
  void (*render)(Buffer&);
};

std::vector<Job> EffectJobs() {
  static const Effect kEffects[] = {
      {"click", 0.12, 0.8, Click},     {"sparkle", 1.0, 0.75, Sparkle},
      {"shutter", 0.32, 0.8, Shutter}, {"unlock", 1.5, 0.8, Unlock},
      {"whoosh", 1.1, 0.8, Whoosh},
  };
  std::vector<Job> jobs;
  for (const Effect& e : kEffects) {
    Job job;
    job.name = std::string("Sound:AudioClip/") + e.name;
    job.run = [e](const Context& ctx) {
      Buffer b = Mono(e.seconds);
      e.render(b);
      b.Normalize(e.peak);
      const std::string res = std::string("AudioClip/") + e.name;
      if (!WriteWav(ctx.assetRoot, res, b)) {
        std::fprintf(stderr, "artgen: could not write %s.wav\n", res.c_str());
      }
    };
    jobs.push_back(std::move(job));
  }
  return jobs;
}

static const bool registered = RegisterFamily("Sound", &EffectJobs);

}  // namespace
}  // namespace artgen

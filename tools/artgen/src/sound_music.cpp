// The background music "bgm": a 40-bar loop at 96 beats per minute in C major (100 s), made to
// be heard for a long while: a soft celesta tune that comes and goes, warm pads, a round bass
// on the strong beats only, a quiet harp in the middle part, and the highs rolled off.
// Everything is rendered into a wrapping buffer, so notes ringing past the end sound at the
// start and the loop point is seamless. Stored as Ogg Vorbis.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "job.hpp"
#include "sound_synth.hpp"

namespace artgen {
namespace {

using namespace sound;

constexpr double kBeat = 0.625;  // seconds at 96 bpm
constexpr double kBar = 4 * kBeat;
constexpr int kPhrase = 8;  // bars
constexpr int kBars = 5 * kPhrase;
constexpr int kRest = -1;
using Chord = std::array<int, 3>;
using Phrase = std::array<Chord, kPhrase>;
using Line = std::array<std::array<int, 8>, kPhrase>;  // eighth notes

// Chords as MIDI notes (root in octave 3).
constexpr Chord C{48, 52, 55}, Am{45, 48, 52}, F{41, 45, 48}, G{43, 47, 50}, Dm{50, 53, 57},
    Em{40, 43, 47};
constexpr Phrase kVerseChords = {C, Am, F, G, C, Am, Dm, G};
constexpr Phrase kChorusChords = {F, G, Em, Am, F, G, Dm, G};
constexpr Phrase kMiddleChords = {Am, F, C, G, Am, F, Dm, G};

constexpr Line kVerse = {{
    {76, kRest, 79, kRest, 76, kRest, 74, 72},
    {72, kRest, kRest, kRest, 69, kRest, 72, kRest},
    {77, kRest, 76, kRest, 74, kRest, 72, kRest},
    {74, kRest, kRest, kRest, kRest, kRest, kRest, kRest},
    {76, kRest, 79, kRest, 81, kRest, 79, 76},
    {76, kRest, kRest, 72, 69, kRest, kRest, kRest},
    {74, kRest, 77, kRest, 76, kRest, 74, kRest},
    {71, kRest, kRest, kRest, 74, kRest, kRest, kRest},
}};
constexpr Line kChorus = {{
    {81, kRest, kRest, 79, 77, kRest, 76, kRest},
    {79, kRest, kRest, kRest, 74, kRest, kRest, kRest},
    {76, kRest, 79, kRest, 83, kRest, 79, kRest},
    {81, kRest, kRest, kRest, 76, kRest, kRest, kRest},
    {77, kRest, 81, kRest, 84, kRest, 81, kRest},
    {83, kRest, kRest, 81, 79, kRest, kRest, kRest},
    {77, kRest, 76, kRest, 74, kRest, 77, kRest},
    {79, kRest, kRest, kRest, kRest, kRest, kRest, kRest},
}};

// The sections: chords, tune (null: none), harp arpeggio.
struct Section {
  const Phrase* chords;
  const Line* tune;
  bool harp;
};
constexpr std::array<Section, 5> kForm = {{
    {&kVerseChords, &kVerse, false},
    {&kChorusChords, &kChorus, false},
    {&kMiddleChords, nullptr, true},
    {&kVerseChords, &kVerse, true},
    {&kChorusChords, &kChorus, false},
}};

const Chord& ChordAt(int bar) {
  return (*kForm[static_cast<std::size_t>(bar / kPhrase)]
               .chords)[static_cast<std::size_t>(bar % kPhrase)];
}

// Celesta, softened: a clear fundamental, a quiet octave and only a breath of shine.
const std::vector<Partial> kCelesta = {{1.0, 1.0, 2.2}, {2.0, 0.22, 3.8}, {3.0, 0.05, 7.0}};
// A round bass: nearly a sine with a little warmth.
const std::vector<Partial> kBass = {{1.0, 1.0, 1.6}, {2.0, 0.18, 3.0}, {3.0, 0.05, 5.0}};

// Evens out the loudness over the loop with a slow gain that wraps around like the buffer:
// the quiet last bar and the full first bar then meet at the same level, and the gain itself
// has no step at the loop point.
void RideLevel(Buffer& mix) {
  const int ch = mix.channels();
  const std::size_t n = mix.frames();
  const std::size_t hop = kRate / 20, win = kRate * 2 / 5;
  const std::size_t points = n / hop;
  auto& out = mix.samples();
  // Windowed energy by running sums over a doubled copy (the window wraps at the end).
  std::vector<double> energy(n + win, 0);
  double run = 0;
  for (std::size_t i = 0; i < n + win; ++i) {
    const std::size_t f = i % n;
    double e = 0;
    for (int c = 0; c < ch; ++c) e += static_cast<double>(out[f * ch + c]) * out[f * ch + c];
    run += e;
    energy[i] = run;
  }
  std::vector<double> rms(points);
  for (std::size_t p = 0; p < points; ++p) {
    const std::size_t mid = p * hop + n;  // centre of the window, shifted into the sums
    const std::size_t a = (mid - win / 2) % n, b = a + win;
    rms[p] = std::sqrt((energy[b] - energy[a]) / static_cast<double>(win * ch)) + 1e-9;
  }
  std::vector<double> sorted = rms;
  std::nth_element(sorted.begin(), sorted.begin() + points / 2, sorted.end());
  const double ref = sorted[points / 2];
  std::vector<double> gain(points);
  for (std::size_t p = 0; p < points; ++p)
    gain[p] = std::clamp(std::pow(ref / rms[p], 0.7), 0.5, 2.5);
  // Smooth the gain over about half a second, around the circle.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<double> g(points);
    for (std::size_t p = 0; p < points; ++p) {
      double sum = 0;
      for (int k = -3; k <= 3; ++k) sum += gain[(p + points + k) % points];
      g[p] = sum / 7;
    }
    gain.swap(g);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double at = static_cast<double>(i) / hop;
    const std::size_t p0 = static_cast<std::size_t>(at) % points, p1 = (p0 + 1) % points;
    const double t = at - std::floor(at);
    const double g = gain[p0] * (1 - t) + gain[p1] * t;
    for (int c = 0; c < ch; ++c) out[i * ch + c] = static_cast<float>(out[i * ch + c] * g);
  }
}

void RenderBgm(Buffer& mix) {
  Buffer tune(2, mix.frames(), true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Line* line = kForm[static_cast<std::size_t>(bar / kPhrase)].tune;
    if (line == nullptr) continue;
    const auto& steps = (*line)[static_cast<std::size_t>(bar % kPhrase)];
    for (int step = 0; step < 8; ++step) {
      const int note = steps[static_cast<std::size_t>(step)];
      if (note == kRest) continue;
      int len = 1;
      while (step + len < 8 && steps[static_cast<std::size_t>(step + len)] == kRest) ++len;
      const double start = bar * kBar + step * kBeat / 2;
      const double ring = std::min(2.0, len * kBeat / 2 + 0.8);
      AddVoice(tune, start, NoteHz(note), ring, 0.012, 0.24, 0.45, kCelesta);
    }
  }
  // A pick-up in the last bar that walks up into the first note, so the end leads into the
  // start instead of dying away before it.
  const double last = (kBars - 1) * kBar;
  const std::array<int, 4> pickup = {72, 74, 72, 74};
  for (int k = 0; k < 4; ++k) {
    AddVoice(tune, last + (4 + k) * kBeat / 2, NoteHz(pickup[static_cast<std::size_t>(k)]), 0.9,
             0.012, 0.2, 0.45, kCelesta);
  }
  Echo(tune, 0.47, 0.3, 0.26, true);

  // Harp in the middle and the second verse: chord tones rising in quarter notes.
  Buffer harp(2, mix.frames(), true);
  std::uint64_t seed = 1;
  for (int bar = 0; bar < kBars; ++bar) {
    if (!kForm[static_cast<std::size_t>(bar / kPhrase)].harp && bar != kBars - 1) continue;
    const Chord& c = ChordAt(bar);
    const std::array<int, 4> arp = {c[0] + 12, c[1] + 12, c[2] + 12, c[0] + 24};
    for (int beat = 0; beat < 4; ++beat) {
      AddPluck(harp, bar * kBar + beat * kBeat, NoteHz(arp[static_cast<std::size_t>(beat)]), 1.4,
               0.16, 0.3 + 0.12 * beat, 0.9975, seed++);
    }
  }
  Echo(harp, 0.47, 0.25, 0.2, true);

  // Bass on beats one and three: root, then the fifth.
  Buffer bass(2, mix.frames(), true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = ChordAt(bar);
    const int root = c[0] >= 48 ? c[0] - 12 : c[0];
    AddVoice(bass, bar * kBar, NoteHz(root), 2 * kBeat, 0.02, 0.34, 0.5, kBass);
    AddVoice(bass, bar * kBar + 2 * kBeat, NoteHz(root + 7), 2 * kBeat, 0.02, 0.26, 0.5, kBass);
  }

  // Pads: the chord, held through the bar, an octave above the bass.
  Buffer pads(2, mix.frames(), true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = ChordAt(bar);
    for (int i = 0; i < 3; ++i) {
      AddPad(pads, bar * kBar, NoteHz(c[static_cast<std::size_t>(i)] + 12), kBar - 0.1, 0.04, 0.5);
    }
  }
  auto& out = mix.samples();
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = tune.samples()[i] + harp.samples()[i] + bass.samples()[i] + pads.samples()[i];
  }
  LowPassLoop(mix, 5200);
  RideLevel(mix);
  // About -8.5 dBFS: the music sits under the effects, which peak a few dB higher.
  mix.Normalize(0.38);
}

std::vector<Job> MusicJobs() {
  Job job;
  job.name = "Music:AudioClip/bgm";
  job.early = true;  // the longest single job of the run
  job.run = [](const Context& ctx) {
    Buffer mix(2, static_cast<std::size_t>(kBars * kBar * kRate + 0.5), true);
    RenderBgm(mix);
    if (!WriteOgg(ctx.assetRoot, "AudioClip/bgm", mix, 0.3)) {
      std::fprintf(stderr, "artgen: could not write AudioClip/bgm.ogg\n");
    }
  };
  return {job};
}

static const bool registered = RegisterFamily("Music", &MusicJobs);

}  // namespace
}  // namespace artgen

// The background music "bgm": a 16-bar loop at 100 beats per minute in C major (38.4 s)
// with a celesta tune, a music-box arpeggio, pizzicato bass and soft pads. Everything is
// rendered into a wrapping buffer, so notes ringing past the end sound at the start and the
// loop point is seamless.
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "job.hpp"
#include "sound_synth.hpp"

namespace artgen {
namespace {

using namespace sound;

constexpr double kBeat = 0.6;  // seconds at 100 bpm
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr int kRest = -1;

// Chord of each bar as MIDI notes (root in octave 3), i.e. C Am F G C Am Dm G F G Em Am F G Dm G.
constexpr std::array<std::array<int, 3>, kBars> kChords = {{{48, 52, 55},
                                                            {45, 48, 52},
                                                            {41, 45, 48},
                                                            {43, 47, 50},
                                                            {48, 52, 55},
                                                            {45, 48, 52},
                                                            {50, 53, 57},
                                                            {43, 47, 50},
                                                            {41, 45, 48},
                                                            {43, 47, 50},
                                                            {40, 43, 47},
                                                            {45, 48, 52},
                                                            {41, 45, 48},
                                                            {43, 47, 50},
                                                            {50, 53, 57},
                                                            {43, 47, 50}}};

// The tune in eighth notes, eight per bar.
constexpr std::array<std::array<int, 8>, kBars> kTune = {{
    {76, 79, 84, 79, 76, kRest, 74, 76},
    {81, kRest, 79, 76, 72, kRest, 76, kRest},
    {77, 81, 84, 81, 79, 77, 76, 77},
    {79, kRest, kRest, 74, 79, kRest, 83, kRest},
    {76, 79, 84, 86, 88, kRest, 86, 84},
    {84, kRest, 81, kRest, 76, kRest, 81, 83},
    {86, kRest, 84, 81, 77, kRest, 81, kRest},
    {79, kRest, 83, 86, 91, kRest, kRest, kRest},
    {81, kRest, 84, kRest, 81, 79, 77, kRest},
    {83, kRest, 86, kRest, 83, 81, 79, kRest},
    {79, 83, 88, 83, 79, kRest, 76, kRest},
    {81, 84, 88, 84, 81, kRest, kRest, kRest},
    {77, 81, 84, 89, 88, kRest, 84, kRest},
    {86, kRest, 83, kRest, 79, 81, 83, kRest},
    {81, kRest, 77, 81, 86, kRest, 84, kRest},
    {83, kRest, 79, kRest, 74, kRest, kRest, kRest},
}};

// Celesta: a clear fundamental, an octave, a little inharmonic shine that fades fast.
const std::vector<Partial> kCelesta = {
    {1.0, 1.0, 2.4}, {2.0, 0.38, 3.6}, {3.0, 0.12, 6.0}, {4.2, 0.08, 11.0}, {6.8, 0.03, 24.0}};
// Music box: a thin tine with its high partials.
const std::vector<Partial> kMusicBox = {
    {1.0, 1.0, 3.2}, {3.01, 0.22, 7.0}, {5.4, 0.08, 14.0}, {8.9, 0.03, 30.0}};

void RenderBgm(Buffer& mix) {
  // Tune: each note rings until a little after the next one starts.
  Buffer tune(2, mix.frames(), true);
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const int note = kTune[bar][step];
      if (note == kRest) continue;
      int len = 1;
      while (step + len < 8 && kTune[bar][step + len] == kRest) ++len;
      const double start = bar * kBar + step * kBeat / 2;
      const double ring = std::min(1.6, len * kBeat / 2 + 0.7);
      AddVoice(tune, start, NoteHz(note), ring, 0.004, 0.30, 0.42, kCelesta);
    }
  }
  Echo(tune, 0.45, 0.32, 0.28, true);
  // Music-box arpeggio over the second half: chord tones two octaves up, on the off-beats.
  Buffer box(2, mix.frames(), true);
  for (int bar = 8; bar < kBars; ++bar) {
    const auto& c = kChords[bar];
    const std::array<int, 4> arp = {c[0] + 24, c[1] + 24, c[2] + 24, c[1] + 24};
    for (int step = 0; step < 4; ++step) {
      const double start = bar * kBar + (2 * step + 1) * kBeat / 2;
      AddVoice(box, start, NoteHz(arp[step] + 12), 0.9, 0.003, 0.085, 0.68, kMusicBox);
    }
  }
  Echo(box, 0.3, 0.25, 0.3, true);
  // Pizzicato bass (root, fifth, octave, fifth) and soft off-beat chord plucks.
  Buffer pizz(2, mix.frames(), true);
  std::uint64_t seed = 1;
  for (int bar = 0; bar < kBars; ++bar) {
    const auto& c = kChords[bar];
    const int root = c[0] - 12 < 36 ? c[0] : c[0] - 12;
    const std::array<int, 4> line = {root, root + 7, root + 12, root + 7};
    for (int beat = 0; beat < 4; ++beat) {
      AddPluck(pizz, bar * kBar + beat * kBeat, NoteHz(line[beat]), 0.55, 0.42, 0.5, 0.994, seed++);
    }
    for (int beat : {1, 3}) {
      for (int i = 0; i < 3; ++i) {
        AddPluck(pizz, bar * kBar + beat * kBeat + kBeat / 2 + i * 0.012, NoteHz(c[i] + 12), 0.35,
                 0.1, 0.3 + 0.2 * i, 0.985, seed++);
      }
    }
  }
  // Pads: the chord, held through the bar, an octave above the bass.
  Buffer pads(2, mix.frames(), true);
  for (int bar = 0; bar < kBars; ++bar) {
    for (int i = 0; i < 3; ++i) {
      AddPad(pads, bar * kBar, NoteHz(kChords[bar][i] + 12), kBar - 0.2, 0.035, 0.5);
    }
  }
  auto& out = mix.samples();
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = tune.samples()[i] + box.samples()[i] + pizz.samples()[i] + pads.samples()[i];
  }
  mix.Normalize(0.84);  // -1.5 dBFS
}

std::vector<Job> MusicJobs() {
  Job job;
  job.name = "Music:AudioClip/bgm";
  job.run = [](const Context& ctx) {
    Buffer mix(2, static_cast<std::size_t>(kBars * kBar * kRate + 0.5), true);
    RenderBgm(mix);
    if (!WriteWav(ctx.assetRoot, "AudioClip/bgm", mix)) {
      std::fprintf(stderr, "artgen: could not write AudioClip/bgm.wav\n");
    }
  };
  return {job};
}

static const bool registered = RegisterFamily("Music", &MusicJobs);

}  // namespace
}  // namespace artgen

// The clips under AudioClip: valid 16-bit PCM effects and an Ogg Vorbis music loop, of sensible
// length, soft enough, and a music loop without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "artgen_ui_run.hpp"

namespace artgen_ui_test {
namespace {

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

// Parses a canonical PCM WAV; fails the test on anything malformed.
::testing::AssertionResult ParseWav(const std::string& s, Wav& w) {
  if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 8, "WAVEfmt ") != 0) {
    return ::testing::AssertionFailure() << "not a RIFF/WAVE file";
  }
  if (Le(s, 4, 4) + 8 != s.size()) return ::testing::AssertionFailure() << "RIFF size wrong";
  if (Le(s, 16, 4) != 16 || Le(s, 20, 2) != 1) return ::testing::AssertionFailure() << "not PCM";
  w.channels = static_cast<int>(Le(s, 22, 2));
  w.rate = static_cast<int>(Le(s, 24, 4));
  w.bits = static_cast<int>(Le(s, 34, 2));
  if (w.bits != 16) return ::testing::AssertionFailure() << "bits " << w.bits;
  if (Le(s, 28, 4) != static_cast<std::uint32_t>(w.rate * w.channels * 2) ||
      Le(s, 32, 2) != static_cast<std::uint32_t>(w.channels * 2)) {
    return ::testing::AssertionFailure() << "byte rate or block align wrong";
  }
  if (s.compare(36, 4, "data") != 0) return ::testing::AssertionFailure() << "no data chunk";
  const std::uint32_t n = Le(s, 40, 4);
  if (44 + n != s.size() || n % (2 * w.channels) != 0) {
    return ::testing::AssertionFailure() << "data size " << n << " for file of " << s.size();
  }
  w.samples.resize(n / 2);
  std::memcpy(w.samples.data(), s.data() + 44, n);
  return ::testing::AssertionSuccess();
}

// Decodes an Ogg Vorbis file to 16-bit samples; fails the test on anything it cannot read.
::testing::AssertionResult DecodeOgg(const std::filesystem::path& file, Wav& w) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return ::testing::AssertionFailure() << "not Ogg Vorbis";
  const vorbis_info* info = ov_info(&vf, -1);
  w.channels = info->channels;
  w.rate = static_cast<int>(info->rate);
  w.bits = 16;
  w.samples.clear();
  char buf[16384];
  int section = 0;
  long got = 0;
  while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) {
    const std::size_t at = w.samples.size();
    w.samples.resize(at + static_cast<std::size_t>(got) / 2);
    std::memcpy(w.samples.data() + at, buf, static_cast<std::size_t>(got));
  }
  ov_clear(&vf);
  if (got < 0) return ::testing::AssertionFailure() << "decode error " << got;
  if (w.samples.empty()) return ::testing::AssertionFailure() << "no samples";
  return ::testing::AssertionSuccess();
}

// The music is Ogg Vorbis, the effects are WAV.
::testing::AssertionResult ReadClip(const std::string& name, Wav& w) {
  if (name == "bgm") return DecodeOgg(First() / "AudioClip/bgm.ogg", w);
  return ParseWav(ReadFile(First() / ("AudioClip/" + name + ".wav")), w);
}

struct Clip {
  const char* name;
  double minSec, maxSec;
};

void PrintTo(const Clip& c, std::ostream* os) {
  *os << c.name;
}

class ArtgenUiClip : public ::testing::TestWithParam<Clip> {};

TEST_P(ArtgenUiClip, IsSoftValidPcm) {
  const Clip c = GetParam();
  Wav w;
  ASSERT_TRUE(ReadClip(c.name, w));
  EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
  EXPECT_TRUE(w.channels == 1 || w.channels == 2) << w.channels;
  const double sec = static_cast<double>(w.frames()) / w.rate;
  EXPECT_GE(sec, c.minSec);
  EXPECT_LE(sec, c.maxSec);
  int peak = 0;
  for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  const double dbfs = 20 * std::log10(peak / 32768.0);
  EXPECT_LT(dbfs, -1.0) << "peak " << dbfs << " dBFS";
  EXPECT_GT(dbfs, -20.0) << "almost silent";
  // Effects start and end quietly: no click at either end (the music's ends meet instead).
  if (std::string(c.name) != "bgm") {
    EXPECT_LT(std::abs(w.samples.front()), 300);
    EXPECT_LT(std::abs(w.samples.back()), 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, ArtgenUiClip,
                         ::testing::Values(Clip{"bgm", 90, 150}, Clip{"click", 0.03, 0.4},
                                           Clip{"sparkle", 0.2, 2.0}, Clip{"shutter", 0.1, 1.0},
                                           Clip{"unlock", 0.4, 3.0}, Clip{"whoosh", 0.3, 2.0}),
                         [](const ::testing::TestParamInfo<Clip>& p) {
                           return std::string(p.param.name);
                         });

// Levels of a channel over a window, for the loop test.
double Rms(const Wav& w, int ch, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double v = w.samples[(from + i) * w.channels + ch];
    sum += v * v;
  }
  return std::sqrt(sum / static_cast<double>(count));
}

TEST(ArtgenUiMusic, LoopPointIsSeamless) {
  Wav w;
  ASSERT_TRUE(ReadClip("bgm", w));
  const std::size_t n = w.frames();
  ASSERT_GT(n, 1000u);
  for (int ch = 0; ch < w.channels; ++ch) {
    SCOPED_TRACE("channel " + std::to_string(ch));
    std::vector<int> steps;
    for (std::size_t i = 1; i < n; ++i) {
      steps.push_back(
          std::abs(w.samples[i * w.channels + ch] - w.samples[(i - 1) * w.channels + ch]));
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int median = steps[steps.size() / 2];
    ASSERT_GT(median, 0);
    const int jump = std::abs(w.samples[ch] - w.samples[(n - 1) * w.channels + ch]);
    EXPECT_LE(jump, 3 * median) << "jump " << jump << " vs median step " << median;
    // No gap before the loop point: the music still sounds in its last 50 ms (a loop that
    // fades out and starts again would pass the jump test but drop out at the seam).
    const std::size_t win = static_cast<std::size_t>(0.05 * w.rate);
    const double whole = Rms(w, ch, 0, n);
    EXPECT_GT(Rms(w, ch, n - win, win), 0.15 * whole);
    EXPECT_GT(Rms(w, ch, 0, win), 0.15 * whole);
  }
}

double Db(double rms) {
  return 20 * std::log10(std::max(rms, 1e-9) / 32768.0);
}

// Mean level of all channels over a window.
double Level(const Wav& w, std::size_t from, std::size_t count) {
  double sum = 0;
  for (int ch = 0; ch < w.channels; ++ch) sum += Rms(w, ch, from, count) * Rms(w, ch, from, count);
  return Db(std::sqrt(sum / w.channels));
}

// The end leads into the start at the same loudness: a loop whose last half second is much
// quieter than its first is heard restarting even without a click.
TEST(ArtgenUiMusic, EndAndStartMeetAtOneLevel) {
  Wav w;
  ASSERT_TRUE(ReadClip("bgm", w));
  const std::size_t half = static_cast<std::size_t>(0.5 * w.rate), n = w.frames();
  ASSERT_GT(n, 4 * half);
  const double end = Level(w, n - half, half), start = Level(w, 0, half);
  EXPECT_LT(std::abs(end - start), 3.0) << "last half second " << end << " dB, first " << start;
}

// Effects stand out: the loudest tenth of a second of each is a few dB above the music's
// overall level.
TEST(ArtgenUiMusic, EffectsSitAboveTheMusic) {
  Wav music;
  ASSERT_TRUE(ReadClip("bgm", music));
  const double bed = Level(music, 0, music.frames());
  for (const char* name : {"click", "sparkle", "shutter", "unlock", "whoosh"}) {
    SCOPED_TRACE(name);
    Wav fx;
    ASSERT_TRUE(ReadClip(name, fx));
    const std::size_t win = std::min(fx.frames(), static_cast<std::size_t>(0.1 * fx.rate));
    double loudest = -200;
    for (std::size_t at = 0; at + win <= fx.frames(); at += win / 4 + 1) {
      loudest = std::max(loudest, Level(fx, at, win));
    }
    EXPECT_GT(loudest, bed + 4) << "effect " << loudest << " dB, music " << bed << " dB";
  }
}

TEST(ArtgenUiMusic, IsStoredCompressedOnly) {
  namespace fs = std::filesystem;
  EXPECT_FALSE(fs::exists(First() / "AudioClip/bgm.wav"));
  // 100 s of uncompressed stereo would be about 17 MB.
  EXPECT_LT(fs::file_size(First() / "AudioClip/bgm.ogg"), 3u * 1024 * 1024);
}

}  // namespace
}  // namespace artgen_ui_test

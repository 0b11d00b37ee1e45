/*
 * Builds notes sample by sample in float buffers and writes the result out as WAV or Ogg Vorbis.
 * The voice functions hand their samples to Buffer::Add, which pans them and either wraps or drops
 * what runs past the end. Echo and LowPassLoop rework the finished samples in place, so they
 * follow the notes they should affect. Normalising belongs after them, since both can change the
 * peak, and before the writers, which clamp to [-1, 1] without scaling.
 */
#include "sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <system_error>

#include <vorbis/vorbisenc.h>

namespace artgen::sound {

namespace {
constexpr double kPi = std::numbers::pi;

// Smooth 0..1 ramp (raised cosine) over `len` seconds.
double Ramp(double t, double len) {
  // A ramp of no length counts as fully open, and testing that first keeps zero out of the
  // division below. Passing the time left instead of the time gone turns the ramp into a fade-out.
  if (len <= 0 || t >= len) return 1.0;
  if (t <= 0) return 0.0;
  return 0.5 - 0.5 * std::cos(kPi * t / len);
}

// Low byte first whatever the host's byte order: 44100 (0xAC44) in four bytes goes out as 44 AC 00
// 00.
void PutLe(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

double Rng::Bipolar() {
  // These steps turn a non-zero state into another non-zero one, while zero would stay zero for
  // good; hence the constructor replaces a zero seed.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits fit a double exactly: dividing by 2^52 gives [0, 2), then the shift gives [-1,
  // 1).
  return static_cast<double>(r >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

Buffer::Buffer(int channels, std::size_t frames, bool wrap)
    : channels_(channels), frames_(frames), wrap_(wrap), data_(frames * channels, 0.0f) {}

void Buffer::Add(std::size_t i, double v, double pan) {
  // Without wrapping, the tail of a long note is dropped silently; with it, frame 1005 of a
  // 1000-frame buffer lands on frame 5. The zero check guards the modulo.
  if (i >= frames_) {
    if (!wrap_ || frames_ == 0) return;
    i %= frames_;
  }
  if (channels_ == 1) {
    data_[i] += static_cast<float>(v);
    return;
  }
  // Voices add sample by sample at one position: the gains are worked out once per position.
  if (pan != lastPan_) {
    // Equal-power panning, scaled so the centre has gain 1 on both sides; hard left gives about
    // 1.41 and 0. lastPan_ starts at -1, outside the pan range, so the first stereo call fills the
    // gains.
    lastPan_ = pan;
    gainL_ = std::cos(pan * kPi / 2) * std::numbers::sqrt2;
    gainR_ = std::sin(pan * kPi / 2) * std::numbers::sqrt2;
  }
  data_[2 * i] += static_cast<float>(v * gainL_);
  data_[2 * i + 1] += static_cast<float>(v * gainR_);
}

double Buffer::Peak() const {
  double p = 0;
  for (float s : data_) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

void Buffer::Normalize(double peak) {
  const double p = Peak();
  // A silent buffer has no peak to scale from and stays as it is.
  if (p <= 0) return;
  const auto k = static_cast<float>(peak / p);
  for (float& s : data_) s *= k;
}

double NoteHz(double midi) {
  // Twelve semitones double the frequency: 81 gives 880 Hz.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void AddVoice(Buffer& out, double startSec, double hz, double lengthSec, double attackSec,
              double gain, double pan, const std::vector<Partial>& partials) {
  // One partial's state: the point (re, im) turns by the angle held in (cw, sw) each sample, while
  // amp shrinks by the factor decay.
  struct Osc {
    double re, im, cw, sw, amp, decay;
  };
  std::vector<Osc> osc;
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    // The limit is 19845 Hz, a little under half the sample rate, beyond which a partial would
    // fold back as a false lower tone.
    if (f >= 0.45 * kRate) continue;  // above what the file can hold
    const double w = 2 * kPi * f / kRate;
    // The wave starts at its crest (im = 1), so the attack ramp is what brings the first sample to
    // zero. With no attack the caller needs its own envelope, as AddPad has.
    osc.push_back({0.0, 1.0, std::cos(w), std::sin(w), p.level, std::exp(-p.decay / kRate)});
  }
  const auto start = static_cast<std::size_t>(std::llround(startSec * kRate));
  const auto n = static_cast<std::size_t>(lengthSec * kRate);
  // Short notes get a shorter fade: 0.06 s fades over 0.015 s.
  const double fade = std::min(0.03, lengthSec / 4);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (Osc& o : osc) {
      // Sine by rotation: one complex multiply per sample per partial.
      v += o.im * o.amp;
      const double re = o.re * o.cw - o.im * o.sw;
      o.im = o.re * o.sw + o.im * o.cw;
      o.re = re;
      o.amp *= o.decay;
    }
    const double env = Ramp(t, attackSec) * Ramp(lengthSec - t, fade);
    out.Add(start + i, v * env * gain, pan);
  }
}

void AddPluck(Buffer& out, double startSec, double hz, double lengthSec, double gain, double pan,
              double damping, std::uint64_t seed) {
  // The line holds one period in whole samples, 100 for 440 Hz. At least two keeps k and k1 apart.
  const auto len = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / hz)));
  std::vector<double> line(len);
  Rng rng(seed);
  for (double& x : line) x = rng.Bipolar();
  // Two smoothing passes soften the pluck, then the mean is taken out (no thump of DC).
  for (int pass = 0; pass < 2; ++pass) {
    // Starting from the last element smooths across the seam too, because the line is played as a
    // loop.
    double prev = line.back();
    for (double& x : line) {
      const double cur = x;
      x = 0.5 * (x + prev);
      prev = cur;
    }
  }
  double mean = 0;
  for (double x : line) mean += x;
  mean /= static_cast<double>(len);
  for (double& x : line) x -= mean;
  const auto start = static_cast<std::size_t>(std::llround(startSec * kRate));
  const auto n = static_cast<std::size_t>(lengthSec * kRate);
  const double fade = std::min(0.04, lengthSec / 4);
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const std::size_t k1 = (k + 1) % len;
    const double y = line[k];
    // Averaging with the next sample dulls the highs a little on each trip round the line. Damping
    // also applies once per trip, so high notes, with their shorter lines, die away sooner.
    line[k] = damping * 0.5 * (line[k] + line[k1]);
    k = k1;
    out.Add(start + i, y * gain * Ramp(t, 0.002) * Ramp(lengthSec - t, fade), pan);
  }
}

void AddPad(Buffer& out, double startSec, double hz, double lengthSec, double gain, double pan) {
  const double release = 0.9;
  const double total = lengthSec + release;
  std::vector<Partial> harmonics;
  for (int h = 1; h <= 4; ++h)
    harmonics.push_back({static_cast<double>(h), 1.0 / std::pow(h, 1.6), 0.0});
  // Two voices a few cents apart, one to each side, for a slow gentle beating.
  for (double side : {-1.0, 1.0}) {
    // Five cents each way: 440 Hz becomes about 438.7 and 441.3 Hz, which beat some 2.5 times a
    // second.
    const double detune = std::pow(2.0, side * 5.0 / 1200.0);
    Buffer voice(1, static_cast<std::size_t>(total * kRate) + 1, false);
    AddVoice(voice, 0, hz * detune, total, 0.0, 1.0, 0.5, harmonics);
    const auto start = static_cast<std::size_t>(std::llround(startSec * kRate));
    const auto& s = voice.samples();
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The release starts after lengthSec, so a pad sounds 0.9 s longer than asked and overlaps
      // what follows. It multiplies the attack ramp, so even a note shorter than 0.5 s has no
      // step.
      const double env = Ramp(t, 0.5) * (t < lengthSec ? 1.0 : 1.0 - Ramp(t - lengthSec, release));
      out.Add(start + i, s[i] * env * gain, std::clamp(pan + side * 0.25, 0.0, 1.0));
    }
  }
}

void Echo(Buffer& b, double delaySec, double feedback, double mix, bool pingPong) {
  const std::size_t frames = b.frames();
  const auto d = static_cast<std::size_t>(delaySec * kRate);
  // A delay under one sample, or as long as the buffer, leaves the sound untouched.
  if (d == 0 || d >= frames) return;
  auto& s = b.samples();
  const int ch = b.channels();
  std::vector<double> el(frames, 0.0), er(frames, 0.0);
  // The samples stay dry until the last loop mixes the echoes in; mixing earlier would feed echoes
  // back as new input.
  auto dry = [&](std::size_t i) { return ch == 1 ? s[i] : 0.5 * (s[2 * i] + s[2 * i + 1]); };
  // Two passes over the loop: the second sees the echoes that wrapped around from the end.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      if (pass == 0 && i < d) continue;
      const std::size_t j = (i + frames - d) % frames;
      if (pingPong) {
        // Repeats alternate sides: with feedback 0.3 the left sounds after one delay at level 1,
        // the right after two at 0.3, the left after three at 0.09.
        el[i] = dry(j) + feedback * er[j];
        er[i] = feedback * el[j];
      } else {
        el[i] = dry(j) + feedback * el[j];
        er[i] = el[i];
      }
    }
  }
  for (std::size_t i = 0; i < frames; ++i) {
    if (ch == 1) {
      s[i] += static_cast<float>(mix * el[i]);
    } else {
      s[2 * i] += static_cast<float>(mix * el[i]);
      s[2 * i + 1] += static_cast<float>(mix * er[i]);
    }
  }
}

bool WriteWav(const std::filesystem::path& root, const std::string& resource, const Buffer& b) {
  const auto file = root / (resource + ".wav");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto& s = b.samples();
  const auto channels = static_cast<std::uint32_t>(b.channels());
  const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  // The 36 bytes are the rest of the header after this field: 4 for WAVE, 24 for the fmt chunk, 8
  // for the data chunk's head.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);  // fmt chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, channels, 2);
  PutLe(out, kRate, 4);
  PutLe(out, kRate * channels * 2, 4);  // bytes per second
  PutLe(out, channels * 2, 2);          // bytes per frame
  PutLe(out, 16, 2);                    // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (float x : s) {
    const long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  return static_cast<bool>(out);
}

void LowPassLoop(Buffer& b, double hz) {
  const int ch = b.channels();
  const std::size_t frames = b.frames();
  if (frames == 0) return;
  // The share of the gap to the input closed per sample: 5200 Hz gives about 0.52.
  const double k = 1.0 - std::exp(-2 * kPi * hz / kRate);
  auto& s = b.samples();
  std::vector<double> state(static_cast<std::size_t>(ch), 0.0);
  // The first lap only settles the filter; the second writes, starting from the end's state.
  for (int lap = 0; lap < 2; ++lap) {
    for (std::size_t i = 0; i < frames; ++i) {
      for (int c = 0; c < ch; ++c) {
        float& x = s[i * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)];
        double& y = state[static_cast<std::size_t>(c)];
        y += k * (x - y);
        if (lap == 1) x = static_cast<float>(y);
      }
    }
  }
}

bool WriteOgg(const std::filesystem::path& root, const std::string& resource, const Buffer& b,
              double quality) {
  const auto file = root / (resource + ".ogg");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, b.channels(), kRate, static_cast<float>(quality)) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x50524E43);  // fixed serial: the same bytes on every run
  ogg_page page;
  ogg_packet packet;
  auto writePage = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  {
    // Flushing forces out even a part-filled page, so the audio packets begin on a fresh one, as
    // Ogg Vorbis requires.
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) writePage();
  }
  const int ch = b.channels();
  const auto& s = b.samples();
  constexpr std::size_t kChunk = 4096;
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    // Once all frames are handed over, n is 0 and the encoder is told to finish; the loop ends
    // only when the page marked as last is written.
    const std::size_t n = std::min(kChunk, b.frames() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < ch; ++c) {
          buffer[c][i] =
              std::clamp(s[(at + i) * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)],
                         -1.0f, 1.0f);
        }
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      at += n;
    }
    // A chunk may complete no block or several, so each stage is drained before more input goes
    // in. Packets gather in the stream until a page is full.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          writePage();
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  // Teardown runs backwards through the setup; info goes last because the encoder state refers to
  // it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return static_cast<bool>(out);
}

}  // namespace artgen::sound

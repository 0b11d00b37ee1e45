// Clip loading with and without an open mixer, and opening the mixer itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "wav_fixture.hpp"

namespace engine {
namespace {

using audio_test::SineWav;
using audio_test::TempDir;

// The sink captures `this`, so a Lines object has to stay where it is and outlive whatever still
// holds a sink made from it.
struct Lines {
  std::vector<std::string> lines;
  AudioLogSink sink() {
    // emplace_back builds an owning string from the view, so a line stays readable after the
    // logger's own buffer is gone.
    return [this](std::string_view l) { lines.emplace_back(l); };
  }
};

// A few broken files, each named after what is wrong with it.
struct BadFile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  // False leaves the file uncreated, so Load meets a path that does not exist; empty.wav does
  // exist, with zero bytes.
  bool write = true;
};

std::vector<BadFile> BadFiles() {
  std::vector<std::uint8_t> truncated = SineWav(0.1f);
  // The format block's 16 bytes start at offset 20, so cutting at 30 keeps only 10 of them.
  truncated.resize(30);  // the header stops inside the format block
  std::vector<std::uint8_t> garbage(200, 0x5a);
  return {
      {"missing.wav", {}, false},
      {"empty.wav", {}},
      {"garbage.wav", garbage},
      {"truncated.wav", truncated},
      {"text.ogg", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}},
  };
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver hint has to be set before Open(), because SDL reads it when audio starts.
    audio_test::UseDummyDriver();
    ASSERT_TRUE(system_.Open()) << "dummy driver should open";
  }
  // Declared before system_ on purpose: members are destroyed in reverse order, so the log
  // outlives the system whose sink points into it.
  Lines log_;
  AudioSystem system_{log_.sink()};
  TempDir dir_;
};

TEST_F(AudioClipTest, LoadsWavWithNameAndDuration) {
  auto path = dir_.Write("tone.wav", SineWav(0.5f));
  auto clip = AudioClip::Load(path, log_.sink());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_NEAR(clip->duration(), 0.5f, 0.01f);  // resampled to the mixer's rate
  EXPECT_TRUE(clip->playable());
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(AudioClipTest, LoadsFromMemoryAndTheBufferMayGo) {
  // The lambda's return destroys `bytes`, so the later Play() proves that the clip does not lean
  // on the caller's buffer.
  auto clip = [&] {
    auto bytes = SineWav(0.25f, 44100);
    return AudioClip::LoadFromMemory("click", bytes.data(), bytes.size(), log_.sink());
  }();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_NEAR(clip->duration(), 0.25f, 0.005f);
  AudioChannel channel(system_);
  channel.SetClip(clip);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(AudioClipTest, BadFilesGiveNoClipAndOneLogLine) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    // Cleared for each file, so the count of one below belongs to this file alone.
    log_.lines.clear();
    auto path = dir_.path() / bad.name;
    if (bad.write) dir_.Write(bad.name, bad.bytes);
    EXPECT_EQ(AudioClip::Load(path, log_.sink()), nullptr);
    // Fatal, because the next check indexes lines[0].
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find(bad.name), std::string::npos) << log_.lines[0];
  }
}

// Zero seconds round to zero samples, so the file is 44 bytes of header with a data size of 0.
TEST_F(AudioClipTest, WavWithoutSamplesIsRefused) {
  // A clip of no length would make a looping play spin; it is refused at load.
  auto path = dir_.Write("silent.wav", SineWav(0.0f));
  EXPECT_EQ(AudioClip::Load(path, log_.sink()), nullptr);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("silent.wav"), std::string::npos);
}

TEST_F(AudioClipTest, NoDataInMemoryIsLogged) {
  EXPECT_EQ(AudioClip::LoadFromMemory("nothing", nullptr, 0, log_.sink()), nullptr);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("nothing"), std::string::npos);
}

TEST_F(AudioClipTest, WavDecoderIsThere) {
  EXPECT_TRUE(AudioSystem::HasDecoder("WAVE"));
}

TEST_F(AudioClipTest, ASecondSystemCannotOpenWhileTheFirstHoldsTheMixer) {
  Lines other;
  AudioSystem second(other.sink());
  EXPECT_FALSE(second.Open());
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(other.lines.size(), 1u);
  EXPECT_TRUE(system_.isOpen());
  // Closing the first system frees the mixer, and the same second object can then open: its failed
  // attempt did not spoil it.
  system_.Close();
  EXPECT_TRUE(second.Open());
}

// Without a mixer: names and WAV durations are still known, nothing sounds.
TEST(AudioClipClosedTest, LoadsNameAndDurationButDoesNotPlay) {
  Lines log;
  TempDir dir;
  auto clip = AudioClip::Load(dir.Write("bgm.wav", SineWav(0.4f)), log.sink());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "bgm");
  // The bound is ten times tighter than in the test with a mixer, as no resampling shifts the
  // length: 8820 samples at 22050 Hz are 0.4 s.
  EXPECT_NEAR(clip->duration(), 0.4f, 0.001f);
  EXPECT_FALSE(clip->playable());

  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    log.lines.clear();
    auto path = dir.path() / bad.name;
    if (bad.write) dir.Write(bad.name, bad.bytes);
    EXPECT_EQ(AudioClip::Load(path, log.sink()), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

// A machine without sound: opening fails with a log line and everything stays quiet.
TEST(AudioSilentTest, FailedOpenLeavesEverythingWorkingSilently) {
  // Override priority beats an SDL_AUDIODRIVER set in the environment, which a plain SDL_SetHint
  // would lose to.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  Lines log;
  AudioSystem system(log.sink());
  bool opened = system.Open();
  // Reset before the first assertion, since a failing ASSERT returns early and would leave the
  // bogus driver to later tests.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  ASSERT_FALSE(opened);
  EXPECT_FALSE(system.isOpen());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(system.mixerChannelCount(), 0);

  TempDir dir;
  auto clip = AudioClip::Load(dir.Write("click.wav", SineWav(0.2f)), log.sink());
  ASSERT_NE(clip, nullptr);
  AudioChannel channel(system);
  channel.SetClip(clip);
  channel.SetLoop(true);
  channel.SetVolume(0.5f);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_FALSE(channel.IsPaused());
  // Pause, and Stop and Update further down, have no result to check here; they only have to be
  // harmless on a closed system.
  channel.Pause();
  EXPECT_FALSE(channel.PlayOneShot(clip));
  EXPECT_EQ(channel.oneShotCount(), 0);
  channel.Stop();
  system.Update();
  // Settings are kept for when sound comes back.
  EXPECT_EQ(channel.clip(), clip);
  EXPECT_TRUE(channel.loop());
  EXPECT_FLOAT_EQ(channel.volume(), 0.5f);
}

}  // namespace
}  // namespace engine

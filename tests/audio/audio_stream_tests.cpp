// Long compressed clips stay compressed and play on the mixer's one stream; everything the
// channel promises (pause, loop, volume, finishing, closing) holds for them as for others.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "ogg_fixture.hpp"
#include "wav_fixture.hpp"

namespace engine {
namespace {

using audio_test::SineOgg;
using audio_test::WaitUntil;

// The limit of 0.5 s sits between the 0.3 s clip, which is to be decoded whole, and the clips of
// 0.8 s and more, which are to be streamed.
AudioSettings StreamAboveHalfASecond() {
  AudioSettings s;
  s.streamAboveSeconds = 0.5f;
  return s;
}

class AudioStreamTest : public ::testing::Test {
 protected:
  // The driver hint has to come before Open, since SDL picks its audio driver when the audio
  // starts. The last check makes sure the long clip really streams; otherwise the tests that use
  // it would be looking at the decoded path.
  void SetUp() override {
    audio_test::UseDummyDriver();
    ASSERT_TRUE(system_.Open(StreamAboveHalfASecond())) << "dummy driver should open";
    long_ = Clip("long", 3.0f);
    other_ = Clip("other", 3.0f);
    ASSERT_TRUE(long_ && long_->streamed());
  }

  std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    auto bytes = SineOgg(seconds);
    return AudioClip::LoadFromMemory(name, bytes.data(), bytes.size(), sink());
  }
  AudioLogSink sink() {
    return [this](std::string_view l) { lines_.emplace_back(l); };
  }

  std::vector<std::string> lines_;
  // Declared after lines_, so the log list is built before the system and destroyed after it: a
  // message from either end of the system's life still has a list to go to. The clips come last
  // and are released first.
  AudioSystem system_{sink()};
  std::shared_ptr<AudioClip> long_, other_;
};

TEST_F(AudioStreamTest, OnlyOggLongerThanTheSettingStreams) {
  struct Case {
    const char* what;
    float seconds;
    bool wav;
    bool streamed;
  } cases[] = {
      {"long ogg", 2.0f, false, true},
      {"ogg under the setting", 0.3f, false, false},
      {"long wav", 2.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = c.wav ? audio_test::SineWav(c.seconds) : SineOgg(c.seconds);
    auto clip = AudioClip::LoadFromMemory(c.what, bytes.data(), bytes.size(), sink());
    bytes.assign(bytes.size(), 0);  // the clip keeps a copy of its own
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->streamed(), c.streamed);
    EXPECT_TRUE(clip->playable());
    EXPECT_NEAR(clip->duration(), c.seconds, 0.05);
    AudioChannel channel(system_);
    channel.SetClip(clip);
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    // A streamed clip shows up as the mixer's music, a decoded one as a mixer channel. The channel
    // object goes out of scope at the end of its turn, so the next case counts from zero.
    EXPECT_EQ(Mix_PlayingMusic() != 0, c.streamed);
    EXPECT_EQ(Mix_Playing(-1), c.streamed ? 0 : 1);
  }
  // The streamed text is evaluated on failure only, so front() is not called on an empty list.
  EXPECT_TRUE(lines_.empty()) << lines_.front();

  // A negative setting keeps every clip decoded whole.
  system_.Close();
  AudioSettings never;
  never.streamAboveSeconds = -1;
  ASSERT_TRUE(system_.Open(never));
  auto bytes = SineOgg(2.0f);
  // The same 2 s of Ogg that streamed in the table above, now loaded under the negative setting.
  auto clip = AudioClip::LoadFromMemory("never", bytes.data(), bytes.size(), sink());
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->streamed());
}

TEST_F(AudioStreamTest, PauseResumeStopVolumeAndTime) {
  AudioChannel channel(system_);
  channel.SetVolume(0.5f);
  channel.SetClip(long_);
  channel.Play();
  ASSERT_TRUE(channel.IsPlaying());
  // An argument of -1 asks for the volume without changing it. MIX_MAX_VOLUME is 128, so 0.5 gives
  // 64 here and 0.25 gives 32 further down.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  // The position has to leave the start first: with more than 0.1 s held, a restart from 0 falls
  // below held - 0.03 and is told from a resume.
  ASSERT_TRUE(WaitUntil([&] { return channel.time() > 0.1f; }, 2.0));

  channel.Pause();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_TRUE(channel.IsPaused());
  EXPECT_EQ(Mix_PausedMusic(), 1);
  const float held = channel.time();
  // A stream still running would move on by 0.15 s, five times the tolerance.
  audio_test::Sleep(0.15);
  EXPECT_NEAR(channel.time(), held, 0.03) << "a paused stream stays where it is";

  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_GE(channel.time(), held - 0.03f) << "resumed, not restarted";
  channel.SetVolume(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);

  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_FALSE(channel.IsPaused());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(channel.time(), 0.0f);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_LT(channel.time(), 0.5f) << "after a stop it starts from the beginning";
  channel.SetClip(nullptr);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioStreamTest, EndsOnceLoopsAndAnEndedLoopStopsAtThePassEnd) {
  // Above the 0.5 s limit, so it streams, yet short enough for whole passes to be waited out.
  auto shortStream = Clip("short", 0.8f);
  ASSERT_TRUE(shortStream && shortStream->streamed());
  AudioChannel channel(system_);
  channel.SetClip(shortStream);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  // This wait does not call Update, so the end of a single pass must show without it; the looping
  // parts below do call it.
  ASSERT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }, 3.0)) << "one pass ends";
  EXPECT_FALSE(channel.IsPaused());

  channel.SetLoop(true);
  channel.Play();
  audio_test::Sleep(1.3);  // beyond the first pass
  system_.Update();
  EXPECT_TRUE(channel.IsPlaying()) << "a loop goes on past the clip's end";

  channel.SetLoop(false);
  // At about 1.3 s the play is in its second pass, which ends near 1.6 s, well within the wait of
  // 3 s.
  const float at = channel.time();
  ASSERT_TRUE(WaitUntil(
      [&] {
        system_.Update();
        return !channel.IsPlaying();
      },
      3.0));
  EXPECT_GT(at, 0.0f);
  EXPECT_EQ(Mix_PlayingMusic(), 0);

  // Switched on during a single pass, the play goes round again.
  channel.SetLoop(false);
  channel.Play();
  channel.SetLoop(true);
  audio_test::Sleep(1.3);
  system_.Update();
  EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(AudioStreamTest, ASecondStreamedClipPlaysDecodedBesideTheStream) {
  AudioChannel music(system_), effects(system_);
  music.SetClip(long_);
  music.Play();
  effects.SetClip(other_);
  effects.Play();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(effects.IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the second one on a mixer channel";
  EXPECT_TRUE(effects.PlayOneShot(long_));
  EXPECT_EQ(effects.oneShotCount(), 1);

  effects.Pause();
  EXPECT_TRUE(effects.IsPaused());
  EXPECT_TRUE(music.IsPlaying());
  effects.Stop();
  EXPECT_TRUE(music.IsPlaying()) << "the other channel's stop leaves the stream";

  // Once the stream is free, the next play of a streamed clip takes it.
  music.Stop();
  effects.Play();
  EXPECT_TRUE(effects.IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Zero also means that the one-shot of the 3 s clip ended with effects.Stop().
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(AudioStreamTest, CloseSilencesTheStreamAndReopenPlaysAgain) {
  // Held by pointer so that the channel can be destroyed while the system is still open and the
  // mixer can be asked afterwards.
  auto channel = std::make_unique<AudioChannel>(system_);
  channel->SetClip(long_);
  channel->SetLoop(true);
  channel->Play();
  ASSERT_TRUE(channel->IsPlaying());
  system_.Close();
  EXPECT_FALSE(channel->IsPlaying());
  channel->Play();
  EXPECT_FALSE(channel->IsPlaying());

  ASSERT_TRUE(system_.Open(StreamAboveHalfASecond()));
  // The clip was loaded before the Close and is not loaded again: it has to outlive the mixer it
  // was first played on.
  channel->Play();
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  channel.reset();
  EXPECT_EQ(Mix_PlayingMusic(), 0) << "a channel that goes takes its stream along";
}

}  // namespace
}  // namespace engine

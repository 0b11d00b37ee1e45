// Channels on the dummy driver: the mixer runs in real time there, so short clips really end.
// Waits are bounded; a clip that must still be playing is long enough not to end by itself.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "wav_fixture.hpp"

namespace engine {
namespace {

using audio_test::SineWav;
using audio_test::Sleep;
using audio_test::WaitUntil;

// Mixer channels with a sound on them (paused ones too), looked at behind the channels'
// back to see that "silent" really is silent.
int MixerChannelsInUse() {
  // With -1 SDL_mixer returns the number of busy channels rather than the state of one, so tests
  // can compare exact counts.
  return Mix_Playing(-1);
}

// Opens a device and makes fresh clips for each test. Channels are locals of the test bodies, so
// they are gone before the fixture's clips, system and log are torn down.
class AudioChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be chosen before Open(), because SDL picks its audio driver when the audio
    // subsystem starts.
    audio_test::UseDummyDriver();
    ASSERT_TRUE(system_.Open()) << "dummy driver should open";
    // Clips are made after Open(), since SDL_mixer converts samples to the open device's format as
    // it loads them. Three seconds outlasts the longest single wait here (2 s), while 0.1 s ends
    // well inside it.
    long_ = Clip("long", 3.0f);
    other_ = Clip("other", 3.0f);
    short_ = Clip("short", 0.1f);
  }

  std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    auto bytes = SineWav(seconds);
    auto clip = AudioClip::LoadFromMemory(name, bytes.data(), bytes.size(), sink());
    // EXPECT rather than ASSERT: gtest's fatal assertions return without a value, so they do not
    // compile in a function that returns a clip.
    EXPECT_NE(clip, nullptr);
    return clip;
  }
  AudioLogSink sink() {
    // The view is copied into a string because its text may be gone once the sink returns. The
    // lambda holds the fixture's address, so it must not be called after the fixture is destroyed.
    return [this](std::string_view l) { lines_.emplace_back(l); };
  }

  std::vector<std::string> lines_;
  // Declared after lines_, which its sink writes to: members are built in order and destroyed in
  // reverse, so the log exists for the system's whole life.
  AudioSystem system_{sink()};
  std::shared_ptr<AudioClip> long_, other_, short_;
};

TEST_F(AudioChannelTest, PlayPauseResumeStopTransitions) {
  AudioChannel channel(system_);
  EXPECT_FALSE(channel.IsPlaying());
  channel.SetClip(long_);
  EXPECT_FALSE(channel.IsPlaying()) << "setting a clip does not start it";

  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_FALSE(channel.IsPaused());
  // Running to 0.15 s gives pausedAt a clearly nonzero value; the last check of this test needs
  // that gap to tell a restart from a resume.
  ASSERT_TRUE(WaitUntil([&] { return channel.time() > 0.15f; }, 2.0));

  channel.Pause();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_TRUE(channel.IsPaused());
  float pausedAt = channel.time();
  Sleep(0.1);
  EXPECT_FLOAT_EQ(channel.time(), pausedAt) << "a paused clip does not advance";

  channel.Play();  // resumes where it was
  EXPECT_TRUE(channel.IsPlaying());
  // Not an equality: the mixer runs in real time and may have advanced between Play() and this
  // read.
  EXPECT_GE(channel.time(), pausedAt);
  ASSERT_TRUE(WaitUntil([&] { return channel.time() > pausedAt + 0.05f; }, 2.0));

  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_FALSE(channel.IsPaused());
  EXPECT_EQ(channel.time(), 0.0f);
  EXPECT_EQ(MixerChannelsInUse(), 0);
  EXPECT_EQ(channel.clip(), long_) << "stop keeps the clip";

  channel.Play();  // from the beginning again
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_LT(channel.time(), pausedAt);
}

TEST_F(AudioChannelTest, PauseThenStopThenPlayStartsAfresh) {
  AudioChannel channel(system_);
  channel.SetClip(long_);
  channel.Play();
  // Going past 0.1 s first makes the later check decisive: a play that wrongly resumed would
  // report at least 0.1, a fresh one starts near 0.
  ASSERT_TRUE(WaitUntil([&] { return channel.time() > 0.1f; }, 2.0));
  channel.Pause();
  channel.Stop();
  EXPECT_FALSE(channel.IsPaused());
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  float start = channel.time();
  EXPECT_LT(start, 0.1f);
  EXPECT_TRUE(WaitUntil([&] { return channel.time() > start; }, 2.0)) << "it really runs";
}

TEST_F(AudioChannelTest, AShortClipFinishesAndCanPlayAgain) {
  AudioChannel channel(system_);
  channel.SetClip(short_);
  channel.Play();
  ASSERT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }, 2.0));
  EXPECT_FALSE(channel.IsPaused());
  EXPECT_EQ(channel.clip(), short_);
  channel.Pause();  // nothing to pause
  EXPECT_FALSE(channel.IsPaused());

  system_.Update();  // gives the finished play's mixer time back
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }, 2.0));
}

TEST_F(AudioChannelTest, NoClipNeverPlays) {
  AudioChannel channel(system_);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
  channel.Pause();
  EXPECT_FALSE(channel.IsPaused());
}

TEST_F(AudioChannelTest, SettingTheClipToNoneSilencesIt) {
  AudioChannel channel(system_);
  channel.SetClip(long_);
  channel.Play();
  ASSERT_TRUE(channel.IsPlaying());
  ASSERT_EQ(MixerChannelsInUse(), 1);
  channel.SetClip(nullptr);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(MixerChannelsInUse(), 0);
  EXPECT_EQ(channel.clip(), nullptr);
  EXPECT_EQ(channel.time(), 0.0f);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
  channel.SetClip(long_);
  EXPECT_FALSE(channel.IsPlaying()) << "the old play does not come back";

  // The same for a paused channel: none stays none, and the old clip is not resumed.
  channel.SetClip(long_);
  channel.Play();
  channel.Pause();
  channel.SetClip(nullptr);
  EXPECT_FALSE(channel.IsPaused());
  channel.SetClip(long_);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, ADifferentClipStopsTheSameClipKeepsPlaying) {
  AudioChannel channel(system_);
  channel.SetClip(long_);
  channel.Play();
  ASSERT_TRUE(WaitUntil([&] { return channel.time() > 0.05f; }, 2.0));
  // Assigning the clip that is already set counts as no change, so playback goes on. Assigning
  // another one stops it, and the new clip waits for an explicit Play().
  channel.SetClip(long_);
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_GT(channel.time(), 0.0f);
  channel.SetClip(other_);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(channel.clip(), other_);
}

TEST_F(AudioChannelTest, OneShotMixesOverWithoutChangingTheClip) {
  AudioChannel channel(system_);
  channel.SetClip(long_);
  channel.SetLoop(true);
  channel.Play();
  ASSERT_TRUE(channel.PlayOneShot(short_, 0.5f));
  EXPECT_EQ(channel.clip(), long_);
  EXPECT_TRUE(channel.loop());
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(channel.oneShotCount(), 1);
  // The one-shot ends by itself; the clip goes on.
  EXPECT_TRUE(WaitUntil([&] { return channel.oneShotCount() == 0; }, 2.0));
  EXPECT_TRUE(channel.IsPlaying());
}

// One-shots scaled with the channel follow its volume; those at a volume of their own keep it.
TEST_F(AudioChannelTest, OneShotVolumesScaledOrFixed) {
  AudioChannel channel(system_);
  channel.SetVolume(0.5f);
  channel.SetClip(long_);
  channel.Play();
  ASSERT_TRUE(channel.PlayOneShot(long_, 0.5f));
  ASSERT_TRUE(channel.PlayOneShotAt(long_, 0.75f));
  // Collects the volume of each busy mixer channel; passing -1 to either SDL_mixer call queries
  // without changing anything. A multiset, because the test does not depend on which mixer channel
  // carries which sound.
  auto volumes = [] {
    std::multiset<int> v;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
      if (Mix_Playing(i)) v.insert(Mix_Volume(i, -1));
    return v;
  };
  // SDL_mixer's full volume is 128. The clip plays at 0.5 * 128 = 64, the scaled one-shot at 0.5 *
  // 0.5 * 128 = 32, and the fixed one at 0.75 * 128 = 96.
  EXPECT_EQ(volumes(), (std::multiset<int>{64, 32, 96}));
  // Zero volume mutes but does not stop: both one-shots still count as sounding, and the fixed one
  // stays at 96.
  channel.SetVolume(0);
  EXPECT_EQ(volumes(), (std::multiset<int>{0, 0, 96}));
  EXPECT_EQ(channel.oneShotCount(), 2);
  channel.Stop();
  EXPECT_EQ(channel.oneShotCount(), 0) << "stop silences both kinds";
  EXPECT_FALSE(channel.PlayOneShotAt(nullptr, 1));
}

TEST_F(AudioChannelTest, OneShotOnAnEmptyChannelAndSeveralAtOnce) {
  AudioChannel channel(system_);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(channel.PlayOneShot(long_));
  EXPECT_EQ(channel.oneShotCount(), 5);
  EXPECT_FALSE(channel.IsPlaying()) << "one-shots are not the channel's clip";
  EXPECT_EQ(channel.clip(), nullptr);
  channel.Stop();
  EXPECT_EQ(channel.oneShotCount(), 0);
  EXPECT_EQ(MixerChannelsInUse(), 0);
  EXPECT_FALSE(channel.PlayOneShot(nullptr));
}

TEST_F(AudioChannelTest, OneShotKeepsItsClipAliveAfterTheCallerDropsIt) {
  AudioChannel channel(system_);
  std::weak_ptr<AudioClip> watch = short_;
  // The move gives away the fixture's own reference, so from here on the clip lives only as long
  // as the playing side holds it.
  ASSERT_TRUE(channel.PlayOneShot(std::move(short_)));
  EXPECT_FALSE(watch.expired());
  ASSERT_TRUE(WaitUntil([&] { return channel.oneShotCount() == 0; }, 2.0));
  // The count drops when the sound ends, but the clip's release is checked only after Update(),
  // where finished plays are cleaned up.
  system_.Update();
  EXPECT_TRUE(watch.expired()) << "released once it has sounded";
}

TEST_F(AudioChannelTest, LoopKeepsPlayingPastTheClipLength) {
  AudioChannel channel(system_);
  channel.SetClip(short_);
  channel.SetLoop(true);
  channel.Play();
  Sleep(0.45);  // more than four lengths
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_LT(channel.time(), short_->duration() + 0.001f) << "position wraps";
  // Switched off, the pass that is playing is the last one.
  channel.SetLoop(false);
  EXPECT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }, 2.0));
}

TEST_F(AudioChannelTest, LoopSwitchedOnRightAfterPlayCountsForThatPlay) {
  // The audio manager plays first and sets the loop flag afterwards.
  AudioChannel channel(system_);
  channel.SetClip(short_);
  channel.Play();
  channel.SetLoop(true);
  // 0.45 s is over four lengths of the 0.1 s clip, so a loop flag read only at the moment of
  // Play() would have left silence by now.
  Sleep(0.45);
  EXPECT_TRUE(channel.IsPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, ManyChannelsGrowTheMixerAndReuseFreedChannels) {
  std::vector<AudioChannel> channels;
  for (int i = 0; i < 40; ++i) {
    // Growing the vector moves channels that are already playing, so this loop also relies on a
    // move leaving the sound undisturbed.
    channels.emplace_back(system_);
    channels.back().SetClip(i % 2 ? long_ : other_);
    channels.back().Play();
  }
  for (const auto& c : channels) EXPECT_TRUE(c.IsPlaying());
  AudioChannel shots(system_);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(shots.PlayOneShot(long_));
  EXPECT_EQ(shots.oneShotCount(), 10);
  // Taken while 40 clips and 10 one-shots sound together, hence at least 50. The refill below
  // replaces 20 erased channels with 20 new ones, so the total is 50 again and the mixer must not
  // grow.
  int grown = system_.mixerChannelCount();
  EXPECT_GE(grown, 50);

  channels.erase(channels.begin() + 20, channels.end());  // these give their mixer channels back
  for (int i = 0; i < 20; ++i) {
    channels.emplace_back(system_);
    channels.back().SetClip(long_);
    channels.back().Play();
  }
  for (const auto& c : channels) EXPECT_TRUE(c.IsPlaying());
  EXPECT_EQ(system_.mixerChannelCount(), grown);
  EXPECT_EQ(shots.oneShotCount(), 10);
  EXPECT_TRUE(lines_.empty());
  channels.clear();
  EXPECT_EQ(MixerChannelsInUse(), 10) << "gone channels are silent, the one-shots go on";
}

TEST_F(AudioChannelTest, VolumeIsClampedToZeroOne) {
  AudioChannel channel(system_);
  // NaN needs its own case: it compares false with both bounds, so a plain clamp would let it
  // through. Here it has to come out as 0.
  struct Case {
    float in, out;
  } cases[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const Case& c : cases) {
    channel.SetVolume(c.in);
    EXPECT_FLOAT_EQ(channel.volume(), c.out) << c.in;
  }
}

TEST_F(AudioChannelTest, PlayOnWakeIsOnlyStored) {
  AudioChannel channel(system_);
  EXPECT_TRUE(channel.playOnWake());
  channel.SetPlayOnWake(false);
  EXPECT_FALSE(channel.playOnWake());
  channel.SetClip(long_);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, MovedChannelKeepsPlayingAndTheOldOneIsInert) {
  AudioChannel first(system_);
  first.SetClip(long_);
  first.Play();
  AudioChannel second(std::move(first));
  EXPECT_TRUE(second.IsPlaying());
  // The mixer channel now belongs to second, so neither call on the emptied object may reach it.
  first.Play();  // NOLINT(bugprone-use-after-move): moved-from must be safe
  first.Stop();
  EXPECT_TRUE(second.IsPlaying());
  AudioChannel third(system_);
  third = std::move(second);
  EXPECT_TRUE(third.IsPlaying());
}

TEST_F(AudioChannelTest, CloseSilencesAndReopenPlaysAgain) {
  AudioChannel channel(system_);
  channel.SetClip(long_);
  channel.SetLoop(true);
  channel.Play();
  channel.PlayOneShot(long_);
  system_.Close();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.oneShotCount(), 0);
  // Playing on a closed system does nothing and is not remembered; after the reopening a new
  // Play() is needed, though the clip and loop flag have been kept.
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());

  ASSERT_TRUE(system_.Open());
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_TRUE(channel.loop());
}

TEST_F(AudioChannelTest, ChannelMayOutliveItsSystem) {
  // Held by pointer so that the system can be destroyed while the channel still exists and is
  // playing.
  auto system = std::make_unique<AudioSystem>(sink());
  system_.Close();  // the fixture's system gives the device up
  ASSERT_TRUE(system->Open());
  AudioChannel channel(*system);
  channel.SetClip(long_);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  system.reset();
  EXPECT_FALSE(channel.IsPlaying());
  // After the system is gone each of these calls must be a harmless no-op, so a channel may not
  // follow a plain reference to its system without knowing that it still lives.
  channel.Play();
  channel.SetVolume(0.3f);
  EXPECT_FALSE(channel.PlayOneShot(long_));
}

}  // namespace
}  // namespace engine

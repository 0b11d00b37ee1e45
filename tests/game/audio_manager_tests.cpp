/*
 * Plays music and clips through an AudioManager on a headless engine and checks the switches,
 * loudness, channels and log texts that result. A test builds the manager with Make, then reads
 * the preference store, the manager's channel list or, for loudness, SDL_mixer itself. Channel 0
 * holds the music and long clips fill channels 1 upward, while PlayLongClip returns the long-clip
 * index, one less than the channel. The restart tests drop the engine but keep its data folder, so
 * settings come back from disk.
 */
#include <SDL2/SDL_mixer.h>

#include <set>

#include "game/audio/audio_manager.hpp"
#include "game/audio/sound_hooks.hpp"
#include "game/base/look_record.hpp"
#include "game_fixture.hpp"

using game::AudioManager;
using gametest::GameTest;

namespace {

class AudioManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::ResetAudioManagerForTests();
  }
  // Tests read switches and channels straight after this returns, with no frame in between, so the
  // manager must have finished its start-up by then.
  AudioManager* Make() {
    engine::World::BuildScope scope(world());
    return world().CreateObject("AudioManager")->AddComponent<AudioManager>();
  }
  // Looked up through eng on each call, so it stays right after a test replaces the engine.
  engine::PreferenceStore& store() { return eng->prefs(); }
};

TEST_F(AudioManagerTest, FirstRunWritesTheSwitchesAndPlaysTheMusic) {
  AudioManager* am = Make();
  EXPECT_EQ(store().GetInt("shortClipKey"), 1);
  EXPECT_EQ(store().GetInt("longClipKey"), 1);
  EXPECT_EQ(store().GetInt("bgmKey"), 1);
  EXPECT_TRUE(am->soundOn());
  EXPECT_TRUE(am->musicOn());
  EXPECT_TRUE(am->channels().at(0)->isPlaying());
  EXPECT_EQ(am->channels().at(0)->clip()->name(), "bgm");
}

TEST_F(AudioManagerTest, StartWithMusicOffLogsOnceAndStaysSilent) {
  // With switches already stored, start-up must keep bgmKey at 0 and not write the first-run value
  // of 1.
  store().SetInt("shortClipKey", 1);
  store().SetInt("bgmKey", 0);
  engine::LogCapture log;
  // Keeps the expected error off the test output; LogCapture still receives it.
  engine::SetLogToStderr(false);
  AudioManager* am = Make();
  engine::SetLogToStderr(true);
  EXPECT_EQ(log.Count("StopBGMError:the clip is not playing"), 1);
  EXPECT_FALSE(am->musicOn());
  EXPECT_FALSE(am->channels().at(0)->isPlaying());
}

TEST_F(AudioManagerTest, SecondManagerDestroysItselfAndTheFirstSurvivesSceneChanges) {
  AudioManager* first = Make();
  Make();
  // The duplicate's object is gone only once a frame has run.
  Frames(1);
  EXPECT_EQ(AudioManager::instance(world()), first);
  EXPECT_EQ(world().FindGameObjectsWithTag("Untagged").size(), 1u);
}

TEST_F(AudioManagerTest, LongClipChannelsArePooledAndReused) {
  AudioManager* am = Make();
  EXPECT_EQ(am->PlayLongClip("chime", false), 0);
  EXPECT_EQ(am->PlayLongClip("sparkle", false), 1);
  EXPECT_EQ(am->PlayLongClip("whoosh", false), 2);
  // Three long clips plus the music channel.
  EXPECT_EQ(am->channels().size(), 4u);
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  EXPECT_EQ(am->PlayLongClip("sparkle", true), -1);  // already playing
  EXPECT_EQ(am->PlayLongClip("nothing", true), -1);
  engine::SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("PlayLongClipError:the clip is playing"));
  EXPECT_TRUE(log.Contains("PlayLongClipError:not find clip:nothing"));
  am->StopLongClip("chime");  // channel 1 is free again
  EXPECT_EQ(am->PlayLongClip("chime", true), 0);
  EXPECT_EQ(am->channels().size(), 4u);
}

// A paused clip is not "playing": asking for it again takes the first free long-clip
// channel, which may be the paused one itself or an earlier empty one.
TEST_F(AudioManagerTest, APausedClipIsPlayedOnTheFirstFreeChannel) {
  AudioManager* am = Make();
  am->PlayLongClip("chime", true);    // channel 1
  am->PlayLongClip("sparkle", true);  // channel 2
  am->PauseLongClip("chime");
  EXPECT_EQ(am->PlayLongClip("chime", false), 0);  // channel 1 again
  EXPECT_TRUE(am->channels().at(1)->isPlaying());
  // The new call's loop flag replaces the true that chime was first played with.
  EXPECT_FALSE(am->channels().at(1)->loop());
  EXPECT_EQ(am->channels().size(), 3u);

  am->PlayLongClip("whoosh", true);  // channel 3
  am->StopLongClip("chime");         // channel 1 empty
  am->PauseLongClip("whoosh");
  EXPECT_EQ(am->PlayLongClip("whoosh", true), 0);  // the empty channel 1 comes first
  EXPECT_EQ(am->channels().at(1)->clip()->name(), "whoosh");
  EXPECT_TRUE(am->channels().at(1)->isPlaying());
  EXPECT_FALSE(am->channels().at(3)->isPlaying());  // the paused copy keeps its clip
  EXPECT_EQ(am->channels().at(3)->clip()->name(), "whoosh");
  // Two channels now hold whoosh, one playing and one paused, and the pool has not grown.
  EXPECT_EQ(am->channels().size(), 4u);
}

TEST_F(AudioManagerTest, SoundOffEmptiesPlayingLongClipsAndKeepsPausedOnes) {
  AudioManager* am = Make();
  am->PlayLongClip("chime", true);
  am->PlayLongClip("sparkle", true);
  am->PauseLongClip("sparkle");
  // Playing clips lose their channel here, while a paused one keeps its clip and so can sound
  // again when the switch returns.
  am->SetSoundOn(false);
  EXPECT_EQ(am->channels().at(1)->clip(), nullptr);
  ASSERT_NE(am->channels().at(2)->clip(), nullptr);
  EXPECT_EQ(store().GetInt("shortClipKey"), 0);
  EXPECT_EQ(am->PlayLongClip("chime", true), -1);  // sound is off: silently refused
  am->SetSoundOn(true);
  EXPECT_TRUE(am->channels().at(2)->isPlaying());  // the paused one sounds again
  // Channel 1 was emptied, so there is nothing left on it to resume.
  EXPECT_FALSE(am->channels().at(1)->isPlaying());
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedWithTheirExactTexts) {
  AudioManager* am = Make();
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  am->PlayShortClip("boing");
  am->PauseLongClip("chime");  // registered, but no channel holds it
  am->StopLongClip("boing");
  engine::SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("PlayShortClipError:not find clip:boing"));
  // This text has a space after its first colon and the other two do not; the match is on the
  // exact characters.
  EXPECT_TRUE(log.Contains("PauseLongClipError: not find clip:chime"));
  EXPECT_TRUE(log.Contains("StopLongClipError:not find clip:boing"));
}

TEST_F(AudioManagerTest, AnUnknownMusicClipIsLoggedAndKeepsTheMusicPlaying) {
  AudioManager* am = Make();
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  am->PlayBGM("lullaby");
  engine::SetLogToStderr(true);
  EXPECT_EQ(log.Count("PlayBGMError:not find clip:lullaby"), 1);
  EXPECT_TRUE(am->channels().at(0)->isPlaying());
  EXPECT_EQ(am->channels().at(0)->clip()->name(), "bgm");
  // With music off the call does nothing at all, the name is not even looked at.
  am->SetMusicOn(false);
  // Drops the earlier error, so the empty check below covers only the next call.
  log.Clear();
  am->PlayBGM("lullaby");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioManagerTest, TheMusicClipNameActsOnTheMusicChannel) {
  AudioManager* am = Make();
  // The long-clip calls accept the music's name and act on channel 0: pausing silences it,
  // stopping also takes its clip away.
  am->PauseLongClip("bgm");
  EXPECT_FALSE(am->channels().at(0)->isPlaying());
  am->StopLongClip("bgm");
  EXPECT_EQ(am->channels().at(0)->clip(), nullptr);
}

TEST_F(AudioManagerTest, SwitchesPersistAcrossARestart) {
  AudioManager* am = Make();
  am->SetMusicOn(false);
  // Destroys the manager with its engine, so am must not be used until Make sets it again. The
  // data folder stays, which is what carries the switches over.
  eng.reset();
  game::ResetAudioManagerForTests();
  StartEngine();
  am = Make();
  EXPECT_FALSE(am->musicOn());
  EXPECT_TRUE(am->soundOn());
}

TEST_F(AudioManagerTest, AllAudioControlFlipsEachSwitchOnItsOwn) {
  AudioManager* am = Make();
  // Makes the switches differ first. Sound on and music off must become sound off and music on;
  // code that set both to one value would fail here.
  am->SetMusicOn(false);
  engine::World::BuildScope scope(world());
  auto* buttons = world().CreateObject("buttons")->AddComponent<game::PlayClip>();
  buttons->AllAudioControl();
  EXPECT_FALSE(am->soundOn());
  EXPECT_TRUE(am->musicOn());
}

}  // namespace

namespace {

// The mixer volumes (0..128) of every mixer channel sounding now.
std::multiset<int> SoundingVolumes() {
  // A multiset, because two channels at the same volume must both count and their order does not
  // matter.
  std::multiset<int> v;
  // Passing -1 to Mix_AllocateChannels and Mix_Volume only reads the current value and changes
  // nothing.
  for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
    if (Mix_Playing(i)) v.insert(Mix_Volume(i, -1));
  return v;
}

TEST_F(AudioManagerTest, LoudnessIsStoredRestoredAndApplied) {
  // A store from before the loudness settings: full loudness, and nothing new written.
  store().SetInt("shortClipKey", 1);
  store().SetInt("bgmKey", 1);
  AudioManager* am = Make();
  EXPECT_EQ(am->musicVolume(), 100);
  EXPECT_EQ(am->effectsVolume(), 100);
  EXPECT_FALSE(store().HasKey(AudioManager::kMusicVolumeKey));
  EXPECT_FALSE(store().HasKey(AudioManager::kEffectsVolumeKey));
  EXPECT_FLOAT_EQ(am->channels().at(0)->volume(), 1.0f);

  // Applied at once: the music channel, the long clips, the one-shots over the music.
  am->SetMusicVolume(40);
  am->SetEffectsVolume(70);
  EXPECT_EQ(store().GetInt(AudioManager::kMusicVolumeKey), 40);
  EXPECT_EQ(store().GetInt(AudioManager::kEffectsVolumeKey), 70);
  EXPECT_FLOAT_EQ(am->channels().at(0)->volume(), 0.4f);
  ASSERT_EQ(am->PlayLongClip("chime", false), 0);
  EXPECT_FLOAT_EQ(am->channels().at(1)->volume(), 0.7f);
  am->PlayShortClip("click");
  // Music is 128 * 0.4 = 51.2, giving 51; chime and click are 128 * 0.7 = 89.6, giving 90, so the
  // volume is rounded and not cut off.
  EXPECT_EQ(SoundingVolumes(), (std::multiset<int>{51, 90, 90}));
  // Music silent, effects still heard: the one-shots don't follow the music channel.
  am->SetMusicVolume(0);
  // The 0 is still listed: silent music keeps playing on its mixer channel.
  EXPECT_EQ(SoundingVolumes(), (std::multiset<int>{0, 90, 90}));

  // Restored after a restart and applied before the music starts.
  eng.reset();
  StartEngine();
  game::ResetAudioManagerForTests();
  am = Make();
  // A stored 0 must be told apart from a missing key, which would give 100.
  EXPECT_EQ(am->musicVolume(), 0);
  EXPECT_EQ(am->effectsVolume(), 70);
  EXPECT_FLOAT_EQ(am->channels().at(0)->volume(), 0.0f);
  EXPECT_TRUE(am->channels().at(0)->isPlaying());
}

TEST_F(AudioManagerTest, LoudnessOutsideZeroToHundredIsClamped) {
  struct Case {
    int stored, expected;
  } cases[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {250, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written straight to the store, past the setter, so the music value tests clamping on load
    // and the effects value below tests clamping on set.
    store().SetInt(AudioManager::kMusicVolumeKey, c.stored);
    game::ResetAudioManagerForTests();
    AudioManager* am = Make();
    EXPECT_EQ(am->musicVolume(), c.expected);
    am->SetEffectsVolume(c.stored);
    EXPECT_EQ(am->effectsVolume(), c.expected);
    // The clamped number is what gets saved: 250 is stored as 100.
    EXPECT_EQ(store().GetInt(AudioManager::kEffectsVolumeKey), c.expected);
    // Removes this round's manager, so the next round does not build a second one beside it.
    world().Destroy(&am->gameObject());
    Frames(1);
  }
}

}  // namespace

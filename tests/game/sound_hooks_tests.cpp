// The sound hooks: the persisted two-state button, the music starter of "Main", and the
// menu "Main" driven by taps through the real input path (its entries, its sound and
// music switches).
#include <optional>
#include <string>

#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/key_control.hpp"
#include "game/audio/sound_hooks.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/shell/app.hpp"
#include "game/shell/load_scene.hpp"
#include "game_fixture.hpp"
#include "tests/dressup/chain_fixture.hpp"

using game::AudioManager;
using game::KeyControl;
using gametest::GameTest;

namespace {

// --- KeyControl ---------------------------------------------------------------------------

class KeyControlTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    on = std::make_shared<engine::Sprite>();
    on->name = "on";
    off = std::make_shared<engine::Sprite>();
    off->name = "off";
  }
  // A button image with the toggle on it; its start runs in the frame after.
  KeyControl* Make(const std::string& keyName, float cd = 0.5f) {
    KeyControl* kc = nullptr;
    {
      engine::World::BuildScope scope(world());
      engine::GameObject* o = world().CreateUIObject("Toggle");
      image = o->AddComponent<engine::Image>();
      kc = o->AddComponent<KeyControl>();
      kc->cd = cd;
      kc->controlKeyName = keyName;
      kc->oldSprite = on;
      kc->swapSprite = off;
    }
    Frames(1);
    return kc;
  }
  std::string Shown() const { return image && image->sprite ? image->sprite->name : "none"; }
  std::optional<int> Stored(const std::string& k) {
    if (!eng->prefs().HasKey(k)) return std::nullopt;
    return eng->prefs().GetInt(k);
  }
  std::shared_ptr<engine::Sprite> on, off;
  engine::Image* image = nullptr;
};

// Start, a click, a click inside the cool-down, a click after it: what the toggle shows and
// what the store holds at each step.
TEST_F(KeyControlTest, StartClicksAndCoolDown) {
  struct Case {
    const char* keyName;
    std::optional<int> before;  // stored before the start
    bool wantKey;               // the state after the start
    bool persists;              // clicks reach the store
  };
  const Case cases[] = {
      {"musicSwitch", std::nullopt, true, true},  // first start writes 1
      {"musicSwitch", 1, true, true},
      {"musicSwitch", 0, false, true},
      {"musicSwitch", 7, false, true},  // only 1 means on
      {"", std::nullopt, true, false},  // the key is still written once when absent
      {"null", std::nullopt, true, false},
      {"null", 0, false, false},  // read like any key, but clicks don't write it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key '") + c.keyName + "' before " +
                 (c.before ? std::to_string(*c.before) : "absent"));
    eng->prefs().DeleteAll();
    if (c.before) eng->prefs().SetInt(c.keyName, *c.before);
    const int afterStart = c.before ? *c.before : 1;

    KeyControl* kc = Make(c.keyName, 0.5f);
    EXPECT_EQ(kc->key, c.wantKey);
    EXPECT_EQ(Shown(), c.wantKey ? "on" : "off");
    EXPECT_EQ(Stored(c.keyName), afterStart);

    kc->OnBtnClick();
    EXPECT_EQ(kc->key, !c.wantKey);
    EXPECT_EQ(Shown(), !c.wantKey ? "on" : "off");
    EXPECT_EQ(Stored(c.keyName), c.persists ? (!c.wantKey ? 1 : 0) : afterStart);

    Frames(20);  // 0.33 s of the 0.5 s cool-down
    kc->OnBtnClick();
    EXPECT_EQ(kc->key, !c.wantKey);
    EXPECT_EQ(Shown(), !c.wantKey ? "on" : "off");
    EXPECT_EQ(Stored(c.keyName), c.persists ? (!c.wantKey ? 1 : 0) : afterStart);

    Frames(20);  // past it
    EXPECT_FALSE(kc->cdKey);
    kc->OnBtnClick();
    EXPECT_EQ(kc->key, c.wantKey);
    EXPECT_EQ(Shown(), c.wantKey ? "on" : "off");
    EXPECT_EQ(Stored(c.keyName), c.persists ? (c.wantKey ? 1 : 0) : afterStart);

    world().Destroy(&kc->gameObject());
    Frames(1);
  }
}

TEST_F(KeyControlTest, WithoutBothImagesTheImageIsLeftAlone) {
  auto* kc = Make("musicSwitch");
  image->sprite = nullptr;
  kc->swapSprite = nullptr;
  kc->OnBtnClick();
  EXPECT_FALSE(kc->key);
  EXPECT_EQ(Shown(), "none");
  EXPECT_EQ(Stored("musicSwitch"), 0);
}

TEST_F(KeyControlTest, TheStateSurvivesARestart) {
  Make("musicSwitch")->OnBtnClick();
  ASSERT_EQ(Stored("musicSwitch"), 0);
  eng.reset();
  StartEngine();  // a new engine and world over the same data folder
  KeyControl* kc = Make("musicSwitch");
  EXPECT_FALSE(kc->key);
  EXPECT_EQ(Shown(), "off");
  kc->OnBtnClick();
  eng.reset();
  StartEngine();
  EXPECT_TRUE(Make("musicSwitch")->key);
  EXPECT_EQ(Shown(), "on");
}

// --- PlayBgm --------------------------------------------------------------------------------

class PlayBgmTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::ResetAudioManagerForTests();
    auto withHook = [](engine::World& w) {
      w.CreateObject("music")->AddComponent<game::PlayBgm>()->bgmClip = "chime";
    };
    engine::SceneRegistry::Get().Register(game::scenes::kMain, withHook);
    engine::SceneRegistry::Get().Register("SoundHookElsewhere", withHook);
  }
  void TearDown() override {
    // Others in this program expect the real menu under "Main".
    game::RegisterScenes();
    engine::SetLogToStderr(true);  // in case a failed check left it off
    GameTest::TearDown();
  }
  AudioManager* Manager() {
    engine::World::BuildScope scope(world());
    return world().CreateObject("AudioManager")->AddComponent<AudioManager>();
  }
  engine::AudioSource& Music() { return *AudioManager::instance(world())->channels().at(0); }
  std::string MusicClip() { return Music().clip() ? Music().clip()->name() : "none"; }
};

TEST_F(PlayBgmTest, MainStartsItsClipWhileMusicIsOn) {
  Manager()->StopBGM();
  ASSERT_FALSE(Music().isPlaying());
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(1);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(MusicClip(), "chime");
  EXPECT_TRUE(Music().loop());
  // Every entry into "Main" plays it again.
  Music().Pause();
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(1);
  EXPECT_TRUE(Music().isPlaying());
}

TEST_F(PlayBgmTest, MainWithMusicOffStopsAndLogs) {
  eng->prefs().SetInt(AudioManager::kShortClipKey, 1);
  eng->prefs().SetInt(AudioManager::kBgmKey, 0);
  engine::SetLogToStderr(false);
  Manager();
  engine::LogCapture log;
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(1);
  engine::SetLogToStderr(true);
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_EQ(log.Count("StopBGMError:the clip is not playing"), 1);
}

TEST_F(PlayBgmTest, AnotherSceneDoesNothingOnStartButItsButtonStillWorks) {
  for (int bgmKey : {1, 0}) {
    SCOPED_TRACE("bgmKey " + std::to_string(bgmKey));
    eng.reset();
    game::ResetAudioManagerForTests();
    StartEngine();
    eng->prefs().SetInt(AudioManager::kShortClipKey, 1);
    eng->prefs().SetInt(AudioManager::kBgmKey, bgmKey);
    engine::SetLogToStderr(false);
    Manager()->StopBGM();  // silent from here (logs when music was already off)
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadSceneNow("SoundHookElsewhere"));
    Frames(2);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(MusicClip(), "none");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // Bound to a button, it does what it does in "Main".
    world().FindObjectOfType<game::PlayBgm>()->Bgm();
    engine::SetLogToStderr(true);
    EXPECT_EQ(Music().isPlaying(), bgmKey == 1);
    EXPECT_EQ(MusicClip(), bgmKey == 1 ? "chime" : "none");
    EXPECT_EQ(log.Count("StopBGMError:the clip is not playing"), bgmKey == 1 ? 0 : 1);
  }
}

// --- The menu "Main" ------------------------------------------------------------------------

class MenuTest : public chaintest::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    // Another test in this program may have put its own scene under "Main".
    game::RegisterScenes();
    game::ResetAudioManagerForTests();
    Enter(game::scenes::kMain);
  }
  void TapName(const std::string& name) {
    engine::GameObject* o = world().Find(name);
    ASSERT_NE(o, nullptr) << name;
    TapObject(*o);
  }
  AudioManager& Audio() { return *AudioManager::instance(world()); }
  KeyControl& Toggle(const char* name) { return *world().Find(name)->GetComponent<KeyControl>(); }
  bool ShowsOn(const char* name) {
    KeyControl& k = Toggle(name);
    auto* img = k.gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(img->sprite == k.oldSprite || img->sprite == k.swapSprite) << name;
    return img->sprite == k.oldSprite;
  }
};

TEST_F(MenuTest, FairyAndPrincessSetTheFlagAndOpenTheFirstChooser) {
  struct Case {
    const char* entry;
    std::optional<int> flagBefore;
    bool wantFlag;
  };
  const Case cases[] = {
      {"Entry_Fairy", std::nullopt, true},
      {"Entry_Fairy", 5, true},  // written as 0 whatever it held
      {"Entry_Princess", 0, false},
      {"Entry_Princess", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    if (world().activeSceneName() != game::scenes::kMain) {
      ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
      Frames(2);
    }
    if (c.flagBefore)
      prefs().SetInt(game::look::kIsFairy, *c.flagBefore);
    else
      prefs().DeleteKey(game::look::kIsFairy);
    TapName(c.entry);
    // The flag is set by the tap itself, before the door closes.
    EXPECT_EQ(prefs().HasKey(game::look::kIsFairy), c.wantFlag);
    EXPECT_EQ(prefs().GetInt(game::look::kIsFairy, -1), c.wantFlag ? 0 : -1);
    EXPECT_TRUE(world().FindObjectOfType<game::LoadScene>()->isLoading);
    ASSERT_TRUE(WaitForScene(game::scenes::kRaceFace));
    EXPECT_EQ(prefs().HasKey(game::look::kIsFairy), c.wantFlag);
  }
}

TEST_F(MenuTest, EntriesOfScenesThatDoNotExistIgnoreTaps) {
  struct Case {
    const char* entry;
    const char* scene;
  };
  const Case cases[] = {
      {"Entry_Princess", game::scenes::kRaceFace}, {"Entry_Fairy", game::scenes::kRaceFace},
      {"Entry_Crown", game::scenes::kCrown},       {"Entry_Necklace", game::scenes::kNecklace},
      {"Entry_Earrings", game::scenes::kEarrings}, {"Entry_Pony", game::scenes::kPony},
  };
  prefs().SetInt(game::look::kIsFairy, 0);
  auto* loader = world().FindObjectOfType<game::LoadScene>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::GameObject* card = world().Find(c.entry);
    ASSERT_NE(card, nullptr);
    auto* button = card->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    const bool exists = engine::SceneRegistry::Get().Has(c.scene);
    EXPECT_EQ(button->interactable, exists);
    if (exists) continue;
    TapName(c.entry);
    Frames(30);
    EXPECT_FALSE(loader->isLoading);
    EXPECT_EQ(world().Find("DoorClose"), nullptr);
    EXPECT_NE(world().Find("EventSystem"), nullptr);
    EXPECT_EQ(world().activeSceneName(), game::scenes::kMain);
    EXPECT_EQ(prefs().GetInt(game::look::kIsFairy, -1), 0);
  }
  // The menu still answers afterwards.
  TapName("Entry_Princess");
  EXPECT_TRUE(loader->isLoading);
}

TEST_F(MenuTest, SoundAndMusicTogglesFollowTheSwitchesAndPersist) {
  ASSERT_TRUE(Audio().soundOn());
  ASSERT_TRUE(Audio().musicOn());
  EXPECT_TRUE(ShowsOn("SoundToggle"));
  EXPECT_TRUE(ShowsOn("MusicToggle"));
  EXPECT_EQ(Toggle("SoundToggle").controlKeyName, AudioManager::kShortClipKey);
  EXPECT_EQ(Toggle("MusicToggle").controlKeyName, AudioManager::kBgmKey);

  TapName("SoundToggle");
  EXPECT_FALSE(Audio().soundOn());
  EXPECT_TRUE(Audio().musicOn());
  EXPECT_FALSE(ShowsOn("SoundToggle"));
  EXPECT_EQ(prefs().GetInt(AudioManager::kShortClipKey), 0);
  EXPECT_EQ(prefs().GetInt(AudioManager::kLongClipKey), 0);
  EXPECT_EQ(Audio().PlayLongClip("sparkle", false), -1);  // sound off: refused

  // A second tap inside the cool-down moves neither the toggle nor the switch.
  TapName("SoundToggle");
  EXPECT_FALSE(Audio().soundOn());
  EXPECT_FALSE(ShowsOn("SoundToggle"));

  TapName("MusicToggle");  // its own cool-down: answered at once
  EXPECT_FALSE(Audio().musicOn());
  EXPECT_FALSE(Audio().channels().at(0)->isPlaying());
  EXPECT_FALSE(ShowsOn("MusicToggle"));
  EXPECT_EQ(prefs().GetInt(AudioManager::kBgmKey), 0);

  Frames(20);  // past the 0.3 s cool-down
  TapName("SoundToggle");
  EXPECT_TRUE(Audio().soundOn());
  EXPECT_TRUE(ShowsOn("SoundToggle"));
  EXPECT_EQ(prefs().GetInt(AudioManager::kShortClipKey), 1);

  // After a restart both toggles show what the switches hold: sound on, music off.
  Restart();
  game::ResetAudioManagerForTests();
  engine::SetLogToStderr(false);  // music off: waking and the menu each log a stop
  Enter(game::scenes::kMain);
  engine::SetLogToStderr(true);
  EXPECT_TRUE(Audio().soundOn());
  EXPECT_FALSE(Audio().musicOn());
  EXPECT_FALSE(Audio().channels().at(0)->isPlaying());
  EXPECT_TRUE(ShowsOn("SoundToggle"));
  EXPECT_FALSE(ShowsOn("MusicToggle"));

  TapName("MusicToggle");
  EXPECT_TRUE(Audio().musicOn());
  EXPECT_TRUE(ShowsOn("MusicToggle"));
  ASSERT_NE(Audio().channels().at(0)->clip(), nullptr);
  EXPECT_EQ(Audio().channels().at(0)->clip()->name(), "bgm");
  EXPECT_TRUE(Audio().channels().at(0)->isPlaying());
}

}  // namespace

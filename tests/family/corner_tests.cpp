// The corner's settings, each stored, restored after a restart and applied: calm play (the
// banner, the full-screen ads and the locks), loudness through the sliders, the break
// reminder; and erasing the princess's looks and the photos.
#include <fstream>

#include "engine/ui_button.hpp"
#include "engine/ui_text.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/item_lock.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/album_library.hpp"
#include "game/family/break_reminder.hpp"
#include "game/family/family_data.hpp"
#include "game/family/volume_slider.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"
#include "tests/family/corner_fixture.hpp"

namespace {

using cornertest::CornerTest;
using game::AdManager;
using game::AudioManager;
using game::BreakReminder;

// Two option buttons, the second locked, as a chooser builds them.
void BuildLockRow(engine::World& w) {
  game::kit::MakeEventSystem(w);
  engine::GameObject* canvas = game::kit::MakeCanvas(w);
  for (int i = 0; i < 2; ++i) {
    engine::Button* b = game::kit::MakeButton(
        canvas, "dressBtn_" + std::to_string(i), "UI/card",
        {.x = static_cast<float>(200 + 300 * i), .y = 600, .w = 150, .h = 150}, nullptr);
    if (i == 1) b->gameObject().AddComponent<game::ItemLock>();
  }
}

class SettingsTest : public CornerTest {
 protected:
  void SetUp() override {
    CornerTest::SetUp();
    hostCalls.answers["isAdOpen"] = true;
    engine::SceneRegistry::Get().Register("LockRow", BuildLockRow);
  }
  bool Locked() {
    engine::GameObject* b = world().Find("dressBtn_1");
    return b && b->GetComponent<game::ItemLock>() && b->Find("lock");
  }
  void EnterCorner() {
    Enter(game::scenes::kCorner);
    Frames(2);
  }
  engine::GameObject* Row(const std::string& path) {
    engine::GameObject* canvas = world().Find("Canvas");
    return canvas ? canvas->Find(path) : nullptr;
  }
  void TapRow(const std::string& path) {
    engine::GameObject* o = Row(path);
    ASSERT_NE(o, nullptr) << path;
    TapObject(*o);
  }
  // Taps a slider's track at a fraction of its length.
  void TapTrack(const std::string& path, float fraction) {
    engine::GameObject* t = Row(path);
    ASSERT_NE(t, nullptr) << path;
    const float w = t->transform().rectSize().x;
    engine::Vec2 c = t->transform().position().xy();
    Tap(c.x - w / 2 + w * fraction, static_cast<float>(engine::kCanvasHeight) - c.y);
  }
};

// A store written before the corner existed: the menu and the corner read it and add nothing
// until a grown-up changes a setting.
TEST_F(SettingsTest, AStoreFromBeforeOpensUnchanged) {
  prefs().SetInt("shortClipKey", 1);
  prefs().SetInt("longClipKey", 1);
  prefs().SetInt("bgmKey", 0);
  prefs().SetInt("raceIndex", 2);
  prefs().SetString("hairType", "5");
  prefs().SetInt("hairBtn_3_lock", 0);
  prefs().SetInt("dressBtn_1_lock", 1);
  const std::vector<std::string> before = prefs().Keys();
  Enter(game::scenes::kMain);
  Frames(5);
  Restart();
  EnterCorner();
  Frames(5);
  EXPECT_EQ(prefs().Keys(), before);
  EXPECT_EQ(prefs().GetInt("bgmKey", -1), 0);
  EXPECT_EQ(prefs().GetInt("dressBtn_1_lock", -1), 1);
  EXPECT_FALSE(AudioManager::instance(world())->musicOn());
  EXPECT_EQ(AudioManager::instance(world())->musicVolume(), 100);
}

TEST_F(SettingsTest, CalmPlayTurnsOffTheBannerTheFullScreenAdsAndEveryLock) {
  // With ads on: the menu shows the banner, the lock is on, a full-screen ad is asked for.
  Enter("LockRow");
  EXPECT_TRUE(Locked());
  EXPECT_EQ(prefs().GetInt("dressBtn_1_lock", -1), 1);
  EXPECT_FALSE(prefs().HasKey(AdManager::kCalmPlayKey)) << "nothing new in an old store";

  // The corner's switch.
  Restart();
  EnterCorner();
  EXPECT_EQ(hostCalls.Count("hideBanner"), 1) << "no banner in the corner";
  TapRow("CalmPlay/Switch");
  EXPECT_EQ(prefs().GetInt(AdManager::kCalmPlayKey), 1);
  EXPECT_TRUE(AdManager::instance(world())->calmPlay());

  // Restored after a restart and applied: the host is told as with ads off.
  Restart();
  hostCalls.calls.clear();
  Enter(game::scenes::kMain);
  EXPECT_EQ(hostCalls.Count("hideBanner"), 1);
  EXPECT_EQ(hostCalls.Count("showBanner"), 0);
  EXPECT_EQ(hostCalls.Count("isAdOpen"), 0);
  world().Find("MainController")->GetComponent<game::LoadScene>()->showFullAd("Princess_0");
  EXPECT_EQ(hostCalls.Count("gamePause 1 Princess_0"), 0);
  Restart();
  Enter("LockRow");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(prefs().GetInt("dressBtn_1_lock", -1), 1) << "the lock key is left as it was";

  // Off again: the lock and the banner come back as they were.
  AdManager::instance(world())->SetCalmPlay(false);
  Restart();
  Enter("LockRow");
  EXPECT_TRUE(Locked());
  Restart();
  hostCalls.calls.clear();
  Enter(game::scenes::kMain);
  EXPECT_EQ(hostCalls.Count("showBanner"), 1);
  world().Find("MainController")->GetComponent<game::LoadScene>()->showFullAd("Princess_0");
  EXPECT_EQ(hostCalls.Count("gamePause 1 Princess_0"), 1);
}

TEST_F(SettingsTest, TheSlidersAndSwitchesSetTheSoundAtOnceAndAreRestored) {
  EnterCorner();
  AudioManager* am = AudioManager::instance(world());
  ASSERT_NE(am, nullptr);
  EXPECT_EQ(Row("Sound/Volume")->GetComponent<game::VolumeSlider>()->value(), 100);
  TapTrack("Sound/Volume", 0.25f);
  TapTrack("Music/Volume", 0.6f);
  EXPECT_NEAR(am->effectsVolume(), 25, 2);
  EXPECT_NEAR(am->musicVolume(), 60, 2);
  EXPECT_NEAR(am->channels().at(0)->volume(), 0.6f, 0.02f);
  // A drag along the track follows the pointer, past its end to the end.
  engine::GameObject* t = Row("Music/Volume");
  engine::Vec2 c = t->transform().position().xy();
  const float y = static_cast<float>(engine::kCanvasHeight) - c.y;
  Drag(c.x, y, c.x - 400, y);
  EXPECT_EQ(am->musicVolume(), 0);
  EXPECT_EQ(t->GetComponent<game::VolumeSlider>()->value(), 0);
  // The switches beside them are the menu's switches.
  TapRow("Sound/Switch");
  EXPECT_FALSE(am->soundOn());
  EXPECT_EQ(prefs().GetInt(AudioManager::kShortClipKey), 0);
  const int effects = am->effectsVolume();

  Restart();
  EnterCorner();
  am = AudioManager::instance(world());
  EXPECT_EQ(am->musicVolume(), 0);
  EXPECT_EQ(am->effectsVolume(), effects);
  EXPECT_FALSE(am->soundOn());
  EXPECT_EQ(Row("Sound/Volume")->GetComponent<game::VolumeSlider>()->value(), effects);
  EXPECT_EQ(Row("Music/Volume")->GetComponent<game::VolumeSlider>()->value(), 0);
}

TEST_F(SettingsTest, TheBreakReminderIsOffByDefaultAndAsksForABreakAfterItsTime) {
  EnterCorner();
  EXPECT_EQ(BreakReminder::Minutes(prefs()), 0);
  Frames(10);
  EXPECT_EQ(BreakReminder::instance(world())->playSeconds, 0) << "off: nothing is counted";
  TapRow("BreakReminder/Minutes_15");
  EXPECT_EQ(prefs().GetInt(BreakReminder::kBreakMinutesKey), 15);

  Restart();
  Enter(game::scenes::kMain);
  EXPECT_EQ(BreakReminder::Minutes(prefs()), 15);
  BreakReminder* r = BreakReminder::instance(world());
  Frames(60);
  EXPECT_NEAR(r->playSeconds, 1.0f, 0.05f);
  r->playSeconds = 15 * 60 - 0.1f;
  Frames(10);
  EXPECT_TRUE(r->showing());
  ASSERT_NE(world().Find("Break"), nullptr);
  // Play waits under the picture: a tap on an entry card changes nothing.
  Tap(226, 720);
  Frames(60);
  EXPECT_EQ(world().activeSceneName(), game::scenes::kMain);
  EXPECT_NE(world().Find("Break"), nullptr);
  // A scene change (a door that was already closing) doesn't take it away for long.
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kMain));
  Frames(2);
  EXPECT_TRUE(r->showing());
  ASSERT_NE(world().Find("Break"), nullptr);
  // Its button opens the gate; closing the gate leaves the picture.
  TapObject(*world().Find("Break")->Find("GrownUps"));
  Frames(30);
  ASSERT_NE(Gate(), nullptr);
  TapObject(*GatePart("bg/Close"));
  Frames(40);
  EXPECT_TRUE(r->showing());
  TapObject(*world().Find("Break")->Find("GrownUps"));
  Frames(30);
  PassGate();
  Frames(2);
  EXPECT_FALSE(r->showing());
  EXPECT_EQ(world().Find("Break"), nullptr);
  EXPECT_LT(r->playSeconds, 1.0f) << "the count starts again";
}

TEST_F(SettingsTest, BreakMinutesOtherThanTheChoicesAreOff) {
  for (int stored : {-15, 7, 90}) {
    SCOPED_TRACE(stored);
    prefs().SetInt(BreakReminder::kBreakMinutesKey, stored);
    EXPECT_EQ(BreakReminder::Minutes(prefs()), 0);
  }
  BreakReminder::SetMinutes(world(), 45);
  EXPECT_EQ(prefs().GetInt(BreakReminder::kBreakMinutesKey), 0);
  BreakReminder::SetMinutes(world(), 60);
  EXPECT_EQ(BreakReminder::Minutes(prefs()), 60);
}

TEST_F(SettingsTest, ErasingTheLooksTakesTheRecordAndTheLocksAndKeepsTheSettings) {
  prefs().SetInt("raceIndex", 2);
  prefs().SetString("hairType", "7");
  prefs().SetString("xoa_lip_up", "3");
  prefs().SetInt("isFairy", 0);
  prefs().SetInt("hairBtn_3_lock", 0);
  prefs().SetInt("dressBtn_1_lock", 1);
  prefs().SetInt("bgmKey", 0);
  prefs().SetInt("admob_time", 4);
  prefs().SetInt(AdManager::kCalmPlayKey, 1);
  prefs().SetInt("_lock", 1);  // no button's name in front: not a lock key
  EnterCorner();
  TapRow("EraseLooks/Erase");
  Frames(30);
  engine::GameObject* confirm = Row("Confirm");
  ASSERT_TRUE(confirm && confirm->activeInHierarchy());
  // No keeps everything.
  TapObject(*confirm->Find("bg/No"));
  Frames(30);
  EXPECT_TRUE(prefs().HasKey("raceIndex"));
  TapRow("EraseLooks/Erase");
  Frames(30);
  TapObject(*confirm->Find("bg/Yes"));
  Frames(2);
  for (const char* gone :
       {"raceIndex", "hairType", "xoa_lip_up", "isFairy", "hairBtn_3_lock", "dressBtn_1_lock"})
    EXPECT_FALSE(prefs().HasKey(gone)) << gone;
  for (const char* kept :
       {"bgmKey", "admob_time", AdManager::kCalmPlayKey, "_lock", "shortClipKey"})
    EXPECT_TRUE(prefs().HasKey(kept)) << kept;
}

TEST_F(SettingsTest, ErasingPhotosCountsThemAsksAndKeepsOtherFiles) {
  namespace fs = std::filesystem;
  Enter(game::scenes::kMain);
  const fs::path folder = game::family::PhotoFolder(world().services());
  fs::create_directories(folder / "album");
  for (const char* f : {"photo_1.png", "photo_2.png", "notes.txt", "album/inner.png"})
    std::ofstream(folder / f) << "x";
  EXPECT_EQ(game::family::Photos(world().services()).size(), 2u);
  // The album's thumbnail of one, and one whose photo went some other way.
  const fs::path data = dir / "data";
  const fs::path thumb = game::album::ThumbnailOf(data, folder / "photo_1.png");
  const fs::path orphan = game::album::ThumbnailOf(data, folder / "photo_0.png");
  fs::create_directories(thumb.parent_path());
  std::ofstream(thumb) << "x";
  std::ofstream(orphan) << "x";

  Restart();
  EnterCorner();
  auto* label = Row("ErasePhotos/Label")->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "2 photos");
  TapRow("ErasePhotos/Erase");
  Frames(30);
  engine::GameObject* confirm = Row("Confirm");
  EXPECT_EQ(confirm->Find("bg/Question")->GetComponent<engine::Text>()->text, "Erase 2 photos?");
  TapObject(*confirm->Find("bg/Yes"));
  Frames(2);
  EXPECT_TRUE(game::family::Photos(world().services()).empty());
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  EXPECT_TRUE(fs::exists(folder / "album/inner.png"));
  EXPECT_FALSE(fs::exists(thumb));
  EXPECT_FALSE(fs::exists(orphan));
  EXPECT_EQ(label->text, "No photos");
  EXPECT_FALSE(Row("ErasePhotos/Erase")->GetComponent<engine::Button>()->interactable);
  // The data folder's place is shown.
  EXPECT_EQ(Row("DataFolder/Path")->GetComponent<engine::Text>()->text, (dir / "data").string());
}

}  // namespace

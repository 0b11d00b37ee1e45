// The pony scene: the part tabs and rows, the skins each option sets, the move to the
// backgrounds, their cross-fade and locks, and the photo.
#include <cmath>

#include "../support/row_checks.hpp"
#include "chain_fixture.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/pony_control.hpp"

namespace {

using chaintest::ChainTest;
using game::PonyControl;

// Where the marker waits, out of sight, while it is on no button shown (world units).
constexpr engine::Vec3 kParked{100, 100, 100};

class PonyTest : public ChainTest {
 protected:
  void EnterPony() {
    Enter(game::scenes::kPony);
    pony = world().FindObjectOfType<PonyControl>();
    ASSERT_NE(pony, nullptr);
  }
  // The row's buttons that show, in order.
  std::vector<engine::GameObject*> Shown() {
    std::vector<engine::GameObject*> out;
    for (const auto& c : pony->content->children())
      if (c->activeSelf() && !c->destroyPending()) out.push_back(c.get());
    return out;
  }
  std::vector<std::string> ShownNames() {
    std::vector<std::string> out;
    for (auto* b : Shown()) out.push_back(b->name());
    return out;
  }
  engine::GameObject& Tab(int i) { return *pony->typeBtns->child(static_cast<size_t>(i)); }
  // Taps a tab and waits for the row to glide back to its start.
  void SwitchTab(int i) {
    TapObject(Tab(i));
    Frames(32);
  }
  engine::GameObject* Button(const std::string& name) {
    for (auto* b : Shown())
      if (b->name() == name) return b;
    return nullptr;
  }
  // Scrolls the row so the button is the first in view, then taps it.
  void Press(const std::string& name) {
    engine::GameObject* b = Button(name);
    ASSERT_NE(b, nullptr) << name;
    TapInRow(*pony->content, *b);
  }
  // What the interface would do for a press of `o`: select it, then run the handler.
  void Select(engine::GameObject* o) { engine::EventSystem::current()->SetSelectedGameObject(o); }
  std::string Skin(const char* part) {
    auto* sk = pony->Part(part)->GetComponent<engine::SkeletonPlayer>()->skeleton();
    return sk && sk->skin() ? sk->skin()->name() : "";
  }
  // Without the click clip every click is a log line: a counter of clicks.
  void CountClicks() {
    eng.reset();
    Start(RootWithout({"AudioClip/click.wav"}));
    game::ResetAudioManagerForTests();  // a fresh manager, loading the clips of this root
    clickLog = std::make_unique<engine::LogCapture>();
    engine::SetLogToStderr(false);
  }
  int Clicks() { return clickLog->Count("not find clip:click"); }
  engine::Vec2 RowSize() { return pony->content->transform().sizeDelta(); }
  bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
           std::fabs(a.z - b.z) < 1e-3f;
  }

  PonyControl* pony = nullptr;
  std::unique_ptr<engine::LogCapture> clickLog;
};

TEST_F(PonyTest, TheMenuEntryLeadsHereAndBackGoesToTheMenu) {
  Enter(game::scenes::kMain);
  engine::GameObject* entry = world().Find("Entry_Pony");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->GetComponent<engine::Button>()->interactable);
  // The last page: two pages on.
  for (int page = 0; page < 2; ++page) {
    TapObject(*world().Find("NextPage"));
    Frames(40);
  }
  TapObject(*entry);
  // Its pictures decode in wall time, which a busy machine stretches over many frames.
  ASSERT_TRUE(FramesUntil([&] { return world().activeSceneName() == game::scenes::kPony; }, 6000));
  Frames(2);
  ASSERT_NE(world().FindObjectOfType<PonyControl>(), nullptr);
  TapObject(*world().Find("Back"));
  EXPECT_TRUE(FramesUntil([&] { return world().activeSceneName() == game::scenes::kMain; }, 4000));
}

TEST_F(PonyTest, StartShowsTheHairRowAndHidesTheOthers) {
  EnterPony();
  std::vector<std::string> hair;
  for (int i = 0; i < 22; ++i) hair.push_back("hair_" + std::to_string(i));
  EXPECT_EQ(ShownNames(), hair);
  EXPECT_EQ(RowSize(), (engine::Vec2{6340, 200}));
  EXPECT_EQ(pony->content->GetComponent<engine::HorizontalLayoutGroup>()->spacing, 100);
  EXPECT_EQ(pony->btnType(), "0");
  ASSERT_EQ(pony->btns.size(), 5u);
  for (size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(pony->btns[j].size(), static_cast<size_t>(PonyControl::kOptionCounts[j]));
    for (auto& b : pony->btns[j]) {
      EXPECT_EQ(b->activeSelf(), j == 0) << b->name();
      EXPECT_EQ(b->transform().sizeDelta(), (engine::Vec2{180, 180})) << b->name();
    }
  }
  // No tab is singled out until one is pressed.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Tab(i).transform().localScale().x, 1) << i;
  for (const char* part : PonyControl::kPartNames) EXPECT_NE(pony->Part(part), nullptr) << part;
  EXPECT_FALSE(pony->printScreenBtn->activeSelf());
}

TEST_F(PonyTest, EachTabShowsItsOptionsAndSingledOutTab) {
  EnterPony();
  struct Case {
    int tab;
    const char* prefix;
    int count;
    const char* image;  // of option 7
  };
  const Case cases[] = {
      {2, "horn_", 33, "Sprites/PonyRes/horn/Horn_7"},
      {1, "wing_", 30, "Sprites/PonyRes/wing/Wing_7"},
      {3, "boot_", 24, "Sprites/PonyRes/boot/boot7"},
      {4, "tail_", 24, "Sprites/PonyRes/tail/Tail_7"},
      {0, "hair_", 22, "Sprites/PonyRes/hair/Hair_7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    // The marker sits on a button of the category shown so far.
    Press(Shown()[0]->name());
    engine::GameObject* marked = Shown()[0];
    ASSERT_EQ(pony->heart->parent(), marked);
    Select(&Tab(c.tab));
    pony->ChangeBtnType();
    // Parked out of sight, and gone with the row it was on.
    EXPECT_TRUE(Near(pony->heart->transform().position(), kParked));
    EXPECT_EQ(pony->heart->parent(), marked);
    EXPECT_FALSE(pony->heart->activeInHierarchy());
    Frames(32);
    EXPECT_EQ(pony->btnType(), std::to_string(c.tab));
    std::vector<engine::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.count));
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(shown[static_cast<size_t>(i)]->name(), c.prefix + std::to_string(i));
    EXPECT_EQ(RowSize(), (engine::Vec2{static_cast<float>(c.count) * 280 + 180, 200}));
    EXPECT_EQ(shown[7]->GetComponent<engine::Image>()->sprite, eng->assets().LoadSprite(c.image));
    for (int i = 0; i < 5; ++i) {
      bool on = i == c.tab;
      EXPECT_EQ(Tab(i).transform().localScale(),
                (on ? engine::Vec3{1.3f, 1.3f, 1.3f} : engine::Vec3{1, 1, 1}));
      EXPECT_FLOAT_EQ(Tab(i).GetComponent<engine::Image>()->color().a, on ? 1 : 0.7f);
    }
  }
}

TEST_F(PonyTest, TheCurrentTabChangesNothing) {
  EnterPony();
  SwitchTab(3);
  Press("boot_4");
  engine::Vec3 at = pony->heart->transform().position();
  SwitchTab(3);
  EXPECT_EQ(pony->heart->parent(), Button("boot_4"));
  EXPECT_TRUE(Near(pony->heart->transform().position(), at));
  EXPECT_EQ(Shown().size(), 24u);
}

TEST_F(PonyTest, ASwitchedRowStartsFromItsBeginning) {
  EnterPony();
  SwitchTab(1);
  Press("wing_25");  // scrolled far along the 30 wings
  ASSERT_LT(pony->content->transform().anchoredPosition().x, -5000);
  SwitchTab(0);  // it glides back over half a second
  EXPECT_NEAR(pony->content->transform().anchoredPosition().x, 0, 1e-3);
}

TEST_F(PonyTest, ATabOutsideTheCategoriesIsLoggedAndIgnored) {
  EnterPony();
  SwitchTab(1);
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  for (const char* name : {"tab_5", "tab_-1", "tab_x", "tab_", "tab"}) {
    SCOPED_TRACE(name);
    Tab(4).SetName(name);
    SwitchTab(4);
    EXPECT_TRUE(log.Contains(std::string("tab \"") + name + "\" names no category 0..4"));
    EXPECT_EQ(pony->btnType(), "1");
    EXPECT_EQ(Shown().size(), 30u);
    EXPECT_EQ(Tab(1).transform().localScale().x, 1.3f);
  }
  // Set directly, the same: nothing changes.
  for (const char* value : {"5", "", "-2", "one", "99999999"}) {
    pony->SetBtnType(value);
    EXPECT_EQ(pony->btnType(), "1") << value;
  }
  EXPECT_EQ(log.Count("(0..4); the tabs stay"), 5);
  EXPECT_EQ(RowSize().x, 30 * 280 + 180);
}

TEST_F(PonyTest, OptionsSetTheirSkinsOnTheirPartsOnly) {
  EnterPony();
  struct Case {
    int tab;
    const char* button;
    const char* skin;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {3, "boot_5", "Boots_5", {"boots_down", "boots_up"}},
      {1, "wing_12", "Wing_12", {"wing_down", "wing_up"}},
      {4, "tail_3", "Tail_3", {"tail"}},
      {2, "horn_32", "Horn_32", {"horn"}},
      {0, "hair_21", "Hair_21", {"hair_down", "hair_up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    std::map<std::string, std::string> before;
    for (const char* part : PonyControl::kPartNames) before[part] = Skin(part);
    SwitchTab(c.tab);
    Press(c.button);
    EXPECT_EQ(pony->heart->parent(), Button(c.button));
    for (const char* part : PonyControl::kPartNames) {
      bool dressed = std::find_if(c.parts.begin(), c.parts.end(), [&](const char* p) {
                       return std::string(p) == part;
                     }) != c.parts.end();
      EXPECT_EQ(Skin(part), dressed ? c.skin : before[part]) << part;
    }
  }
  // The legs carry no options.
  EXPECT_EQ(Skin("leg_down"), "");
  EXPECT_EQ(Skin("leg_up"), "");
}

TEST_F(PonyTest, PressingTheSameOptionAgainClicksAndAppliesAgain) {
  CountClicks();
  EnterPony();
  SwitchTab(2);
  Press("horn_6");
  auto* sk = pony->Part("horn")->GetComponent<engine::SkeletonPlayer>()->skeleton();
  ASSERT_EQ(sk->skin()->name(), "Horn_6");
  sk->SetSkin("Horn_1");  // something else showing, to see the second press
  Select(Button("horn_6"));
  int clicks = Clicks();
  pony->ChangeSpine();
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(sk->skin()->name(), "Horn_6");
}

TEST_F(PonyTest, OddOptionsAndBackgroundsAreLockedWhileAdsAreOn) {
  hostCalls.answers["isAdOpen"] = true;
  prefs().SetInt("bg_3_lock", 0);  // unlocked earlier in the princess's background scene
  EnterPony();
  // A lock starts when its row first shows.
  for (int j : {0, 1, 2, 3, 4}) {
    SwitchTab(j);
    Frames(1);
    for (size_t i = 0; i < pony->btns[static_cast<size_t>(j)].size(); ++i) {
      const auto& b = pony->btns[static_cast<size_t>(j)][i];
      EXPECT_EQ(b->Find("lock") != nullptr, i % 2 == 1) << b->name();
      EXPECT_EQ(prefs().HasKey(b->name() + "_lock"), i % 2 == 1) << b->name();
    }
  }
  // A locked option can't be chosen.
  SwitchTab(0);
  Press("hair_1");
  EXPECT_EQ(Skin("hair_up"), "Hair_0");
  pony->NextScene();
  Frames(2);
  std::vector<engine::GameObject*> shown = Shown();
  ASSERT_EQ(shown.size(), 31u);
  for (int i = 0; i < 31; ++i) {
    bool locked = i % 2 == 1 && i != 3;
    EXPECT_EQ(shown[static_cast<size_t>(i)]->Find("lock") != nullptr, locked) << i;
    // The same keys as the princess's background row: one unlock serves both scenes.
    int expected = i % 2 == 0 ? -1 : (i == 3 ? 0 : 1);
    EXPECT_EQ(prefs().GetInt("bg_" + std::to_string(i) + "_lock", -1), expected) << i;
  }
}

TEST_F(PonyTest, NextSceneSwapsTheDressingForTheBackgrounds) {
  EnterPony();
  SwitchTab(1);
  Press("wing_4");
  engine::GameObject* next = world().Find("Next");
  ASSERT_NE(next, nullptr);
  TapObject(*next);
  Frames(1);
  EXPECT_TRUE(pony->backgroundStage());
  EXPECT_FALSE(next->activeSelf());
  EXPECT_TRUE(pony->printScreenBtn->activeSelf());
  EXPECT_FALSE(pony->typeBtns);
  // The lists hold nothing destroyed.
  ASSERT_EQ(pony->btns.size(), 5u);
  for (const auto& list : pony->btns) EXPECT_TRUE(list.empty());
  EXPECT_EQ(pony->heart->parent(), pony->content->parent());
  EXPECT_TRUE(Near(pony->heart->transform().position(), kParked));
  EXPECT_EQ(Skin("wing_up"), "Wing_4");  // the pony stays dressed

  ASSERT_EQ(pony->content->childCount(), 31u);
  for (int i = 0; i < 31; ++i) {
    engine::GameObject& b = *pony->content->child(static_cast<size_t>(i));
    // The cards show thumbnails; no full-size picture is held before it is chosen.
    std::string path = "NewImage/BgThumb/bg" + std::to_string(i);
    EXPECT_EQ(b.name(), "bg_" + std::to_string(i));
    auto sprite = eng->assets().LoadSprite(path);
    EXPECT_EQ(b.GetComponent<engine::Image>()->sprite, sprite);
    EXPECT_TRUE(pony->available[static_cast<size_t>(i)]);
    EXPECT_FALSE(pony->bgs[static_cast<size_t>(i)]);
    EXPECT_NEAR(b.transform().sizeDelta().y, 150, 1e-3);
    EXPECT_NEAR(b.transform().sizeDelta().x, 150 / sprite->rect.h * sprite->rect.w, 1e-3);
  }
  rowcheck::ExpectTrayLength(*pony->content, 300 * 31);
  EXPECT_EQ(RowSize().y, 200);
  EXPECT_EQ(pony->nowBgType(), "");

  // A second call builds no second row.
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  pony->NextScene();
  Frames(2);
  EXPECT_TRUE(log.Contains("NextScene ignored"));
  // Nor does a category set now touch the background row.
  pony->SetBtnType("2");
  EXPECT_TRUE(log.Contains("category \"2\" set after the dressing; ignored"));
  Frames(1);
  EXPECT_EQ(pony->content->childCount(), 31u);
  EXPECT_EQ(Shown().size(), 31u);
  rowcheck::ExpectTrayLength(*pony->content, 300 * 31);
  EXPECT_EQ(RowSize().y, 200);
}

TEST_F(PonyTest, ADoubleTapOnNextTakesNoPhoto) {
  EnterPony();
  engine::GameObject* next = world().Find("Next");
  ASSERT_NE(next, nullptr);
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  TapObject(*next);
  Frames(3);
  // The second tap of the double tap lands on the camera, which now sits where next was.
  TapObject(*pony->printScreenBtn);
  Frames(2);
  engine::SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("the camera was pressed just after next; no photo"));
  EXPECT_FALSE(pony->printScreenDialog->activeSelf());
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "Screenshot"));
  // A moment later the camera works.
  Frames(static_cast<int>(PonyControl::kCameraWait * 60) + 1);
  TapObject(*pony->printScreenBtn);
  EXPECT_TRUE(pony->printScreenDialog->activeSelf());
}

class PonyBackgroundTest : public PonyTest {
 protected:
  void ToBackgrounds() {
    EnterPony();
    pony->NextScene();
    Frames(2);
  }
  void Choose(int i) {
    Select(pony->content->child(static_cast<size_t>(i)));
    pony->ChangeBG();
  }
  engine::Color Cover() { return pony->bgTemp->color(); }
};

TEST_F(PonyBackgroundTest, AChoiceFadesTheOldBackgroundOut) {
  CountClicks();
  ToBackgrounds();
  auto before = pony->bgTemp->sprite;
  int clicks = Clicks();
  Choose(0);  // the first press always fades, bg_0 too
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(pony->nowBgType(), "0");
  EXPECT_EQ(pony->bg->sprite, pony->bgs[0]);
  EXPECT_EQ(pony->heart->parent(), pony->content->child(0));
  Frames(61);
  EXPECT_EQ(pony->bgTemp->sprite, before);
  EXPECT_GT(Cover().a, 0);
  EXPECT_LT(Cover().a, 1);
  Frames(62);
  EXPECT_EQ(pony->bgTemp->sprite, pony->bgs[0]);
  EXPECT_EQ(Cover().a, 1);
  EXPECT_FALSE(pony->bgChange.IsActive());

  // The same one again: no click, no fade.
  clicks = Clicks();
  Choose(0);
  EXPECT_EQ(Clicks(), clicks);
  Frames(2);
  EXPECT_EQ(Cover().a, 1);
}

TEST_F(PonyBackgroundTest, ASecondChoiceDuringAFadeStartsFromTheFirst) {
  ToBackgrounds();
  Choose(4);
  Frames(30);
  ASSERT_LT(Cover().a, 1);
  Choose(9);
  // The cover shows the first choice whole, then fades out to the second.
  EXPECT_EQ(pony->bgTemp->sprite, pony->bgs[4]);
  EXPECT_EQ(Cover().a, 1);
  EXPECT_EQ(pony->bg->sprite, pony->bgs[9]);
  Frames(121);
  EXPECT_EQ(pony->bgTemp->sprite, pony->bgs[9]);
  EXPECT_EQ(Cover().a, 1);
}

TEST_F(PonyBackgroundTest, ABackgroundOutsideTheRowIsLoggedAndKept) {
  ToBackgrounds();
  Choose(2);
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  for (const char* v : {"31", "-1", "x", "", "07"}) pony->SetNowBgType(v);
  EXPECT_EQ(log.Count("(0..30); kept"), 5);
  EXPECT_EQ(pony->nowBgType(), "2");
  EXPECT_EQ(pony->bg->sprite, pony->bgs[2]);
}

TEST_F(PonyBackgroundTest, TheCameraShowsThePhotoAndKeepsIt) {
  ToBackgrounds();
  Choose(2);
  Frames(125);
  engine::GameObject* dialog = pony->printScreenDialog.get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->activeSelf());
  TapObject(*pony->printScreenBtn);
  ASSERT_TRUE(dialog->activeSelf());
  auto* shown = dialog->child(0)->child(0)->GetComponent<engine::Image>();
  ASSERT_TRUE(shown->sprite);
  // The whole screen's picture, 1336 high (the frame shows it cut to its window).
  ASSERT_TRUE(shown->sprite->texture);
  EXPECT_EQ(shown->sprite->texture->width(), 752);
  EXPECT_EQ(shown->sprite->texture->height(), 1336);
  eng->photos().Wait();
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir / "data" / "Screenshot"))
    files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  Frames(185);  // held 1 s, faded over 2 s, then gone
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(pony->printScreenBtn->activeSelf());  // ready for the next photo
}

}  // namespace

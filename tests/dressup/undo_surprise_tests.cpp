// Undo and surprise me in every chooser scene, played through the input path: an undo takes
// back one pick at a time to exactly how the scene was entered (stored look, figure, marker),
// a surprise picks in every category without touching a lock, and one undo takes it back.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton_player.hpp"
#include "engine/ui_image.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/look_record.hpp"
#include "game/base/random.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/dressup/change_jewel.hpp"
#include "game/dressup/pick_feedback.hpp"
#include "game/dressup/pick_history.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;
using engine::GameObject;

// Everything a child could see or the next scene could read, as one comparable text: the
// stored look, the lock keys, the skin (and animation) of every skeleton, the pictures of the
// figure and the backgrounds, the placed gems and where the marker sits.
class UndoTest : public ChainTest {
 protected:
  std::string Look() {
    std::string out;
    engine::PreferenceStore& st = prefs();
    std::vector<std::string> keys = st.Keys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& k : keys)
      if (IsLookKey(k) || k.ends_with("_lock"))
        out += k + "=" + st.GetString(k, "#") + "/" + std::to_string(st.GetInt(k, -7)) + ";";
    for (const char* stand : {"Princess", "Jewel", "Pony"})
      if (GameObject* s = world().Find(stand)) {
        for (auto* p : s->GetComponentsInChildren<engine::SkeletonPlayer>(true)) {
          skeleton::Skeleton* sk = p->skeleton();
          if (!sk) continue;
          out += p->gameObject().name() + ":" + (sk->skin() ? sk->skin()->name() : "") + ";";
          if (p->state())
            if (const skeleton::TrackEntry* e = p->state()->Current(0))
              if (e->animation().name.starts_with("pose")) out += e->animation().name + ";";
        }
        if (auto* img = s->GetComponent<engine::Image>())
          out += "picture " + (img->sprite ? img->sprite->name : "") + ";";
      }
    if (GameObject* jewel = world().Find("Jewel"))
      if (auto* c = jewel->GetComponent<game::ChangeJewel>())
        out += "gems " + std::to_string(c->placedGems().size()) + ";";
    if (GameObject* stand = world().Find("Princess"))
      if (auto* race = stand->GetComponent<game::PrincessFaceRace>())
        out += "face " + std::to_string(race->faceIndex) + " tone " +
               std::to_string(race->raceIndex) + ";";
    for (const char* layer : {"bg", "bgTemp"})
      if (GameObject* o = world().Find(layer))
        if (auto* img = o->GetComponent<engine::Image>())
          out += std::string(layer) + " " + (img->sprite ? img->sprite->name : "") + ";";
    if (GameObject* heart = world().Find("Heart")) {
      const engine::Vec3 at = heart->transform().localPosition();
      out += "marker on " + (heart->parent() ? heart->parent()->name() : std::string()) + " at " +
             std::to_string(static_cast<int>(std::lround(at.x))) + "," +
             std::to_string(static_cast<int>(std::lround(at.y))) + ";";
    }
    return out;
  }
  static bool IsLookKey(const std::string& k) {
    for (const char* l :
         {game::look::kRaceIndex, game::look::kFaceIndex, game::look::kPink, game::look::kHairType,
          game::look::kHairColor, game::look::kDressId, game::look::kShoesId, game::look::kIsFairy,
          game::look::kWingId, game::look::kBagType, game::look::kGloveType, game::look::kBgType})
      if (k == l) return true;
    for (const char* l : game::look::kMakeupKeys)
      if (k == l) return true;
    return false;
  }

  // Taps a named object, scrolled into view first when it lies in a row.
  void Press(const std::string& name) {
    GameObject* o = world().Find(name);
    ASSERT_TRUE(o) << name;
    GameObject* content = o->parent();
    if (content && content->name() == "Content")
      TapInRow(*content, *o);
    else
      TapObject(*o);
    // A tab's row glides back to its start: the next tap finds its card where it stays.
    const bool tab = name.ends_with("Tab") || name.starts_with("tab_");
    Settle(tab ? 40 : 8);
  }
  // Lets a background's cross-fade end: the look is compared at rest.
  void Settle(int frames = 8) {
    Frames(frames);
    for (const char* stand : {"Princess", "Pony"})
      if (GameObject* s = world().Find(stand))
        for (auto& c : s->components())
          if (auto* fade = dynamic_cast<game::BgCrossFade*>(c.get()))
            FramesUntil([fade] { return !fade->fading() && !fade->loading(); }, 300);
  }
  void Undo() { Press("Undo"); }
  void Surprise() { Press("Surprise"); }
  game::pick::History* History() { return game::pick::History::Of(world().Find("Canvas")); }

  void EnterScene(const char* scene) {
    if (std::string(scene) == game::scenes::kWings) prefs().SetInt(game::look::kIsFairy, 0);
    Enter(scene);
    Frames(60);
  }
};

// A scene and two picks in it, each after the tab presses that show its row.
struct Case {
  const char* scene;
  std::vector<std::string> firstTabs;
  std::string first;
  std::vector<std::string> secondTabs;
  std::string second;
};

const Case kCases[] = {
    {game::scenes::kMakeup, {}, "BLUSH_2", {}, "BLUSH_5"},
    {game::scenes::kHair, {}, "hairBtn_4", {}, "hairBtn_7"},
    {game::scenes::kDress, {}, "dressBtn_2", {}, "dressBtn_5"},
    {game::scenes::kWings, {}, "wingBtn_2", {}, "wingBtn_3"},
    {game::scenes::kShoes, {}, "shoesBtn_1", {}, "shoesBtn_4"},
    {game::scenes::kBag, {"BagTab"}, "bag_2", {"GloveTab"}, "glove_3"},
    {game::scenes::kBackground, {}, "bg_3", {}, "bg_5"},
    {game::scenes::kPose, {}, "pose_2", {}, "pose_5"},
    {game::scenes::kCrown, {"ShapeTab"}, "crown_2", {"GemTab"}, "diamond_3"},
    {game::scenes::kEarrings, {}, "earring_3", {}, "earring_1"},
    {game::scenes::kPony, {"tab_0"}, "hair_2", {"tab_1"}, "wing_3"},
    {game::scenes::kRaceFace, {}, "face_2", {}, "face_4"},
};

TEST_F(UndoTest, EachUndoTakesBackOnePickDownToTheSceneAsEntered) {
  engine::SetLogToStderr(false);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scene);
    Restart();
    EnterScene(c.scene);
    const std::string entered = Look();
    // Nothing picked yet: an undo changes nothing.
    Undo();
    EXPECT_EQ(Look(), entered);
    for (const std::string& n : c.firstTabs) Press(n);
    Press(c.first);
    const std::string afterFirst = Look();
    EXPECT_NE(afterFirst, entered);
    // A tab press is no pick: what the undo brings back is the look just before the pick.
    for (const std::string& n : c.secondTabs) Press(n);
    const std::string beforeSecond = Look();
    Press(c.second);
    EXPECT_NE(Look(), beforeSecond);
    Undo();
    EXPECT_EQ(Look(), beforeSecond);
    Undo();
    EXPECT_EQ(Look(), entered);
    // Past the start nothing more happens, and a pick after the undo is taken as ever.
    Undo();
    EXPECT_EQ(Look(), entered);
    for (const std::string& n : c.firstTabs) Press(n);
    Press(c.first);
    EXPECT_EQ(Look(), afterFirst);
  }
}

TEST_F(UndoTest, AnUndoAcrossATabSwitchTakesBackThePickOfTheOtherTab) {
  EnterScene(game::scenes::kBag);
  Press("bag_2");
  Press("GloveTab");
  Press("glove_3");
  ASSERT_EQ(prefs().GetString(game::look::kGloveType), "3");
  Undo();
  EXPECT_FALSE(prefs().HasKey(game::look::kGloveType));
  EXPECT_EQ(prefs().GetString(game::look::kBagType), "2");
  // The bag is taken back from the glove tab; the tab shown stays as the child left it.
  Undo();
  EXPECT_FALSE(prefs().HasKey(game::look::kBagType));
  auto* bag = world().Find("Princess")->GetComponent<game::ChangeBag>();
  EXPECT_FALSE(bag->nowBagBtn());
  EXPECT_FALSE(History()->CanUndo());
}

TEST_F(UndoTest, ABackgroundPickFadesBack) {
  EnterScene(game::scenes::kBackground);
  auto* bg = world().Find("Princess")->GetComponent<game::ChangeBG>();
  Press("bg_4");
  ASSERT_EQ(prefs().GetString(game::look::kBgType), "4");
  GameObject* undo = world().Find("Undo");
  TapObject(*undo);
  EXPECT_TRUE(bg->fading() || bg->loading());
  Settle();
  EXPECT_FALSE(bg->fading());
  EXPECT_EQ(prefs().GetString(game::look::kBgType), "0");
  EXPECT_EQ(bg->nowBgType(), "");
}

// Every lock key as it is now.
std::map<std::string, int> Locks(engine::PreferenceStore& st) {
  std::map<std::string, int> out;
  for (const std::string& k : st.Keys())
    if (k.ends_with("_lock")) out[k] = st.GetInt(k, -9);
  return out;
}

// Scenes, the stored keys a surprise sets in them, and rows whose locks it must respect.
struct SurpriseCase {
  const char* scene;
  std::vector<const char*> keys;
};

const SurpriseCase kSurprises[] = {
    {game::scenes::kMakeup,
     {"xoa_lenL", "xoa_ebL", "xoa_eyelashL_up", "xoa_lip_up", "xoa_eye_blushR", "xoa_pink"}},
    {game::scenes::kHair, {game::look::kHairType, game::look::kHairColor}},
    {game::scenes::kDress, {game::look::kDressId}},
    {game::scenes::kWings, {game::look::kWingId}},
    {game::scenes::kShoes, {game::look::kShoesId}},
    {game::scenes::kBag, {game::look::kBagType, game::look::kGloveType}},
    {game::scenes::kBackground, {game::look::kBgType}},
    {game::scenes::kPose, {}},
    {game::scenes::kNecklace, {}},
    {game::scenes::kPony, {}},
    {game::scenes::kRaceFace, {}},
};

class SurpriseTest : public UndoTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    UndoTest::SetUp();
    hostCalls.answers["isAdOpen"] = GetParam();
    Restart();
  }
};

TEST_P(SurpriseTest, ASurprisePicksInEveryCategoryAndOneUndoTakesItBack) {
  engine::SetLogToStderr(false);
  const bool ads = GetParam();
  for (const SurpriseCase& c : kSurprises) {
    SCOPED_TRACE(c.scene);
    Restart();
    game::rng::Seed(11);
    EnterScene(c.scene);
    const std::string entered = Look();
    const std::map<std::string, int> locks = Locks(prefs());
    bool lockedSeen = false;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      Surprise();
      EXPECT_NE(Look(), entered);
      for (const char* k : c.keys) EXPECT_TRUE(prefs().HasKey(k)) << k;
      // What the marker sits on was picked: never a locked card while ads are on.
      GameObject* heart = world().Find("Heart");
      GameObject* card = heart ? heart->parent() : nullptr;
      if (card && card->GetComponent<game::ItemLock>()) lockedSeen = true;
      EXPECT_EQ(Locks(prefs()), locks);
    }
    EXPECT_FALSE(ads && lockedSeen);
    // Three surprises are three steps; each undo takes one whole surprise back.
    for (int i = 0; i < 3; ++i) Undo();
    EXPECT_EQ(Look(), entered);
    EXPECT_EQ(Locks(prefs()), locks);
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, SurpriseTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "AdsOn" : "AdsOff"; });

// Rows whose options at odd places carry the lock: the stored number of option i is
// i + first.
struct LockedRow {
  const char* scene;
  const char* key;
  int first;
};
const LockedRow kLockedRows[] = {
    {game::scenes::kDress, game::look::kDressId, 0},
    {game::scenes::kShoes, game::look::kShoesId, 0},
    {game::scenes::kWings, game::look::kWingId, 1},
    {game::scenes::kBag, game::look::kBagType, 1},
    {game::scenes::kBag, game::look::kGloveType, 1},
    {game::scenes::kBackground, game::look::kBgType, 0},
};

TEST_P(SurpriseTest, ALockedOptionComesUpOnlyWithAdsOff) {
  engine::SetLogToStderr(false);
  const bool ads = GetParam();
  for (const LockedRow& r : kLockedRows) {
    SCOPED_TRACE(std::string(r.scene) + " " + r.key);
    Restart();
    game::rng::Seed(5);
    EnterScene(r.scene);
    bool locked = false;
    for (int i = 0; i < 14; ++i) {
      // Only the stored numbers count here: no need to wait for a fade.
      TapObject(*world().Find("Surprise"));
      const int n = std::stoi(prefs().GetString(r.key));
      locked = locked || (n - r.first) % 2 == 1;
      if (ads) {
        EXPECT_EQ((n - r.first) % 2, 0) << r.key << " " << n << " is locked";
      }
    }
    // Fourteen draws from half locked options: one of them comes up with ads off.
    EXPECT_EQ(locked, !ads);
  }
}

TEST_F(UndoTest, ASurpriseIsFeltLikeAPickAndShowsWhatCameUp) {
  game::rng::Seed(3);
  EnterScene(game::scenes::kDress);
  TapObject(*world().Find("Surprise"));
  auto* hop = world().Find("Princess")->GetComponent<game::feel::HappyHop>();
  ASSERT_TRUE(hop);
  EXPECT_TRUE(hop->playing());
  auto* sparkle = world().Find("Canvas")->GetComponentInChildren<game::feel::PickSparkle>();
  ASSERT_TRUE(sparkle);
  EXPECT_TRUE(sparkle->playing());
  // However far along the row it lies, the dress that came up is in view under the marker.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    Surprise();
    GameObject* card = world().Find("dressBtn_" + prefs().GetString(game::look::kDressId));
    ASSERT_TRUE(card);
    EXPECT_EQ(world().Find("Heart")->parent(), card);
    const float x = card->transform().position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, eng->canvasWidth());
  }
}

TEST_F(UndoTest, LeavingTheSceneEndsItsHistory) {
  EnterScene(game::scenes::kDress);
  Press("dressBtn_2");
  ASSERT_TRUE(History()->CanUndo());
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kShoes));
  Frames(30);
  ASSERT_TRUE(History());
  EXPECT_FALSE(History()->CanUndo());
  // The dress picked in the dress scene stays.
  Undo();
  EXPECT_EQ(prefs().GetString(game::look::kDressId), "2");
}

}  // namespace

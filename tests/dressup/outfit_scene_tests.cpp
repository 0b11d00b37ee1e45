// The dress, wing, shoes and bag scenes as they are set up: what a visit shows and stores
// before any press, the rows and their locks, taps through the input path, and where each
// scene's next control leads on either route.
#include <functional>

#include "../support/row_checks.hpp"
#include "engine/ui_layout.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/change_shoes.hpp"
#include "game/dressup/change_wing.hpp"
#include "game/dressup/pony_control.hpp"
#include "outfit_fixture.hpp"

namespace {

using chaintest::OutfitTest;
using game::ChangeBag;
using game::ChangeDress;
using game::ChangeShoes;
using game::ChangeWing;
namespace look = game::look;
namespace scenes = game::scenes;

// Works on whole scenes rather than on a chooser built alone: a test loads the scene, lets its own
// start run and then reads the chooser, the figure's skins and the stored record. The pointers
// returned belong to the loaded scene, so take a new one after each scene change.
class OutfitSceneTest : public OutfitTest {
 protected:
  // Uses EXPECT because gtest's ASSERT macros only compile in functions returning void. A missing
  // chooser therefore fails the test under the scene's name and null still goes back to the
  // caller.
  template <class C>
  C* EnterScene(const char* scene) {
    Enter(scene);
    C* c = world().FindObjectOfType<C>();
    EXPECT_NE(c, nullptr) << scene;
    return c;
  }
  void TapNext() { TapObject(*world().Find("Next")); }
  // Next, and the chooser of the scene it leads to once that has started.
  template <class C>
  C* GoOn(const char* scene) {
    // Null comes back both when the scene never arrives and when it has no chooser of this type,
    // so callers assert the result before using it.
    TapNext();
    if (!WaitForScene(scene)) return nullptr;
    Frames(2);
    return world().FindObjectOfType<C>();
  }
  float Spacing(const engine::Ref<engine::GameObject>& content) {
    return content->GetComponent<engine::HorizontalLayoutGroup>()->spacing;
  }
};

// Each scene resets only its own record, so the values stored here must differ from zero to show
// the reset. Hair belongs to none of these scenes and stays: type 4 with no colour stored gives
// "hair4_0".
TEST_F(OutfitSceneTest, AVisitShowsOptionZeroWhileTheRecordSaysZero) {
  prefs().SetString(look::kDressId, "12");
  prefs().SetString(look::kShoesId, "7");
  prefs().SetString(look::kWingId, "9");
  prefs().SetString(look::kHairType, "4");
  prefs().SetInt(look::kIsFairy, 0);

  ChangeDress* dress = EnterScene<ChangeDress>(scenes::kDress);
  EXPECT_EQ(prefs().GetString(look::kDressId), "0");
  EXPECT_EQ(Skin(dress->dress), "dress0");
  EXPECT_EQ(Skin(dress->hair), "hair4_0");

  // The dress scene has just reset this to "0". Storing 12 again lets the later scenes show that
  // they restore the dress rather than fall back on option zero.
  prefs().SetString(look::kDressId, "12");
  ChangeWing* wing = EnterScene<ChangeWing>(scenes::kWings);
  EXPECT_EQ(prefs().GetString(look::kWingId), "0");
  EXPECT_EQ(Skin(wing->wing), "wing0");
  EXPECT_EQ(Skin(wing->dress), "dress12");

  ChangeShoes* shoes = EnterScene<ChangeShoes>(scenes::kShoes);
  EXPECT_EQ(prefs().GetString(look::kShoesId), "0");
  EXPECT_EQ(Skin(shoes->body), "s0");
  EXPECT_EQ(Skin(shoes->dress), "dress12");
  EXPECT_EQ(Skin(shoes->wing), "wing0");  // a fairy keeps her (empty) wings on

  // Left without a press: the bag scene dresses her in exactly that.
  ChangeBag* bag = EnterScene<ChangeBag>(scenes::kBag);
  EXPECT_EQ(Skin(bag->dress), "dress12");
  EXPECT_EQ(Skin(bag->body), "s0");
  EXPECT_EQ(Skin(bag->wing), "wing0");
  EXPECT_EQ(Skin(bag->hair), "hair4_0");
}

// Rows hidden at the start must write no lock keys until they are shown, and none at all while ads
// are off. Every case checks a button at an odd place against the free one just before it.
TEST_F(OutfitSceneTest, AHiddenRowsLocksStartWhenItFirstShows) {
  auto gloves = [](engine::World& w) { w.FindObjectOfType<ChangeBag>()->ChangeBtnType(false); };
  auto ponyTab = [](const char* tab) {
    return [tab](engine::World& w) { w.FindObjectOfType<game::PonyControl>()->SetBtnType(tab); };
  };
  struct Case {
    const char* name;
    const char* scene;
    // Runs after the scene is loaded, since the chooser it looks up doesn't exist before then.
    std::function<void(engine::World&)> show;
    const char* locked;  // while ads are on
    const char* free;
    bool adsOn;
  };
  const Case cases[] = {
      {"the glove row", scenes::kBag, gloves, "glove_2", "glove_1", true},
      {"the glove row, ads off", scenes::kBag, gloves, "glove_2", "glove_1", false},
      {"the pony's wings", scenes::kPony, ponyTab("1"), "wing_1", "wing_0", true},
      {"the pony's horns", scenes::kPony, ponyTab("2"), "horn_1", "horn_0", true},
      {"the pony's boots", scenes::kPony, ponyTab("3"), "boot_1", "boot_0", true},
      {"the pony's tails", scenes::kPony, ponyTab("4"), "tail_1", "tail_0", true},
      {"the pony's wings, ads off", scenes::kPony, ponyTab("1"), "wing_1", "wing_0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Preferences outlive a scene change. Without this, the "glove_2_lock" written by the first
    // case would fail the hidden-row check of the second.
    prefs().DeleteAll();
    hostCalls.answers["isAdOpen"] = c.adsOn;
    Enter(c.scene);
    const std::string lockKey = std::string(c.locked) + "_lock";
    EXPECT_FALSE(prefs().HasKey(lockKey)) << "the row is still hidden";
    c.show(world());
    Frames(2);
    engine::GameObject* locked = world().Find(c.locked);
    engine::GameObject* free = world().Find(c.free);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(free, nullptr);
    // One expectation covers both settings: with ads on the key and the lock object must exist,
    // with ads off neither may.
    EXPECT_EQ(prefs().HasKey(lockKey), c.adsOn);
    EXPECT_EQ(locked->Find("lock") != nullptr, c.adsOn);
    EXPECT_FALSE(prefs().HasKey(std::string(c.free) + "_lock"));
    EXPECT_EQ(free->Find("lock"), nullptr);
  }
}

// Odd places count from zero, whatever the names say. Dress and shoe buttons are numbered from 0,
// so place 1 is dressBtn_1; wing and bag buttons are numbered from 1, so place 1 is wingBtn_2 or
// bag_2.
TEST_F(OutfitSceneTest, RowsLockTheirOddPlacesAndFollowTheirLengthRules) {
  hostCalls.answers["isAdOpen"] = true;
  struct Row {
    const char* scene;
    const char* firstLocked;  // the second button
    const char* firstFree;
    // Children of the content, hidden ones included: the bag scene's 50 are 25 bags and 25 gloves.
    int count;
  };
  const Row rows[] = {{scenes::kDress, "dressBtn_1", "dressBtn_2", 40},
                      {scenes::kWings, "wingBtn_2", "wingBtn_3", 25},
                      {scenes::kShoes, "shoesBtn_1", "shoesBtn_2", 30},
                      {scenes::kBag, "bag_2", "bag_3", 50}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    Enter(r.scene);
    engine::GameObject* content = world().Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(static_cast<int>(content->childCount()), r.count);
    // The buttons are there as soon as the scene is entered, but their locks need a frame to
    // start.
    Frames(1);
    EXPECT_NE(world().Find(r.firstLocked)->Find("lock"), nullptr);
    EXPECT_EQ(world().Find(r.firstFree)->Find("lock"), nullptr);
    EXPECT_TRUE(prefs().HasKey(std::string(r.firstLocked) + "_lock"));
  }
  // The glove row's locks start once the row is first shown, keyed by their own names.
  ChangeBag* gloves = world().FindObjectOfType<ChangeBag>();
  // No scene is entered here: the bag scene is still loaded because it is the last row of the
  // table. Keep it last if rows are added.
  EXPECT_FALSE(prefs().HasKey("glove_2_lock"));
  gloves->ChangeBtnType(false);
  Frames(2);
  EXPECT_TRUE(prefs().HasKey("glove_2_lock"));
  EXPECT_NE(gloves->gloveBtns[1]->Find("lock"), nullptr);
  EXPECT_FALSE(prefs().HasKey("glove_1_lock"));

  ChangeDress* dress = EnterScene<ChangeDress>(scenes::kDress);
  float w0 = dress->btns.front()->transform().rectSize().x;
  // The spacing makes up whatever the card's width leaves of a 277 pitch. A card 166 wide gets 277
  // - 166 = 111, and the rule's length is then (111 + 166) x 40 + 166 = 11246.
  EXPECT_NEAR(Spacing(dress->content), 277 - w0, 1e-3);
  rowcheck::ExpectTrayLength(*dress->content, (277 - w0 + 166) * 40 + 166);
  ChangeShoes* shoes = EnterScene<ChangeShoes>(scenes::kShoes);
  w0 = shoes->btns.front()->transform().rectSize().x;
  rowcheck::ExpectTrayLength(*shoes->content, (277 - w0 + 166) * 30 + 166);
  ChangeWing* wing = EnterScene<ChangeWing>(scenes::kWings);
  EXPECT_EQ(Spacing(wing->content), 0);
  EXPECT_EQ(wing->content->transform().sizeDelta(), (engine::Vec2{6806, 200}));
  // The wing cards share the fixed length out: the last one ends inside it.
  engine::Canvas::ForceUpdateCanvases(world());
  const engine::Transform& last = wing->btns.back()->transform();
  // An even split of 6806 among 25 cards gives about 272 each, which puts the last centre near
  // 6670. The lower bound catches cards bunched at the start, the upper one a last card whose
  // right edge runs out of the row.
  EXPECT_GT(last.localPosition().x, 6000);
  EXPECT_LE(last.localPosition().x + last.rectSize().x / 2, 6806 + 0.5f);
  ChangeBag* bag = EnterScene<ChangeBag>(scenes::kBag);
  // Counts 25 cards, not 50, because the hidden glove row takes no length.
  rowcheck::ExpectTrayLength(*bag->content, (Spacing(bag->content) + 200) * 25);
}

TEST_F(OutfitSceneTest, ATappedCardDressesThePrincessAndALockedOneOpensTheDialog) {
  hostCalls.answers["isAdOpen"] = true;
  ChangeDress* dress = EnterScene<ChangeDress>(scenes::kDress);
  Frames(1);
  // Place 6 is even and so free with ads on; place 7, tapped below, is locked and must leave both
  // the skin and the record at 6.
  TapInRow(*dress->content, *dress->btns[6]);
  EXPECT_EQ(Skin(dress->dress), "dress6");
  EXPECT_EQ(prefs().GetString(look::kDressId), "6");
  EXPECT_EQ(dress->dressId(), "6");
  EXPECT_EQ(dress->heart->parent(), dress->btns[6].get());
  TapInRow(*dress->content, *dress->btns[7]);
  Frames(2);
  EXPECT_NE(world().FindWithTag("AdsDialog"), nullptr);
  EXPECT_EQ(Skin(dress->dress), "dress6");
  EXPECT_EQ(prefs().GetString(look::kDressId), "6");
}

TEST_F(OutfitSceneTest, TheNextControlsFollowTheRoute) {
  // The route after the bag depends on whether a background scene is registered; without one, next
  // goes back to the main scene.
  const bool background = engine::SceneRegistry::Get().Has(scenes::kBackground);
  const char* afterBag = background ? scenes::kBackground : scenes::kMain;
  struct Case {
    bool fairy;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {true, scenes::kDress, scenes::kWings}, {false, scenes::kDress, scenes::kShoes},
      {true, scenes::kWings, scenes::kShoes}, {true, scenes::kShoes, scenes::kBag},
      {false, scenes::kShoes, scenes::kBag},  {false, scenes::kBag, afterBag}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.fairy ? " fairy" : " plain"));
    // The key's presence alone makes her a fairy, so the plain route needs it deleted; storing
    // another number would not do.
    if (c.fairy)
      prefs().SetInt(look::kIsFairy, 0);
    else
      prefs().DeleteKey(look::kIsFairy);
    Enter(c.from);
    TapNext();
    EXPECT_TRUE(WaitForScene(c.to));
  }
}

TEST_F(OutfitSceneTest, NextPressedAgainWhileTheNextSceneLoadsStartsOneLoad) {
  engine::Ref<ChangeDress> dress(EnterScene<ChangeDress>(scenes::kDress));
  // Every background load asks the preloader once; this one counts them and is done at once.
  int loads = 0;
  world().SetPreloader([&loads](const std::vector<std::string>&) {
    ++loads;
    return std::function<float()>([] { return 1.0f; });
  });
  // Two direct calls bypass the input path, so they test the scene's own guard; the tap after them
  // tests that input is off as well.
  dress->NextScene();
  dress->NextScene();
  TapNext();  // the tap finds the input off: the scene is already on its way
  EXPECT_EQ(loads, 1);
  ASSERT_TRUE(WaitForScene(scenes::kShoes));
  engine::Ref<ChangeShoes> shoes(world().FindObjectOfType<ChangeShoes>());
  ASSERT_TRUE(shoes);
  // Long enough for a stray second load to show itself. It would bring up a scene of the same
  // name, so the name alone proves little: the reference to the first chooser must still be alive.
  Frames(60);
  EXPECT_TRUE(shoes);
  EXPECT_EQ(world().activeSceneName(), scenes::kShoes);
}

// Picks made by taps in one scene are what the next scene's figure wears, along the fairy
// route from the dress to the pose.
TEST_F(OutfitSceneTest, WhatIsPickedInOneSceneIsWornInTheNext) {
  prefs().SetInt(look::kIsFairy, 0);
  prefs().SetString(look::kHairType, "3");
  prefs().SetString(look::kHairColor, "P");
  ChangeDress* dress = EnterScene<ChangeDress>(scenes::kDress);
  Frames(1);
  // Places 5, 3 and 1 picked along this route are odd, so these taps only work while ads are off.
  // The test never turns them on.
  TapInRow(*dress->content, *dress->btns[5]);
  EXPECT_EQ(prefs().GetString(look::kDressId), "5");
  ChangeWing* wing = GoOn<ChangeWing>(scenes::kWings);
  ASSERT_NE(wing, nullptr);
  EXPECT_EQ(Skin(wing->dress), "dress5");
  TapInRow(*wing->content, *wing->btns[3]);  // wingBtn_4
  ChangeShoes* shoes = GoOn<ChangeShoes>(scenes::kShoes);
  ASSERT_NE(shoes, nullptr);
  EXPECT_EQ(Skin(shoes->dress), "dress5");
  TapInRow(*shoes->content, *shoes->btns[2]);
  ChangeBag* bag = GoOn<ChangeBag>(scenes::kBag);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(Skin(bag->dress), "dress5");
  // Wing and bag numbers run one ahead of their places: btns[3] is wing 4 and bagBtns[1] is bag 2,
  // while shoes at place 2 are "s2".
  EXPECT_EQ(Skin(bag->wing), "wing4");
  EXPECT_EQ(Skin(bag->body), "s2");
  EXPECT_EQ(Skin(bag->hair), "hair3_P");
  TapInRow(*bag->content, *bag->bagBtns[1]);  // bag_2
  // Without a registered background scene the route ends at the bag, and the test passes on what
  // it has checked so far.
  if (!engine::SceneRegistry::Get().Has(scenes::kBackground)) return;
  game::ChangeBG* bg = GoOn<game::ChangeBG>(scenes::kBackground);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(Skin(bg->dress), "dress5");
  EXPECT_EQ(Skin(bg->body), "s2");
  EXPECT_EQ(Skin(bg->wing), "wing4");
  EXPECT_EQ(Skin(bg->bag), "bagL2");
  EXPECT_EQ(Skin(bg->bagBelt), "bagL2");
  TapInRow(*bg->content, *bg->bgBtns[4]);
  game::ChangePose* pose = GoOn<game::ChangePose>(scenes::kPose);
  ASSERT_NE(pose, nullptr);
  EXPECT_EQ(Skin(pose->bag), "bagL2");
  EXPECT_EQ(Skin(pose->wing), "wing4");
  EXPECT_EQ(pose->bg->sprite->name, "bg4");
}

}  // namespace

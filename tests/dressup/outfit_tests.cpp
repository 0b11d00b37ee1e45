// The outfit choosers' behaviour on the layered princess: the fairy flag and the route it
// picks, the wing rules of the later scenes' restore, shoes on the body skeleton, the bag
// with its belt and the random move that ends in the idle loop, and presses that name no
// option.
#include "../support/row_checks.hpp"
#include "engine/log.hpp"
#include "game/base/random.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/change_shoes.hpp"
#include "game/dressup/change_wing.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/fairy_control.hpp"
#include "game/dressup/skin_tone.hpp"
#include "outfit_fixture.hpp"

namespace {

using chaintest::OutfitTest;
using game::ChangeBag;
using game::ChangeDress;
using game::ChangeShoes;
using game::ChangeWing;
namespace look = game::look;

// The rules' lengths were made for cards of one width: wider cards must never end past the
// row (they could not be reached), narrower ones leave at most one gap after the last.
TEST(RowRules, TheLengthKeepsEveryCardInsideAndNoEmptyTrayAfterThem) {
  struct Case {
    const char* what;
    game::option::LayoutRule rule;
    game::option::RowMetrics m;
    float spacing, length;
  };
  using game::option::CellsAfterSpacing;
  using game::option::Pitched;
  const Case cases[] = {
      // 40 cards 166 wide: the rule's 277 x 40 + 166 runs past them; one gap after the last.
      {"tail-wide cards",
       Pitched(277, 166, 40),
       {.count = 40, .firstWidth = 166, .widths = 6640},
       111,
       11080},
      // 262 wide: the rule says (15 + 166) x 40 + 166 = 7406, the cards end at 11065.
      {"wide cards",
       Pitched(277, 166, 40),
       {.count = 40, .firstWidth = 262, .widths = 10480},
       15,
       11065},
      // 150 wide: the rule says 293 x 40 + 166; one gap after the last card is 11080.
      {"narrow cards",
       Pitched(277, 166, 40),
       {.count = 40, .firstWidth = 150, .widths = 6000},
       127,
       11080},
      // (38 + 200) x 25 for 150-wide cards with 38 between: they end at 4662, 4700 with a gap.
      {"cells after spacing",
       CellsAfterSpacing(200),
       {.count = 25, .firstWidth = 150, .widths = 3750, .spacing = 38},
       38,
       4700},
      // Padding counts with what the cards take: the rule's 420 would cut the second card.
      {"padded",
       CellsAfterSpacing(200),
       {.count = 2, .firstWidth = 300, .widths = 600, .spacing = 10, .padding = 20},
       10,
       630},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<game::option::RowLayout> l = c.rule(c.m);
    ASSERT_TRUE(l.has_value());
    EXPECT_NEAR(l->spacing.value_or(c.m.spacing), c.spacing, 1e-3);
    EXPECT_NEAR(l->width, c.length, 1e-3);
  }
}

TEST_F(OutfitTest, TheFairyFlagCountsByItsPresenceAlone) {
  engine::World::BuildScope scope(world());
  auto* flag = world().CreateObject("Menu")->AddComponent<game::IfFairyControl>();
  EXPECT_STREQ(ChangeDress::NextSceneName(prefs()), game::scenes::kShoes);
  flag->SetFairyKey();
  EXPECT_TRUE(prefs().HasKey(look::kIsFairy));
  EXPECT_EQ(prefs().GetInt(look::kIsFairy), 0);
  EXPECT_STREQ(ChangeDress::NextSceneName(prefs()), game::scenes::kWings);
  // Any value, stored by whoever: still the fairy route.
  prefs().SetInt(look::kIsFairy, 5);
  EXPECT_STREQ(ChangeDress::NextSceneName(prefs()), game::scenes::kWings);
  prefs().SetString(look::kIsFairy, "");
  EXPECT_STREQ(ChangeDress::NextSceneName(prefs()), game::scenes::kWings);
  flag->DeleteFairyKey();
  EXPECT_STREQ(ChangeDress::NextSceneName(prefs()), game::scenes::kShoes);
  flag->DeleteFairyKey();  // twice is harmless
  EXPECT_FALSE(prefs().HasKey(look::kIsFairy));
}

TEST_F(OutfitTest, TheBagSceneShowsStoredWingsOnlyForAFairy) {
  struct Case {
    bool fairy;
    const char* wingId;  // null: absent
    const char* shown;   // the wing skeleton's skin after the start
  };
  const Case cases[] = {
      {true, "7", "wing7"},  // chosen wings
      {true, "0", "wing0"},  // the wing scene left without a press: the empty wings
      {true, "", "wing3"},   // nothing stored: as the scene set it up
      {true, nullptr, "wing3"},
      {false, "7", "wing3"},  // a plain princess: the old number shows nothing
      {false, nullptr, "wing3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fairy ? "fairy " : "plain ") + (c.wingId ? c.wingId : "absent"));
    Restart();
    prefs().DeleteKey(look::kIsFairy);
    prefs().DeleteKey(look::kWingId);
    if (c.fairy) prefs().SetInt(look::kIsFairy, 0);
    if (c.wingId) prefs().SetString(look::kWingId, c.wingId);
    ChangeBag* bag = Build<ChangeBag>({{"Wing", "wing3"}});
    EXPECT_EQ(Skin(bag->wing), c.shown);
    // The start keeps the stored number for the scenes after it.
    EXPECT_EQ(prefs().HasKey(look::kWingId), c.wingId != nullptr);
  }
}

TEST_F(OutfitTest, TheBagSceneDressesFromTheRecordAndForgetsTheOldBag) {
  prefs().SetInt(look::kRaceIndex, 1);
  prefs().SetString(look::kDressId, "12");
  prefs().SetString(look::kShoesId, "4");
  prefs().SetString(look::kBagType, "3");
  prefs().SetString(look::kGloveType, "9");
  prefs().SetString(look::kHairType, "5");
  ChangeBag* bag = Build<ChangeBag>();
  EXPECT_EQ(Skin(bag->dress), "dress12");
  EXPECT_EQ(Skin(bag->body), "s4");
  EXPECT_EQ(Skin(bag->hair), "hair5_0");
  // The shoes reset the body to its setup pose; the restore after them brings the tone back.
  const engine::Color tone = game::tone::ForRace(1)->skin;
  for (const char* slot : {"armL", "body2", "legR1", "legL2"})
    EXPECT_TRUE(Near(SlotColor(Sk(bag->body), slot), tone)) << slot;
  EXPECT_FALSE(prefs().HasKey(look::kBagType));
  EXPECT_FALSE(prefs().HasKey(look::kGloveType));
  EXPECT_EQ(bag->nowBagType(), "0");
  EXPECT_EQ(bag->nowGloveType(), "");
  // Poses belong to the pose scene: the random moves are the idle and the four others.
  EXPECT_EQ(bag->anis,
            (std::vector<std::string>{"0_idle", "1_twirl", "2_wave", "3_curtsy", "4_jump"}));
}

TEST_F(OutfitTest, AShoeChangeRunsTheRestoreAgain) {
  prefs().SetInt(look::kRaceIndex, 2);
  prefs().SetInt(look::kFaceIndex, 3);
  prefs().SetString("xoa_lip_up", "lip_up5");
  prefs().SetString("xoa_ebL", "ebL3");
  prefs().SetString(look::kDressId, "6");
  ChangeShoes* shoes = Build<ChangeShoes>({{"Body", "s0"}});
  EXPECT_EQ(prefs().GetString(look::kShoesId), "0");
  EXPECT_FALSE(shoes->shoesId());
  EXPECT_EQ(Skin(shoes->dress), "dress6");  // the restore puts the stored dress on

  Select("shoesBtn_17");
  shoes->ChangeShoesType();
  EXPECT_EQ(shoes->shoesId(), "17");
  EXPECT_EQ(prefs().GetString(look::kShoesId), "17");
  EXPECT_EQ(Skin(shoes->body), "s17");
  EXPECT_EQ(Shown(Sk(shoes->body), "shoeR"), "shoeR");
  const engine::Color tone = game::tone::ForRace(2)->skin;
  for (const char* slot : {"armRU", "armL", "body2", "legR2", "legL1"})
    EXPECT_TRUE(Near(SlotColor(Sk(shoes->body), slot), tone)) << slot;
  EXPECT_TRUE(Near(SlotColor(Sk(shoes->hand), "handR1"), tone));
  skeleton::Skeleton& face = Sk(shoes->face);
  EXPECT_TRUE(Near(SlotColor(face, "earL"), tone));
  EXPECT_EQ(face.FindSlot("face")->attachment->atlas(),
            eng->assets().LoadAtlas(game::face::AtlasPath(3)));
  EXPECT_EQ(Shown(face, "xoa_lip_up"), "lip_up5");
  EXPECT_TRUE(Near(SlotColor(face, "xoa_lip_up"), engine::Color::White()));
  EXPECT_EQ(Shown(face, "xoa_ebL"), "ebL3");
  EXPECT_EQ(Skin(shoes->dress), "dress6");
  EXPECT_EQ(shoes->heart->parent(), world().Find("shoesBtn_17"));
}

TEST_F(OutfitTest, TheFirstWingButtonCarriesWingOne) {
  prefs().SetInt(look::kIsFairy, 0);
  prefs().SetString(look::kWingId, "9");
  ChangeWing* wing = Build<ChangeWing>({{"Wing", "wing0"}});
  EXPECT_EQ(prefs().GetString(look::kWingId), "0");
  EXPECT_EQ(Skin(wing->wing), "wing0");
  ASSERT_EQ(wing->btns.size(), 25u);
  EXPECT_EQ(wing->btns.front()->name(), "wingBtn_1");
  EXPECT_EQ(wing->btns.back()->name(), "wingBtn_25");
  Select("wingBtn_1");
  wing->ChangeWingType();
  EXPECT_EQ(Skin(wing->wing), "wing1");
  EXPECT_EQ(prefs().GetString(look::kWingId), "1");
  EXPECT_EQ(wing->wingId(), "1");
}

TEST_F(OutfitTest, APressThatNamesNoOptionIsLoggedAndIgnored) {
  ChangeDress* dress = Build<ChangeDress>({{"Dress", "dress0"}});
  ChangeWing* wing = Build<ChangeWing>({{"Wing", "wing0"}});
  struct Case {
    const char* name;
    bool wingRow;
  };
  const Case cases[] = {{"dressBtn", false},    {"dressBtn_", false},   {"dressBtn_x2", false},
                        {"dressBtn_40", false}, {"dressBtn_-1", false}, {"dressBtn_99999", false},
                        {"wingBtn_0", true},    {"wingBtn_26", true},   {"wingBtn", true}};
  engine::SetLogToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Select(c.name);
    if (c.wingRow)
      wing->ChangeWingType();
    else
      dress->ChangeDressType();
    EXPECT_EQ(log.Count(std::string("\"") + c.name + "\""), 1);
    EXPECT_EQ(log.Count("press ignored"), 1);
    EXPECT_FALSE(dress->dressId());
    EXPECT_FALSE(wing->wingId());
    EXPECT_EQ(prefs().GetString(look::kDressId), "0");
    EXPECT_EQ(prefs().GetString(look::kWingId), "0");
    EXPECT_EQ(Skin(dress->dress), "dress0");
    EXPECT_EQ(Skin(wing->wing), "wing0");
  }
  // Nothing selected at all.
  events->SetSelectedGameObject(nullptr);
  engine::LogCapture log;
  dress->ChangeDressType();
  EXPECT_TRUE(log.Contains("no pressed button"));
  // A number with a leading zero is that option, stored the usual way.
  Select("dressBtn_07");
  dress->ChangeDressType();
  EXPECT_EQ(prefs().GetString(look::kDressId), "7");
  EXPECT_EQ(Skin(dress->dress), "dress7");
}

class BagMoveTest : public OutfitTest {
 protected:
  void SetUp() override {
    OutfitTest::SetUp();
    bag = Build<ChangeBag>();
  }
  // Every skeleton of the princess.
  std::vector<engine::Ref<engine::GameObject>> Layers() {
    return {bag->wing,      bag->hairBack, bag->body, bag->dress, bag->bagBelt, bag->bag,
            bag->hairPanel, bag->face,     bag->hair, bag->hand,  bag->glove};
  }
  void ExpectAll(const std::string& anim, bool looped) {
    for (auto& l : Layers()) {
      bool loop = false;
      EXPECT_EQ(Playing(l, &loop), anim) << l->name();
      EXPECT_EQ(loop, looped) << l->name();
    }
  }
  float Seconds(const std::string& anim) {
    return Sk(bag->body).data().FindAnimation(anim)->duration;
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  ChangeBag* bag = nullptr;
};

TEST_F(BagMoveTest, ABagSharesItsSkinWithTheBeltAndPlaysOneMoveBeforeTheIdle) {
  game::rng::Seed(7);
  Select("bag_5");
  bag->ChangeBagType();
  EXPECT_EQ(Skin(bag->bag), "bagL5");
  EXPECT_EQ(Skin(bag->bagBelt), "bagL5");
  EXPECT_EQ(prefs().GetString(look::kBagType), "5");
  const std::string move = Playing(bag->body);
  ASSERT_NE(std::find(bag->anis.begin(), bag->anis.end(), move), bag->anis.end()) << move;
  ExpectAll(move, false);
  Run(Seconds(move) + 0.1f);
  ExpectAll("0_idle", true);
  // The idle keeps looping: nothing else comes after it.
  Run(5);
  ExpectAll("0_idle", true);
}

TEST_F(BagMoveTest, ASecondBagDuringTheMoveReplacesItWithoutAnEarlyIdle) {
  // Fixed moves, so the timing is known: a long one replaced by a short one halfway.
  bag->anis = {"2_wave"};
  Select("bag_2");
  bag->ChangeBagType();
  Run(Seconds("2_wave") / 2);
  bag->anis = {"3_curtsy"};
  Select("bag_9");
  bag->ChangeBagType();
  EXPECT_EQ(Skin(bag->bagBelt), "bagL9");
  // Past the end of the first move: the second still plays.
  Run(Seconds("2_wave") / 2 + 0.2f);
  ExpectAll("3_curtsy", false);
  Run(Seconds("3_curtsy") - Seconds("2_wave") / 2);
  ExpectAll("0_idle", true);
  // Many presses in a row leave one idle loop, restarted once at the last move's end.
  bag->anis = {"4_jump"};
  for (int i = 1; i <= 6; ++i) {
    Select("bag_" + std::to_string(i));
    bag->ChangeBagType();
    Frames(3);
  }
  Run(Seconds("4_jump") - 0.1f);
  ExpectAll("4_jump", false);
  Run(0.2f);
  ExpectAll("0_idle", true);
  const double t =
      bag->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0)->trackTime();
  Run(1);
  EXPECT_NEAR(bag->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0)->trackTime(),
              t + 1, 0.05);
}

TEST_F(BagMoveTest, ALoopThatKnowsNoMoveDoesNotCutTheMoveShort) {
  // A skeleton below the princess with animations of its own (a 1.2 s loop): it can't play
  // the move, and its loop's completions must not end the move on the others.
  {
    engine::World::BuildScope scope(world());
    engine::GameObject* o = world().CreateUIObject("Sparkle", bag->hand.get());
    auto* anim = o->AddComponent<engine::SkeletonPlayer>();
    anim->dataPath = "Anim/Loading/loading";
    anim->startAnimation = "loading";
  }
  Frames(1);
  engine::Ref<engine::GameObject> sparkle = world().Find("Sparkle");
  ASSERT_EQ(Playing(sparkle), "loading");
  bag->anis = {"2_wave"};
  engine::SetLogToStderr(false);
  Select("bag_6");
  bag->ChangeBagType();
  Run(1.5f);
  ExpectAll("2_wave", false);
  Run(Seconds("2_wave") - 1.5f + 0.1f);
  ExpectAll("0_idle", true);
  EXPECT_EQ(Playing(sparkle), "loading");
}

TEST_F(BagMoveTest, NoMovesMeansTheBagGoesOnAndNothingPlays) {
  bag->anis.clear();
  engine::SetLogToStderr(false);
  engine::LogCapture log;
  Select("bag_4");
  bag->ChangeBagType();
  EXPECT_EQ(Skin(bag->bag), "bagL4");
  EXPECT_TRUE(log.Contains("no animations"));
  ExpectAll("0_idle", true);
}

TEST_F(BagMoveTest, GlovesGoOnWithoutAMoveAndTheTabsKeepBothRows) {
  ASSERT_EQ(bag->bagBtns.size(), 25u);
  ASSERT_EQ(bag->gloveBtns.size(), 25u);
  EXPECT_EQ(bag->content->childCount(), 50u);
  EXPECT_EQ(bag->bagBtns[1]->name(), "bag_2");
  EXPECT_EQ(bag->gloveBtns[24]->name(), "glove_25");
  auto shown = [](const game::option::Buttons& row, bool expected) {
    for (const auto& b : row) EXPECT_EQ(b->activeSelf(), expected) << b->name();
  };
  EXPECT_TRUE(bag->nowBagBtn());
  shown(bag->bagBtns, true);
  shown(bag->gloveBtns, false);
  // The length is (spacing + 200) x 25, with the spacing the scene set.
  rowcheck::ExpectTrayLength(*bag->content, (40 + 200) * 25);
  EXPECT_EQ(bag->content->transform().sizeDelta().y, 200);

  Select("bag_3");
  bag->ChangeBagType();
  bag->ChangeBtnType(false);
  EXPECT_FALSE(bag->nowBagBtn());
  shown(bag->bagBtns, false);
  shown(bag->gloveBtns, true);
  // The marker went with the bag it sits on.
  EXPECT_EQ(bag->heart->parent(), bag->bagBtns[2].get());
  EXPECT_FALSE(bag->heart->activeInHierarchy());
  float longest = 0;
  for (const std::string& a : bag->anis) longest = std::max(longest, Seconds(a));
  Run(longest + 0.5f);  // whatever move the bag started is over

  Select("glove_8");
  bag->ChangeGloveType();
  EXPECT_EQ(Skin(bag->glove), "glove8");
  EXPECT_EQ(prefs().GetString(look::kGloveType), "8");
  EXPECT_EQ(bag->nowGloveType(), "8");
  ExpectAll("0_idle", true);
  EXPECT_EQ(bag->heart->parent(), bag->gloveBtns[7].get());
  EXPECT_EQ(Skin(bag->bag), "bagL3");

  bag->ChangeBtnType(true);
  shown(bag->bagBtns, true);
  shown(bag->gloveBtns, false);
  EXPECT_EQ(bag->content->childCount(), 50u);
  EXPECT_EQ(prefs().GetString(look::kBagType), "3");
  EXPECT_EQ(prefs().GetString(look::kGloveType), "8");
}

}  // namespace

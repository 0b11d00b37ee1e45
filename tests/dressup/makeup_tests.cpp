// The make-up scene: the start-up key reset, the row layout formulas, the category wheel
// and the option presses, driven by pointer events.
#include <cmath>
#include <set>
#include <string>

#include "chain_fixture.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "game/ads/ads_dialog_control.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/face_others.hpp"
#include "game/dressup/skin_tone.hpp"

namespace {

using chaintest::ChainTest;
using game::FaceOthers;
namespace look = game::look;

// The pointer position handed to TurnWheel, so the turn reaches the wheel through the input path
// and not through a direct call.
constexpr float kWheelX = 376, kWheelY = 1280;

class MakeupTest : public ChainTest {
 protected:
  // Must return void, because ASSERT_NE leaves the function with a bare return. Preferences that
  // the scene's start should see have to be stored before this call.
  void EnterMakeup() {
    Enter(game::scenes::kMakeup);
    chooser = world().FindObjectOfType<FaceOthers>();
    ASSERT_NE(chooser, nullptr);
  }
  skeleton::Skeleton& Sk() { return *chooser->skeletonRenderer->skeleton(); }
  engine::GameObject& Content() { return *chooser->content; }
  // Both lookups use at(), so a category or option out of range throws instead of reading past the
  // row; a negative option becomes a huge size_t and throws too.
  engine::GameObject& Button(int category, int option) {
    return *chooser->btns.at(category).at(static_cast<size_t>(option));
  }
  // Shows a category and scrolls its row so that `option` is the first one in view.
  void ShowOption(int category, int option) {
    // Showing a category starts the row's scroll back to its start. The 40 frames let that finish,
    // or it would work against the position set next. Cards lie 277 apart, so option 5 puts the
    // content at -1385.
    chooser->SetNowBtnType(category);
    Frames(40);
    Content().transform().SetLocalPosition({-277.0f * static_cast<float>(option), 0, 0});
    Frames(1);
  }
  // Null until EnterMakeup has run, so Sk, Content, Button and ShowOption need that call first.
  FaceOthers* chooser = nullptr;
};

TEST_F(MakeupTest, StartRestoresFaceAndToneAndClearsTheEarlierMakeUp) {
  prefs().SetInt(look::kRaceIndex, 2);
  prefs().SetInt(look::kFaceIndex, 3);
  // Stale text under each key proves that the start removes it. The pink key is not in this list
  // and has to survive.
  for (const char* key : look::kMakeupKeys) prefs().SetString(key, "old");
  prefs().SetString(look::kPink, "pink3");
  EnterMakeup();
  for (const char* key : look::kMakeupKeys) EXPECT_FALSE(prefs().HasKey(key)) << key;
  EXPECT_EQ(prefs().GetString(look::kPink), "pink3");
  EXPECT_TRUE(Near(SlotColor(Sk(), "face"), game::tone::ForRace(2)->skin));
  // With the make-up keys gone, the eyebrow comes from the stored tone: race index 2 gives ebR7.
  EXPECT_EQ(Shown(Sk(), "xoa_ebR"), "ebR7");
  EXPECT_EQ(Sk().FindSlot("face")->attachment->atlas(),
            eng->assets().LoadAtlas(game::face::AtlasPath(3)));
}

TEST_F(MakeupTest, RowSpacingAndWidthFollowTheFirstButton) {
  EnterMakeup();
  // Built: category 0 shown with the scene's spacing, (w + 100) x (count - 1) + w long but
  // no longer than one gap after the last card.
  auto* row = Content().GetComponent<engine::HorizontalLayoutGroup>();
  const float w = Button(0, 0).transform().rectSize().x, gap = row->spacing;
  EXPECT_NEAR(w + gap, 277, 1e-3) << "the cards fill their cells";
  EXPECT_EQ(Content().transform().sizeDelta(),
            (engine::Vec2{std::min((w + 100) * 23 + w, (w + gap) * 24), 200}));
  struct Case {
    int category;
    float firstWidth;
    float spacing, width;
  };
  const Case cases[] = {
      {1, 177, 100, 6271}, {5, 150, 127, 10399}, {0, 150, 127, 6521}, {6, 120, 157, 6491}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    Button(c.category, 0).transform().SetSizeDelta({c.firstWidth, 150});
    Content().transform().SetLocalPosition({-900, 0, 0});
    chooser->SetNowBtnType(c.category);
    EXPECT_EQ(row->spacing, c.spacing);
    EXPECT_EQ(Content().transform().sizeDelta(), (engine::Vec2{c.width, 200}));
    EXPECT_EQ(chooser->heart->transform().position(), (engine::Vec3{100, 100, 100}));
    Frames(40);  // the row scrolls back to its start
    EXPECT_NEAR(Content().transform().localPosition().x, 0, 0.5);
    for (const auto& [k, list] : chooser->btns)
      for (const auto& b : list) EXPECT_EQ(b->activeSelf(), k == c.category);
  }
}

TEST_F(MakeupTest, TheWheelPicksTheCategoryRow) {
  EnterMakeup();
  EXPECT_EQ(chooser->nowBtnType(), 0);
  // A quarter turn anticlockwise through the input path: the eyebrows.
  TurnWheel(kWheelX, kWheelY, 45, -45);
  Frames(40);
  EXPECT_EQ(chooser->nowBtnType(), 2);
  EXPECT_TRUE(Button(2, 0).activeInHierarchy());
  EXPECT_FALSE(Button(0, 0).activeInHierarchy());
  // The icons end upright.
  for (const auto& icon : chooser->wheel->children())
    EXPECT_NEAR(std::fmod(icon->transform().rotationZ() + 0.5f, 360.0f), 0.5f, 0.05f)
        << icon->name();

  struct Case {
    float u;
    int category;
  };
  // The angles are in degrees. 350 and 10 lie on either side of the wrap and both give category 0,
  // as does 180. Category numbers don't follow the order round the wheel: 225 gives 5, 270 gives 2
  // and 300 gives 6.
  const Case cases[] = {{350, 0}, {10, 0},  {180, 0}, {270, 2},
                        {225, 5}, {300, 6}, {130, 3}, {50, 1}};
  for (const Case& c : cases) {
    chooser->OnPointDown();  // stops a rest turn still running
    chooser->wheel->transform().SetLocalRotationZ(c.u);
    chooser->OnPointUp();
    // Checked before any frame runs: the release itself picks the category, and only the turn to
    // rest takes time.
    EXPECT_EQ(chooser->nowBtnType(), c.category) << c.u;
    Frames(40);
  }
}

TEST_F(MakeupTest, ALipPressSetsBothLipsUntintedAndStoresThem) {
  prefs().SetInt(look::kRaceIndex, 1);
  EnterMakeup();
  ShowOption(5, 5);
  TapObject(Button(5, 5));
  // The expected names are read from the skeleton's own attachment list, where the option number
  // is the index.
  const std::string up(Sk().DefaultSkinAttachments("xoa_lip_up")[5]->name());
  const std::string down(Sk().DefaultSkinAttachments("xoa_lip_down")[5]->name());
  EXPECT_EQ(Shown(Sk(), "xoa_lip_up"), up);
  EXPECT_EQ(Shown(Sk(), "xoa_lip_down"), down);
  EXPECT_TRUE(Near(SlotColor(Sk(), "xoa_lip_up"), engine::Color::White()));
  EXPECT_TRUE(Near(SlotColor(Sk(), "xoa_lip_down"), engine::Color::White()));
  // The face keeps its tone while the lips are white, so the tint must not spread to the lip
  // slots.
  EXPECT_TRUE(Near(SlotColor(Sk(), "face"), game::tone::ForRace(1)->skin));
  EXPECT_EQ(prefs().GetString("xoa_lip_up"), up);
  EXPECT_EQ(prefs().GetString("xoa_lip_down"), down);
  // The marker went onto the button.
  EXPECT_EQ(chooser->heart->parent(), &Button(5, 5));
}

TEST_F(MakeupTest, NoStoredToneShowsTheFirstTone) {
  ASSERT_FALSE(prefs().HasKey(look::kRaceIndex));
  EnterMakeup();
  EXPECT_TRUE(Near(SlotColor(Sk(), "face"), game::tone::ForRace(0)->skin))
      << "the untinted base skin is no tone";
}

TEST_F(MakeupTest, AnEyebrowPressReplacesTheToneEyebrows) {
  prefs().SetInt(look::kRaceIndex, 2);
  EnterMakeup();
  // Tone 2 brings its own eyebrows, number 7, so ebL2 below can only come from the press.
  ASSERT_EQ(Shown(Sk(), "xoa_ebL"), "ebL7");
  ShowOption(2, 2);
  TapObject(Button(2, 2));
  EXPECT_EQ(Shown(Sk(), "xoa_ebL"), "ebL2");
  EXPECT_EQ(Shown(Sk(), "xoa_ebR"), "ebR2");
  EXPECT_EQ(prefs().GetString("xoa_ebL"), "ebL2");
  EXPECT_EQ(prefs().GetString("xoa_ebR"), "ebR2");
  // A blush press writes "xoa_pink" only.
  ShowOption(0, 3);
  TapObject(Button(0, 3));
  EXPECT_EQ(prefs().GetString(look::kPink), Shown(Sk(), "xoa_pink"));
  EXPECT_FALSE(prefs().HasKey("xoa_eye_blushL"));
}

TEST_F(MakeupTest, APressThatNamesNoOptionIsLoggedAndSkipped) {
  EnterMakeup();
  ShowOption(5, 2);
  const std::string lip = Shown(Sk(), "xoa_lip_up");
  struct Case {
    const char* name;
    const char* logged;
  };
  // The first two names give no number: one lacks the underscore, the other has a letter after it.
  // The last two parse but lie outside the row, whose options run from 0 to 37, so 38 is the
  // nearest number past its end.
  const Case cases[] = {{"lip99", "carries no option number"},
                        {"lip_x", "carries no option number"},
                        {"lip_99", "has no option 99"},
                        {"lip_38", "has no option 38"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The press reads its option from the button's name, so renaming the card already in view is
    // enough to send a bad one.
    Button(5, 2).SetName(c.name);
    // A fresh capture for each case, so a message from an earlier one can't satisfy the check.
    engine::LogCapture log;
    engine::SetLogToStderr(false);
    TapObject(Button(5, 2));
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(Shown(Sk(), "xoa_lip_up"), lip);
    EXPECT_FALSE(prefs().HasKey("xoa_lip_up"));
  }
}

TEST_F(MakeupTest, OddOptionsAreLockedWhileAdsAreOn) {
  // Set before the scene is entered, so the answer is there when the rows are built.
  hostCalls.answers["isAdOpen"] = true;
  EnterMakeup();
  // The blush row carries no lock; the lenses row locks its odd options once it is shown.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Button(0, i).Find("lock"), nullptr) << i;
  EXPECT_FALSE(prefs().HasKey("box_1_lock"));
  chooser->SetNowBtnType(1);
  Frames(40);
  for (int i = 0; i < 6; ++i) {
    // A lock is stored under the button's own name plus "_lock".
    std::string key = FaceOthers::ButtonName(1, i) + "_lock";
    EXPECT_EQ(Button(1, i).Find("lock") != nullptr, i % 2 == 1) << i;
    EXPECT_EQ(prefs().HasKey(key), i % 2 == 1) << i;
    if (i % 2) {
      EXPECT_EQ(prefs().GetInt(key), 1);
    }
  }
  // A tap on a locked lens opens the dialog and chooses nothing.
  const std::string lens = Shown(Sk(), "xoa_lenL");
  TapObject(Button(1, 1));
  Frames(1);
  EXPECT_EQ(world().FindGameObjectsWithTag(game::AdsDialogControl::kTag).size(), 1u);
  EXPECT_EQ(Shown(Sk(), "xoa_lenL"), lens);
  EXPECT_FALSE(prefs().HasKey("xoa_lenL"));
}

TEST_F(MakeupTest, AMissingOptionImageKeepsTheTemplateCard) {
  // The engine made by the fixture goes first, then a new one starts on a root without this one
  // image.
  eng.reset();
  Start(RootWithout({"NewImage/Lip/lip3.png"}));
  // Opened before the scene is entered, because the missing image is reported while the row is
  // built.
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  EnterMakeup();
  EXPECT_TRUE(log.Contains("\"NewImage/Lip/lip3\" is missing"));
  engine::GameObject& b = Button(5, 3);
  EXPECT_EQ(b.transform().sizeDelta(), (engine::Vec2{150, 150}));
  auto* img = b.GetComponent<engine::Image>();
  ASSERT_NE(img->sprite, nullptr);
  EXPECT_EQ(img->sprite->rect.w, 150);  // the card of the template
  // Its neighbours and the press still work.
  ShowOption(5, 3);
  TapObject(b);
  // The gap shifts no numbers: button 3 still stands for attachment 3.
  EXPECT_EQ(prefs().GetString("xoa_lip_up"), Sk().DefaultSkinAttachments("xoa_lip_up")[3]->name());
}

}  // namespace

// The rows write the keys the later scenes restore from: a slot name that drifted from the
// look record's list would be stored and never read back.
TEST(MakeupKeys, EveryRowWritesAKeyOfTheLookRecord) {
  std::set<std::string> written;
  for (const auto& c : game::FaceOthers::Categories())
    for (const char* slot : c.slots) written.insert(slot);
  // Comparing whole sets catches both a slot without a key in the record and a key that no row
  // writes. Slots shared by several rows count once.
  std::set<std::string> expected(game::look::kMakeupKeys.begin(), game::look::kMakeupKeys.end());
  expected.insert(game::look::kPink);
  EXPECT_EQ(written, expected);
}

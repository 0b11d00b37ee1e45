// The hair scene: the style row, the colour wheel, the white button and what each stores.
#include <cmath>

#include "chain_fixture.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/hair_type_and_color.hpp"
#include "game/dressup/option_image.hpp"
#include "game/dressup/skin_tone.hpp"

namespace {

using chaintest::ChainTest;
using game::HairTypeAndColor;
namespace look = game::look;

// Screen point handed to TurnWheel, the one test path that turns the wheel by input instead of
// setting its angle.
constexpr float kWheelX = 376, kWheelY = 1280;

// Tests seed prefs or host answers first and then call EnterHair, because the scene reads them as
// it starts. Until that call chooser is null, so Style, PressStyle and ReleaseWheelAt can't be
// used before it.
class HairTest : public ChainTest {
 protected:
  // ASSERT_NE returns from this helper only, not from the test that called it.
  void EnterHair() {
    Enter(game::scenes::kHair);
    chooser = world().FindObjectOfType<HairTypeAndColor>();
    ASSERT_NE(chooser, nullptr);
  }
  engine::SkeletonPlayer& Anim(const engine::Ref<engine::GameObject>& o) {
    return *o->GetComponent<engine::SkeletonPlayer>();
  }
  skeleton::Skeleton& Sk(const engine::Ref<engine::GameObject>& o) { return *Anim(o).skeleton(); }
  engine::GameObject& Style(int i) { return *chooser->content->child(static_cast<size_t>(i)); }
  std::string Skin(const engine::Ref<engine::GameObject>& o) {
    return Sk(o).skin() ? Sk(o).skin()->name() : "";
  }
  // The path is checked in two pieces because a layer's letter can sit between them, as in
  // 03_hairB5_SkeletonData.
  void ExpectLayers(const std::string& skin, const std::string& style) {
    for (auto* layer : {&chooser->hair, &chooser->hairBack, &chooser->hairPanel}) {
      EXPECT_EQ(Skin(*layer), skin) << (*layer)->name();
      EXPECT_NE(Anim(*layer).dataPath.find("03_hair"), std::string::npos);
      EXPECT_NE(Anim(*layer).dataPath.find(style + "_SkeletonData"), std::string::npos);
    }
  }
  // Scrolls the style row so that style i is the first one in view, then taps it.
  void PressStyle(int i) { TapInRow(*chooser->content, Style(i)); }
  // Sets the wheel to the absolute angle u between press and release, so earlier turns don't add
  // up. The 40 frames let it come to rest before anything is checked.
  void ReleaseWheelAt(float u) {
    chooser->OnPointDown();
    chooser->wheel->transform().SetLocalRotationZ(u);
    chooser->OnPointUp();
    Frames(40);
  }
  HairTypeAndColor* chooser = nullptr;
};

TEST_F(HairTest, StartClearsTheHairKeysAndRestoresTheFace) {
  prefs().SetString(look::kHairType, "7");
  prefs().SetString(look::kHairColor, "G");
  prefs().SetInt(look::kRaceIndex, 1);
  prefs().SetString("xoa_lip_up", "lip_up4");
  EnterHair();
  EXPECT_FALSE(prefs().HasKey(look::kHairType));
  EXPECT_FALSE(prefs().HasKey(look::kHairColor));
  EXPECT_EQ(chooser->hairType, 0);
  ExpectLayers("hair0_0", "0");  // as the scene set them up
  const engine::Color tone = game::tone::ForRace(1)->skin;
  EXPECT_TRUE(Near(SlotColor(Sk(chooser->body), "armL"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(chooser->hand), "handL1"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(chooser->face), "earL"), tone));
  EXPECT_EQ(Shown(Sk(chooser->face), "xoa_lip_up"), "lip_up4");
}

TEST_F(HairTest, AStylePressReloadsTheThreeLayersAndKeepsTheRestoredFace) {
  prefs().SetInt(look::kRaceIndex, 3);
  EnterHair();
  PressStyle(5);
  EXPECT_EQ(chooser->hairType, 5);
  EXPECT_EQ(prefs().GetString(look::kHairType), "5");
  ExpectLayers("hair5_0", "5");
  // ExpectLayers would also take 15_SkeletonData for style "5"; the full path pins the exact
  // number and the back layer's letter.
  EXPECT_EQ(Anim(chooser->hairBack).dataPath, "Sprites/Spine/HairDress/03_hairB5_SkeletonData");
  // The rebuild cleared every tint; the restore put them back.
  EXPECT_TRUE(Near(SlotColor(Sk(chooser->face), "face"), game::tone::ForRace(3)->skin));
  EXPECT_TRUE(Near(SlotColor(Sk(chooser->body), "body2"), game::tone::ForRace(3)->skin));
  EXPECT_EQ(chooser->heart->parent(), &Style(5));
}

TEST_F(HairTest, TheWheelColoursTheCurrentStyle) {
  EnterHair();
  // u is the angle at release, rest the angle the wheel settles at, and id both the stored colour
  // and the suffix of the skin name.
  struct Case {
    float u;
    float rest;
    const char* id;
  };
  // Rest angles are multiples of 40, and an exact midpoint goes to the lower one: 20 falls back to
  // 0 while 20.5 goes on to 40, and 300, halfway between 280 and 320, rests at 280. 350 is nearest
  // to 360, the same place as 0.
  const Case cases[] = {
      {20, 0, "BL"}, {20.5f, 40, "B"}, {350, 0, "BL"}, {205, 200, "R"}, {300, 280, "Y"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    ReleaseWheelAt(c.u);
    // fmod lets a wheel resting at 360 count as 0.
    EXPECT_NEAR(std::fmod(chooser->wheel->transform().rotationZ(), 360.0f), c.rest, 1e-2);
    EXPECT_EQ(prefs().GetString(look::kHairColor), c.id);
    ExpectLayers(std::string("hair0_") + c.id, "0");
  }
  // No style was pressed: the style key stays absent.
  EXPECT_FALSE(prefs().HasKey(look::kHairType));
}

TEST_F(HairTest, ColourThenStyleShowsTheStyleStartColourUntilTheNextChoice) {
  EnterHair();
  // Two sectors clockwise through the input path: 320 ("BR") then 280 ("Y").
  TurnWheel(kWheelX, kWheelY, -20, 20);
  Frames(40);
  EXPECT_EQ(prefs().GetString(look::kHairColor), "BR");
  EXPECT_TRUE(chooser->whiteBtn->activeSelf());
  // 200 is itself a rest angle, so the wheel stays there. The stored "R" has to differ from the
  // start colour for the checks after the style press to mean anything.
  ReleaseWheelAt(200);
  ASSERT_EQ(prefs().GetString(look::kHairColor), "R");
  PressStyle(4);
  ExpectLayers("hair4_0", "4");
  EXPECT_EQ(prefs().GetString(look::kHairColor), "R");
  // The white button: start colour, stored as "0", and it hides until the next turn.
  TapObject(*chooser->whiteBtn);
  // The skin was already hair4_0 before the tap, so the stored "0" and the hidden button are what
  // show that the tap worked.
  ExpectLayers("hair4_0", "4");
  EXPECT_EQ(prefs().GetString(look::kHairColor), "0");
  EXPECT_FALSE(chooser->whiteBtn->activeSelf());
  ReleaseWheelAt(160);
  ExpectLayers("hair4_P", "4");
  EXPECT_TRUE(chooser->whiteBtn->activeSelf());
}

TEST_F(HairTest, TheStyleRowLayout) {
  EnterHair();
  // Asserted, since the loop and Style(35) index children up to 35.
  ASSERT_EQ(chooser->content->childCount(), 36u);
  // Heights 150 with the picture's aspect, the wide ones turned.
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject& b = Style(i);
    EXPECT_EQ(b.name(), "hairBtn_" + std::to_string(i));
    auto sprite = b.GetComponent<engine::Image>()->sprite;
    ASSERT_NE(sprite, nullptr);
    bool turned =
        std::find(HairTypeAndColor::kTurnedButtons.begin(), HairTypeAndColor::kTurnedButtons.end(),
                  i) != HairTypeAndColor::kTurnedButtons.end();
    // A turned button lies on its side, so its x size is the height on screen. A 300 x 200 picture
    // gives 150 x 100 when turned, and a 200 x 300 one gives 100 x 150 upright.
    engine::Vec2 size = b.transform().sizeDelta();
    if (turned) {
      EXPECT_NEAR(b.transform().localRotationZ(), 270, 1e-3);
      EXPECT_NEAR(size.x, 150, 1e-3);
      EXPECT_NEAR(size.y, sprite->rect.h / sprite->rect.w * 150, 1e-3);
    } else {
      EXPECT_NEAR(size.y, 150, 1e-3);
      EXPECT_NEAR(size.x, 150 / sprite->rect.h * sprite->rect.w, 1e-3);
    }
  }
  float w0 = Style(0).transform().rectSize().x;
  auto* row = chooser->content->GetComponent<engine::HorizontalLayoutGroup>();
  // First button plus gap makes a step of 277, whatever the button's width.
  EXPECT_NEAR(row->spacing, 277 - w0, 1e-3);
  // The length for 80-wide buttons, and never shorter than the buttons need.
  EXPECT_EQ(HairTypeAndColor::RowWidth(80), 9775);
  // Runs the layout now, so that the positions read below are current.
  engine::Canvas::ForceUpdateCanvases(world());
  const engine::Transform& last = Style(35).transform();
  float lastRight = last.localPosition().x + last.rectSize().x / 2;
  float width = chooser->content->transform().sizeDelta().x;
  // Compares the row's length with the distance from its left edge to the last button's right
  // edge, with half a unit of slack for rounding.
  EXPECT_GE(width + 0.5f, lastRight - chooser->content->transform().localRect().x);
  EXPECT_GE(width, HairTypeAndColor::RowWidth(w0));
}

TEST_F(HairTest, OddStylesAreLockedWhileAdsAreOn) {
  hostCalls.answers["isAdOpen"] = true;
  EnterHair();
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(Style(i).Find("lock") != nullptr, i % 2 == 1) << i;
    // The lock key is built from the button's object name, for example hairBtn_3_lock, so renaming
    // the buttons changes the keys.
    EXPECT_EQ(prefs().HasKey("hairBtn_" + std::to_string(i) + "_lock"), i % 2 == 1) << i;
  }
  // A locked style can't be chosen.
  PressStyle(3);
  EXPECT_EQ(chooser->hairType, 0);
  EXPECT_FALSE(prefs().HasKey(look::kHairType));
}

TEST_F(HairTest, AMissingStyleImageKeepsTheTemplateSize) {
  // No picture, or one of zero height, yields no size; dividing 150 by that height would otherwise
  // put an infinite width into the row.
  EXPECT_FALSE(game::option::SizeAtHeight(nullptr, 150));
  auto flat = std::make_shared<engine::Sprite>();
  flat->rect = {0, 0, 120, 0};
  EXPECT_FALSE(game::option::SizeAtHeight(flat, 150));

  eng.reset();
  Start(RootWithout(
      {"Sprites/Spine/HairDress/03_hairU0.png", "Sprites/Spine/HairDress/03_hairU2.png"}));
  // The capture has to exist before the scene opens, as the missing picture is reported while the
  // row is built.
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  EnterHair();
  EXPECT_TRUE(log.Contains("03_hairU0\" is missing"));
  // Kept at the template's 150 x 150 (the first one, turned or not), so the row stays sane.
  EXPECT_EQ(Style(0).transform().sizeDelta(), (engine::Vec2{150, 150}));
  EXPECT_EQ(Style(2).transform().sizeDelta(), (engine::Vec2{150, 150}));
  auto* row = chooser->content->GetComponent<engine::HorizontalLayoutGroup>();
  // 277 - 150, the step less the template's width.
  EXPECT_EQ(row->spacing, 127);
  EXPECT_FALSE(std::isnan(chooser->content->transform().sizeDelta().x));
  PressStyle(0);
  ExpectLayers("hair0_0", "0");
  EXPECT_EQ(prefs().GetString(look::kHairType), "0");
}

}  // namespace

// The chooser kit on a scene of its own: a dressed princess, two rows behind two tabs, a
// wheel and a hidden button, built from one definition, then driven by pointer events.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/row_checks.hpp"
#include "chain_fixture.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "game/base/pressed_option.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/option_wheel.hpp"
#include "game/dressup/pick_feedback.hpp"
#include "game/scenes/chooser_scene.hpp"

namespace {

using chaintest::ChainTest;
using game::stage::Layer;
namespace option = game::option;
namespace chain = game::chain;
namespace feel = game::feel;

// The chooser under test. Its handlers do the usual work of a chooser and also note what reached
// them, in pressed and sectors, so that a test can compare the order and number of events with the
// pointer input it sent.
class KitChooser : public engine::Behaviour<KitChooser, game::AvatarRestore>,
                   public game::wheel::WheelEvents<KitChooser> {
 public:
  KitChooser() { form_ = game::RestoreForm::ChangeBag(); }

  // The names matter: the kit looks up its shared fields by name and reports one it cannot find,
  // as the test with the missing heart shows. extra is no shared field; the definition's wire
  // function fills it.
  engine::Ref<engine::GameObject> content, btnTemplate, heart, wheel, extra;
  option::Buttons dresses, bags;
  // A quarter turn per sector, to match the four icons of the definition's wheel.
  game::wheel::OptionWheel wheelDrag{{.sectorDegrees = 90}};
  std::vector<int> sectors;
  std::vector<std::string> pressed;
  bool dressTab = true;

  // Shows one row and hides the other, then has the shared content laid out again for the row now
  // shown. The layout given here serves both rows, so going back to the dresses does not bring
  // back the 277, 166, 6 pitch they were built with. The marker is parked because the button it
  // sits on may belong to the row just hidden.
  void ShowDresses(bool v) {
    dressTab = v;
    option::ShowRow(dresses, v);
    option::ShowRow(bags, !v);
    option::Switched(content.get(), v ? dresses : bags,
                     {.layout = option::Pitched(300, 200, 10), .parkMarker = true}, heart.get());
  }
  void Press(const option::Pick& p) {
    // Names differ between the two rows, so one list tells which row a press came from as well as
    // which card.
    pressed.push_back(p.button->name());
    option::MoveMarker(heart.get(), p.button);
  }
  // The callback notes the sector during the release itself, before the wheel has finished turning
  // to its rest. The tests call this directly as well as through a real drag.
  void OnPointUp() {
    wheelDrag.Up(wheel.get(), [this](int s) { sectors.push_back(s); });
  }

 protected:
  void Start() override {
    auto press = option::Handler(this, &KitChooser::Press);
    // Numbered counts from 0 unless told otherwise, so these are dressBtn_0 to dressBtn_5. The row
    // gives no lock rule and gets the default one, and card 4 is the turned one.
    dresses = option::BuildRow(content.get(), btnTemplate.get(),
                               {.count = 6,
                                .image = option::Numbered("NewImage/Dress/dress"),
                                .name = option::Numbered("dressBtn_"),
                                .turned = {4},
                                .layout = option::Pitched(277, 166, 6),
                                .onPress = press,
                                .pop = true},
                               "KitChooser");
    // Differs from the dress row on purpose, so that each option is seen to belong to its row.
    // Names start at 1 while pictures start at 0: index 0 is bag_1 showing NewImage/Bag/0, and it
    // is the one that is locked. No layout is given, so the content keeps the dress row's until a
    // tab switch.
    bags = option::BuildRow(content.get(), btnTemplate.get(),
                            {.count = 5,
                             .image = option::Numbered("NewImage/Bag/"),
                             .name = option::Numbered("bag_", 1),
                             .locked = [](int i) { return i == 0; },
                             .size = option::SizeRule::Fixed(180, 180),
                             .shown = false,
                             .onPress = press},
                            "KitChooser");
  }
  // A clone starts with references to the original's objects; each is exchanged for its
  // counterpart in the copy. The base does this for its own fields first. A new Ref member of this
  // class has to join the list, or the clone would go on using the original's object.
  void OnCloned(const engine::CloneMap& map) override {
    AvatarRestore::OnCloned(map);
    for (auto* r : {&content, &btnTemplate, &heart, &wheel, &extra}) *r = map.Map(r->get());
  }
};

constexpr const char* kScene = "KitTest";

// One definition for both the registered scene and the preload test, so the two cannot disagree.
// Some values are there to be checked: two wheel icons share a picture, so the preload list has a
// duplicate to fold; the hair skin is set apart from the hair style, so the front hair differs
// from the back; the preload count of 3 covers dress0 to dress2 of a row of six; and Extra starts
// hidden, so a test has to switch it on before tapping it.
chain::ChooserDef<KitChooser> Definition() {
  return {
      .scene = kScene,
      .title = "Kit",
      .backdrops = {{.name = "Bg", .sprite = "NewImage/BgChoose/bg3"}},
      .stage = {.yFeet = 700,
                .scale = 0.5f,
                .princess = {.layers = game::stage::kDressed,
                             .hairStyle = "4",
                             .skins = {{Layer::kBag, "bagL2"}, {Layer::kHair, "hair4_R"}}}},
      .row = chain::RowDef{.templateName = "KitOption", .preload = {{"NewImage/Dress/dress", 3}}},
      .wheel = chain::WheelDef{.sprite = "UI/Wheel/hairWheel",
                               .icons = {"UI/Wheel/makeupIcon0", "UI/Wheel/makeupIcon1",
                                         "UI/Wheel/makeupIcon0", "UI/Wheel/makeupIcon2"},
                               .picks = true},
      .buttons = {{.name = "Extra",
                   .sprite = "UI/btnWhite",
                   .x = 672,
                   .y = 1120,
                   .hidden = true,
                   .pick = true}},
      .tabs =
          chain::TabsDef<KitChooser>{.container = "typeBtns",
                                     .tabs = {{.name = "tab_0",
                                               .sprite = "UI/tab",
                                               .x = 250,
                                               .y = 960,
                                               .w = 200,
                                               .h = 80,
                                               .press = [](KitChooser& c) { c.ShowDresses(true); },
                                               .label = "Dresses",
                                               .pinToSide = false,
                                               .sliced = true},
                                              {.name = "tab_1",
                                               .sprite = "UI/tab",
                                               .x = 502,
                                               .y = 960,
                                               .w = 200,
                                               .h = 80,
                                               .press = [](KitChooser& c) { c.ShowDresses(false); },
                                               .icon = "NewImage/Bag/0",
                                               .pinToSide = false}}},
      .nav = {.back = game::scenes::kMain, .hasNext = false},
      .wire = [](KitChooser& c, const chain::Built& b) { c.extra = b.Button("Extra"); },
      // Cards pop row by row here (the dress row does, the bag row does not).
      .feel = feel::PickFeel{.pop = false, .sparkleAt = game::stage::kFaceSpot},
  };
}

class ChooserKitTest : public ChainTest {
 protected:
  // The base goes first, as it registers the game's own scenes and starts the engine. The static
  // makes the registration happen once per test program, however many tests use the fixture.
  void SetUp() override {
    ChainTest::SetUp();
    static const bool registered = [] {
      chain::RegisterChooser(Definition());
      return true;
    }();
    (void)registered;
  }
  // Returns nothing because a fatal gtest assertion may stand only in a void function; the result
  // is left in chooser, which belongs to the loaded scene and is not owned here.
  void EnterKit() {
    Enter(kScene);
    chooser = world().FindObjectOfType<KitChooser>();
    ASSERT_NE(chooser, nullptr);
  }
  KitChooser* chooser = nullptr;
};

TEST_F(ChooserKitTest, TheDefinitionBuildsTheLayeredPrincessAndWiresTheChooser) {
  EnterKit();
  engine::GameObject& stand = chooser->gameObject();
  EXPECT_EQ(stand.name(), "Princess");
  // Back to front, every layer on the same spot.
  const std::vector<std::string> order = {"Wing",  "HairBack", "Body", "GloveArm",
                                          "Dress", "BagBelt",  "Bag",  "HairPanel",
                                          "Face",  "Hair",     "Hand", "Glove"};
  // Fatal, since the loop below indexes the children by the expected count of twelve.
  ASSERT_EQ(stand.childCount(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(stand.child(i)->name(), order[i]);
    EXPECT_EQ(stand.child(i)->transform().localPosition(), (engine::Vec3{0, 0, 0}));
  }
  auto anim = [&](const char* name) {
    return stand.Find(name)->GetComponent<engine::SkeletonPlayer>();
  };
  EXPECT_EQ(anim("HairBack")->dataPath, "Sprites/Spine/HairDress/03_hairB4_SkeletonData");
  // The skin given for the hair layer changes the front hair alone; the back hair keeps the first
  // skin of style 4.
  EXPECT_EQ(anim("HairBack")->initialSkin, "hair4_0");
  EXPECT_EQ(anim("Hair")->initialSkin, "hair4_R");
  EXPECT_EQ(anim("Bag")->initialSkin, "bagL2");
  EXPECT_EQ(anim("Glove")->dataPath, "Sprites/Princess/glove_SkeletonData");
  // The restore's layers, and the fields every chooser shares.
  EXPECT_EQ(chooser->body.get(), stand.Find("Body"));
  EXPECT_EQ(chooser->hairPanel.get(), stand.Find("HairPanel"));
  EXPECT_EQ(chooser->dress.get(), stand.Find("Dress"));
  EXPECT_EQ(chooser->content->name(), "Content");
  EXPECT_EQ(chooser->btnTemplate->name(), "KitOption");
  EXPECT_EQ(chooser->wheel->name(), "Wheel");
  EXPECT_EQ(chooser->heart->name(), "Heart");
  // Fatal, because the next line goes through the reference. That it is set shows the wire
  // function ran.
  ASSERT_TRUE(chooser->extra);
  EXPECT_FALSE(chooser->extra->activeSelf());
  // The backdrop picture lies behind the princess; the tabs are children of their container.
  engine::GameObject* tabs = world().Find("typeBtns");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->childCount(), 2u);
  EXPECT_EQ(tabs->child(1)->name(), "tab_1");
  EXPECT_NE(tabs->child(1)->Find("Icon"), nullptr);
  EXPECT_NE(tabs->child(0)->Find("Label"), nullptr);
  EXPECT_NE(world().Find("Bg"), nullptr);
  EXPECT_EQ(world().Find("Next"), nullptr);  // left out
  EXPECT_NE(world().Find("Back"), nullptr);
}

// A chooser that lost one of the shared fields (renamed, say) is told of, in every scene of
// the game as in a scene made for it.
TEST_F(ChooserKitTest, AKitPartWithoutItsFieldIsReported) {
  // Row, wheel and marker, but no field named `heart`.
  struct NoHeart : engine::Behaviour<NoHeart, engine::Component> {
    // The kit matches on these names, so leaving out heart is the whole of the test case; the
    // other three are present so that they are not reported too.
    engine::Ref<engine::GameObject> content, btnTemplate, wheel;
  };
  static const bool registered = [] {
    // An empty figure keeps the princess and her layers out of it, so a report can only be about
    // the kit's row and its marker.
    chain::RegisterChooser(
        chain::ChooserDef<NoHeart>{.scene = "KitNoHeart",
                                   .stage = {.figure = chain::StageDef::Figure::kEmpty},
                                   .row = chain::RowDef{}});
    return true;
  }();
  (void)registered;
  // The report is expected here and would only clutter the output. The fixture's TearDown switches
  // the stderr log on again.
  engine::SetLogToStderr(false);
  {
    engine::LogCapture log;
    Enter("KitNoHeart");
    EXPECT_EQ(log.Count("has no field \"heart\""), 1);
    // The first count finds the expected report, this one finds reports about any field: both
    // being 1 means that heart is the only one missed.
    EXPECT_EQ(log.Count("has no field"), 1);
  }
  for (const char* scene :
       {game::scenes::kRaceFace, game::scenes::kMakeup, game::scenes::kHair, game::scenes::kDress,
        game::scenes::kWings, game::scenes::kShoes, game::scenes::kBag, game::scenes::kBackground,
        game::scenes::kPose, game::scenes::kCrown, game::scenes::kNecklace, game::scenes::kEarrings,
        game::scenes::kPony, kScene}) {
    // A scene that is not registered in this build of the tests is passed over instead of failing
    // the load.
    if (!engine::SceneRegistry::Get().Has(scene)) continue;
    SCOPED_TRACE(scene);
    // A fresh capture per scene, so a report is charged to the scene that caused it.
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadSceneNow(scene));
    EXPECT_FALSE(log.Contains("has no field")) << scene;
  }
}

// The guide's code blocks that name their file are that file's code, so the guide cannot
// drift from what it shows: each block, piece by piece (pieces split at blank lines), is
// found in its file, spaces aside.
TEST(ChooserKitGuide, TheGuideQuotesTheCodeAsItIs) {
  const std::filesystem::path root = PRINCESS_SOURCE_DIR;
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Turns each run of white space into one space and drops it at the start: "  a\n\t b " becomes
  // "a b ". One space at the end stays. This lets the guide indent and wrap its quotes differently
  // from the source.
  auto squeeze = [](const std::string& text) {
    std::string out;
    for (char ch : text) {
      // The cast is needed because isspace is undefined for negative values, which a plain char
      // can hold for bytes outside ASCII.
      const bool space = std::isspace(static_cast<unsigned char>(ch)) != 0;
      if (space && (out.empty() || out.back() == ' ')) continue;
      out += space ? ' ' : ch;
    }
    return out;
  };
  const std::string guide = read(root / "docs/chooser-kit.md");
  ASSERT_FALSE(guide.empty());
  int checked = 0;
  std::string named;  // the file the paragraph before names: "(`path`)"
  size_t at = 0;
  while (true) {
    const size_t open = guide.find("```cpp\n", at);
    if (open == std::string::npos) break;
    // 7 is the length of the opening fence with its line break, so body is the first character of
    // the code.
    const size_t body = open + 7, close = guide.find("```", body);
    ASSERT_NE(close, std::string::npos);
    // The paragraph right before the block, and a source path it names first.
    const size_t para = open < 3 ? std::string::npos : guide.rfind("\n\n", open - 3);
    const std::string before = guide.substr(para == std::string::npos ? 0 : para, open - para);
    const size_t mark = before.find("(`");
    // Takes what lies between the backticks. With mark at 10 and the closing backtick at 21, the
    // name starts at 12 and has 21 - 10 - 2 = 9 characters, as in src/a.cpp.
    named = mark == std::string::npos
                ? ""
                : before.substr(mark + 2, before.find('`', mark + 2) - mark - 2);
    // A name without a slash is a type or function, not a path, and its block is not compared with
    // anything.
    if (named.find('/') == std::string::npos) named.clear();
    // Moved on before the continue below; otherwise a block without a path would be found again
    // for ever.
    at = close + 3;
    if (named.empty()) continue;
    SCOPED_TRACE(named);
    const std::string code = squeeze(read(root / named));
    // A file that cannot be opened reads as empty text, so a wrong path in the guide stops here.
    ASSERT_FALSE(code.empty());
    const std::string block = guide.substr(body, close - body);
    size_t from = 0;
    while (from < block.size()) {
      // Pieces are looked up one by one, so a quote may leave out code between two of them; their
      // order in the file is not checked. The last piece runs to the end of the block, and from
      // then passes the size and ends the loop.
      size_t end = block.find("\n\n", from);
      if (end == std::string::npos) end = block.size();
      const std::string piece = squeeze(block.substr(from, end - from));
      if (!piece.empty() && piece != " ") {
        EXPECT_NE(code.find(piece), std::string::npos) << piece;
        ++checked;
      }
      from = end + 2;
    }
  }
  // Without this, a guide whose blocks named no files would pass with nothing compared.
  EXPECT_GT(checked, 0);
}

TEST_F(ChooserKitTest, ThePreloadListFollowsWhatTheDefinitionShows) {
  // Works from the definition alone; no scene is entered for it.
  const std::vector<std::string> assets = chain::PreloadList(Definition());
  for (const char* path :
       {"UI/Wheel/hairWheel", "UI/Wheel/pointer", "UI/Wheel/makeupIcon2", "UI/btnBack", "UI/panel",
        "UI/card", "UI/heartMarker", "NewImage/Dress/dress0", "NewImage/Dress/dress2",
        "UI/btnWhite", "UI/tab", "NewImage/Bag/0", "NewImage/BgChoose/bg3"})
    EXPECT_EQ(std::count(assets.begin(), assets.end(), path), 1) << path;
  // Absent because the definition has no next button. dress3 is absent because a count of 3 stops
  // at dress2, and makeupIcon0 is listed once though two wheel icons use it.
  EXPECT_EQ(std::count(assets.begin(), assets.end(), "UI/btnNext"), 0);
  EXPECT_EQ(std::count(assets.begin(), assets.end(), "NewImage/Dress/dress3"), 0);
  EXPECT_EQ(std::count(assets.begin(), assets.end(), "UI/Wheel/makeupIcon0"), 1);
}

TEST_F(ChooserKitTest, RowsAreNamedSizedLockedAndLaidOut) {
  // Replaces the fixture's false, and has to come before the scene is entered, because the rows
  // are built on the way in.
  hostCalls.answers["isAdOpen"] = true;
  EnterKit();
  ASSERT_EQ(chooser->dresses.size(), 6u);
  ASSERT_EQ(chooser->bags.size(), 5u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject& b = *chooser->dresses[static_cast<size_t>(i)];
    EXPECT_EQ(b.name(), "dressBtn_" + std::to_string(i));
    EXPECT_TRUE(b.activeSelf());
    EXPECT_EQ(b.Find("lock") != nullptr, i % 2 == 1);  // odd positions by default
    auto sprite = b.GetComponent<engine::Image>()->sprite;
    ASSERT_NE(sprite, nullptr);
    engine::Vec2 size = b.transform().sizeDelta();
    if (i == 4) {  // turned: 150 wide, as tall as the picture's aspect keeps
      EXPECT_NEAR(b.transform().localRotationZ(), 270, 1e-3);
      // Turned by a quarter, the card's width runs up and down the screen, so 150 here gives it
      // the same height in the row as the 150 of the upright cards.
      EXPECT_NEAR(size.x, 150, 1e-3);
      EXPECT_NEAR(size.y, sprite->rect.h / sprite->rect.w * 150, 1e-3);
    } else {
      EXPECT_NEAR(size.y, 150, 1e-3);
      EXPECT_NEAR(size.x, 150 / sprite->rect.h * sprite->rect.w, 1e-3);
    }
  }
  // Pitched(277, 166, 6): spacing 277 - w0, length (277 - w0 + 166) x 6 + 166.
  auto* group = chooser->content->GetComponent<engine::HorizontalLayoutGroup>();
  // Measured, since the width follows from the picture. A first card 100 wide would give a spacing
  // of 177 and a length of (177 + 166) x 6 + 166 = 2224.
  const float w0 = chooser->dresses[0]->transform().rectSize().x;
  EXPECT_NEAR(group->spacing, 277 - w0, 1e-3);
  rowcheck::ExpectTrayLength(*chooser->content, (277 - w0 + 166) * 6 + 166);
  EXPECT_EQ(chooser->content->transform().sizeDelta().y, 200);
  // The second row: hidden, fixed 180 x 180, named from 1, its own lock rule.
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& b = *chooser->bags[static_cast<size_t>(i)];
    EXPECT_EQ(b.name(), "bag_" + std::to_string(i + 1));
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(b.transform().sizeDelta(), (engine::Vec2{180, 180}));
  }
  // Its lock starts once the row shows: only the first bag.
  TapObject(*world().Find("tab_1"));
  Frames(2);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(chooser->bags[static_cast<size_t>(i)]->activeInHierarchy());
    EXPECT_EQ(chooser->bags[static_cast<size_t>(i)]->Find("lock") != nullptr, i == 0) << i;
  }
  for (const auto& b : chooser->dresses) EXPECT_FALSE(b->activeSelf());
  // The switch re-laid the row over the bags: 300 - 180 and (120 + 200) x 10 + 200.
  EXPECT_NEAR(group->spacing, 120, 1e-3);
  rowcheck::ExpectTrayLength(*chooser->content, 3400);
}

TEST_F(ChooserKitTest, APressedCardPopsAfterThePressWasHandled) {
  EnterKit();
  engine::GameObject& card = *chooser->dresses[0];
  TapObject(card);
  // The press was handled at once; the card pops after it, and the bounce ends at 1.
  ASSERT_EQ(chooser->pressed, std::vector<std::string>{"dressBtn_0"});
  // Starts from the present scale, because the two frames of the tap may already have begun the
  // pop.
  float highest = card.transform().localScale().x;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    highest = std::max(highest, card.transform().localScale().x);
  }
  EXPECT_GT(highest, 1.1f);
  EXPECT_LE(highest, option::kPopScale + 1e-3f);
  EXPECT_EQ(card.transform().localScale(), (engine::Vec3{1, 1, 1}));
  // A second press while it pops restarts it and is handled too.
  TapObject(card);
  // Four frames in, the bounce is not over, so the next tap lands on a card that is still changing
  // size.
  Frames(4);
  TapObject(card);
  // One tap from the first part and two from this one.
  EXPECT_EQ(chooser->pressed.size(), 3u);
  Frames(20);
  EXPECT_EQ(card.transform().localScale(), (engine::Vec3{1, 1, 1}));
  // Rows without the pop keep their scale.
  TapObject(*world().Find("tab_1"));
  // The second bag, because the row's own rule locks the first; names count from 1, so index 1 is
  // bag_2.
  TapObject(*chooser->bags[1]);
  ASSERT_EQ(chooser->pressed.back(), "bag_2");
  Frames(3);
  EXPECT_EQ(chooser->bags[1]->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(ChooserKitTest, APressMovesTheMarkerAndATabSwitchParksIt) {
  EnterKit();
  TapObject(*chooser->dresses[0]);
  ASSERT_EQ(chooser->pressed, std::vector<std::string>{"dressBtn_0"});
  // Waiting for the card to come to rest keeps the position check below free of the bounce.
  Frames(20);  // the pop is over
  EXPECT_EQ(chooser->heart->parent(), chooser->dresses[0].get());
  EXPECT_EQ(chooser->heart->transform().position().xy(),
            chooser->dresses[0]->transform().position().xy());
  TapObject(*world().Find("tab_1"));
  EXPECT_FALSE(chooser->dressTab);
  EXPECT_EQ(chooser->heart->transform().position(), (engine::Vec3{100, 100, 100}));
  // Parked, it stays on the button it was on and hides with its row.
  EXPECT_EQ(chooser->heart->parent(), chooser->dresses[0].get());
  EXPECT_FALSE(chooser->heart->activeInHierarchy());
}

TEST_F(ChooserKitTest, TheWheelSettlesOnItsSectorsWithItsIconsUpright) {
  EnterKit();
  engine::GameObject& w = *chooser->wheel;
  ASSERT_EQ(w.childCount(), 4u);
  // Icons a quarter turn apart, clockwise from the top, 150 from the centre.
  const engine::Vec2 centre = w.transform().position().xy();
  const engine::Vec2 right = w.child(1)->transform().position().xy() - centre;
  // World units per canvas unit, taken from the first icon's distance. Dividing by it makes the
  // checks on the second icon independent of the screen size.
  const float scale = (w.child(0)->transform().position().xy() - centre).Length() / 150;
  EXPECT_NEAR(right.x / scale, 150, 0.5);
  EXPECT_NEAR(right.y / scale, 0, 0.5);

  struct Case {
    float u;
    int sector;
    float rest;
  };
  // The release goes to the nearest multiple of 90: 44 / 90 is below a half and gives 0, 46 gives
  // 1. The tie at 135 stays with 1, and 136 goes on to 2. 350 gives sector 4, not 0: the number is
  // not wrapped, though the wheel comes to rest at the same angle as for 0.
  const Case cases[] = {{44, 0, 0}, {46, 1, 90}, {135, 1, 90}, {136, 2, 180}, {350, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    chooser->sectors.clear();
    chooser->OnPointDown();
    // Setting the angle by hand stands in for the drag, so that the exact angle at the release is
    // known.
    w.transform().SetLocalRotationZ(c.u);
    chooser->OnPointUp();
    EXPECT_EQ(chooser->sectors, std::vector<int>{c.sector});  // at the release
    Frames(40);
    EXPECT_NEAR(std::fmod(w.transform().rotationZ() + 360.0f, 360.0f), c.rest, 1e-2);
    // The half degree added on the next line keeps an icon that is a hair below upright from
    // reading as almost 360: -0.01 becomes 0.49, close to the expected 0.5.
    for (const auto& icon : w.children())
      EXPECT_NEAR(std::fmod(icon->transform().rotationZ() + 0.5f, 360.0f), 0.5f, 0.05f);
  }
  // A touch during a settle turn stops it where it is.
  w.transform().SetLocalRotationZ(60);
  // From 60 the nearest rest is 90, so five frames later the wheel should be on its way between
  // the two, which the last two checks confirm.
  chooser->OnPointUp();
  Frames(5);
  chooser->OnPointDown();
  const float stopped = w.transform().rotationZ();
  Frames(30);
  EXPECT_NEAR(w.transform().rotationZ(), stopped, 1e-3);
  EXPECT_GT(stopped, 60);
  EXPECT_LT(stopped, 90);
}

TEST(HappyHopCurve, StartsAndEndsAtRestAndNeverGoesAboveOneHop) {
  const feel::HopRule rule{.height = 20, .squash = 0.05f};
  // Times before the start and after the end count as rest too, so a frame that overshoots the
  // hop's length leaves nothing behind.
  for (float u : {-1.0f, 0.0f, 1.0f, 2.0f}) {
    EXPECT_EQ(feel::HappyHop::At(u, rule).lift, 0) << u;
    EXPECT_EQ(feel::HappyHop::At(u, rule).squash, 0) << u;
  }
  float top = 0;
  for (int i = 0; i <= 1000; ++i) {
    const feel::HappyHop::Pose p = feel::HappyHop::At(static_cast<float>(i) / 1000, rule);
    EXPECT_GE(p.lift, 0);
    EXPECT_LE(std::fabs(p.squash), 1);
    top = std::max(top, p.lift);
  }
  // Steps of a thousandth come close enough to the peak to show that the full height is reached as
  // well as not passed.
  EXPECT_NEAR(top, rule.height, 0.01f);
}

// The stand, the feedback's parts and the stand's rest transform.
struct Felt {
  // These pointers are borrowed from the loaded scene and hold as long as it stays loaded.
  engine::GameObject* stand;
  feel::HappyHop* hop;
  feel::PickSparkle* sparkle;
  engine::Vec2 restPosition;
  engine::Vec3 restScale;

  // Measured from the stored rest, not from the last frame, so a drift that builds up over several
  // hops shows as lift.
  float Lift() const { return stand->transform().anchoredPosition().y - restPosition.y; }
  bool AtRest() const {
    return stand->transform().anchoredPosition() == restPosition &&
           stand->transform().localScale() == restScale;
  }
};

class PickFeelTest : public ChooserKitTest {
 protected:
  // The rest position and scale have to be read here, before the first pick; read during a hop
  // they would make a moving pose the measure. hop and sparkle are null if the scene has none.
  Felt EnterFelt() {
    EnterKit();
    Felt f{};
    f.stand = &chooser->gameObject();
    f.hop = f.stand->GetComponent<feel::HappyHop>();
    f.sparkle = world().FindObjectOfType<feel::PickSparkle>();
    f.restPosition = f.stand->transform().anchoredPosition();
    f.restScale = f.stand->transform().localScale();
    return f;
  }
};

TEST_F(PickFeelTest, APickSparklesOnTheFaceAndTheFigureHopsBackToRest) {
  Felt f = EnterFelt();
  ASSERT_NE(f.hop, nullptr);
  ASSERT_NE(f.sparkle, nullptr);
  // Drawn just over the princess, with her parent.
  EXPECT_EQ(f.sparkle->gameObject().parent(), f.stand->parent());
  EXPECT_EQ(f.sparkle->gameObject().siblingIndex(), f.stand->siblingIndex() + 1);
  EXPECT_EQ(f.sparkle->shownStars(), 0);
  // Worked out before the tap, since the hop moves the stand and the face with it.
  const engine::Vec2 face = f.stand->transform().LocalToWorld().Apply(game::stage::kFaceSpot);

  TapObject(*chooser->dresses[0]);
  // Handled at the tap, nothing waited for the feedback.
  ASSERT_EQ(chooser->pressed, std::vector<std::string>{"dressBtn_0"});
  EXPECT_EQ(chooser->heart->parent(), chooser->dresses[0].get());
  EXPECT_TRUE(f.hop->playing());
  EXPECT_TRUE(f.sparkle->playing());
  const engine::Vec2 at = f.sparkle->transform().position().xy();
  EXPECT_NEAR(at.x, face.x, 1e-2);
  EXPECT_NEAR(at.y, face.y, 1e-2);

  float top = 0, flattest = 1;
  int mostStars = 0;
  // Frames are counted at 60 a second, with two to spare: a hop of half a second would be followed
  // for 32.
  const int frames = static_cast<int>(std::ceil(f.hop->rule.seconds * 60)) + 2;
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    top = std::max(top, f.Lift());
    flattest = std::min(flattest, f.stand->transform().localScale().y / f.restScale.y);
    mostStars = std::max(mostStars, f.sparkle->shownStars());
  }
  // Frames may fall on either side of the peak, so four fifths of the height is enough here; the
  // upper bound leaves room for rounding only.
  EXPECT_GT(top, f.hop->rule.height * 0.8f);
  EXPECT_LE(top, f.hop->rule.height + 1e-3f);
  // With a squash of 0.05 this asks for a height below 0.96 of the rest scale in at least one
  // frame.
  EXPECT_LT(flattest, 1 - f.hop->rule.squash * 0.8f);
  EXPECT_EQ(mostStars, feel::PickSparkle::kStars);
  EXPECT_FALSE(f.hop->playing());
  EXPECT_TRUE(f.AtRest());
  // The scene pops no cards itself: the dress row pops (its own rule), back at 1.
  EXPECT_EQ(chooser->dresses[0]->transform().localScale(), (engine::Vec3{1, 1, 1}));
  Frames(static_cast<int>(feel::PickSparkle::kSeconds * 60));
  EXPECT_FALSE(f.sparkle->playing());
  EXPECT_EQ(f.sparkle->shownStars(), 0);
}

TEST_F(PickFeelTest, FortyFastPicksNeitherDriftNorStackNorGrow) {
  Felt f = EnterFelt();
  const feel::HopRule& rule = f.hop->rule;
  const float eps = 1e-3f;
  for (int i = 0; i < 40; ++i) {
    // Going round three cards makes a card pop while its neighbours are still bouncing.
    TapObject(*chooser->dresses[static_cast<size_t>(i % 3)]);
    Frames(i % 4);  // two to five frames from tap to tap
    const engine::Vec3 s = f.stand->transform().localScale();
    // A hop that took the current height for its rest would climb a little with each early tap and
    // soon break the upper bound, so these limits catch stacking while it happens.
    EXPECT_GE(f.Lift(), -eps) << i;
    EXPECT_LE(f.Lift(), rule.height + eps) << i;
    EXPECT_GE(s.y, f.restScale.y * (1 - rule.squash) - eps) << i;
    EXPECT_LE(s.y, f.restScale.y * (1 + rule.squash) + eps) << i;
    // Sideways the figure widens by half the squash at most: a squash of 0.05 allows 0.95 to 1.05
    // in height but no more than 1.025 in width.
    EXPECT_LE(s.x, f.restScale.x * (1 + rule.squash / 2) + eps) << i;
    EXPECT_LE(f.sparkle->shownStars(), feel::PickSparkle::kStars);
  }
  EXPECT_EQ(chooser->pressed.size(), 40u);  // every one handled
  // The hop and the stars may differ in length; the longer one decides how long to wait after the
  // last tap.
  Frames(static_cast<int>(std::ceil(std::max(rule.seconds, feel::PickSparkle::kSeconds) * 60)) + 2);
  EXPECT_TRUE(f.AtRest());
  EXPECT_EQ(f.sparkle->shownStars(), 0);
  // The stars are used again from pick to pick: forty picks leave as many star objects as one
  // does.
  EXPECT_EQ(f.sparkle->gameObject().childCount(), static_cast<size_t>(feel::PickSparkle::kStars));
  int sparkles = 0;
  // The comparison adds 1 for each match, so the sum is the number of sparkle objects beside the
  // princess.
  for (const auto& o : f.stand->parent()->children()) sparkles += o->name() == "PickSparkle";
  EXPECT_EQ(sparkles, 1);
  for (const auto& b : chooser->dresses)
    EXPECT_EQ(b->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(PickFeelTest, APickingButtonAndAPickingWheelAreFeltToo) {
  Felt f = EnterFelt();
  // The definition hides this button, so it is switched on and given a frame before the tap.
  chooser->extra->SetActive(true);
  Frames(1);
  TapObject(*chooser->extra);
  EXPECT_TRUE(f.hop->playing());
  EXPECT_TRUE(f.sparkle->playing());
  Frames(40);
  EXPECT_TRUE(f.AtRest());
  // A drag of the wheel: felt at the release (this chooser chooses there).
  engine::Vec2 c = chooser->wheel->transform().position().xy();
  // Object positions count y from the bottom and TurnWheel takes it from the top, hence the
  // subtraction. From -30 to 30 degrees at a radius of 170 the pointer runs from 85 left of the
  // centre to 85 right of it, across the upper part of the wheel.
  TurnWheel(c.x, static_cast<float>(engine::kCanvasHeight) - c.y, -30, 30);
  // Which sector was chosen does not matter here, just that the release chose one. Fatal, because
  // without a choice there is no feedback to look for.
  ASSERT_FALSE(chooser->sectors.empty());
  EXPECT_TRUE(f.hop->playing());
  Frames(40);
  EXPECT_TRUE(f.AtRest());
}

}  // namespace

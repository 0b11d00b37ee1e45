// The jewellery scenes: gems placed by the settings of each shape, shape changes that take
// off only the placed gems, the second earring, the locks, the tab switch's layout, the gem
// order and a short gem folder, the sparkle, and the way in from "Main" and back.
#include <cmath>
#include <set>
#include <string>

#include "chain_fixture.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/random.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_crown.hpp"
#include "game/dressup/change_earrings.hpp"
#include "game/dressup/change_necklace.hpp"
#include "game/dressup/diamond_shine.hpp"

namespace {

using chaintest::ChainTest;
using engine::GameObject;
using game::ChangeJewel;

class JewelTest : public ChainTest {
 protected:
  void EnterJewel(const char* scene) {
    Enter(scene);
    chooser = world().FindObjectOfType<ChangeJewel>();
    ASSERT_NE(chooser, nullptr);
    Frames(1);
  }
  GameObject& Jewel() { return chooser->gameObject(); }
  GameObject& Shape(int n) { return *chooser->content->child(static_cast<size_t>(n)); }
  GameObject& Gem(int i) { return *chooser->diamondBtns.at(static_cast<size_t>(i)); }
  GameObject& Tab(const char* name) { return *world().Find(name); }
  // Scrolls the row so that the button is in view, then taps it through the input path.
  void Press(GameObject& b) {
    Frames(40);  // a scroll back from a tab switch has ended
    TapInRow(*chooser->content, b, 40);
  }
  void ShowGems() {
    TapObject(Tab("GemTab"));
    ASSERT_FALSE(chooser->ShapeRowShown());
  }
  void ShowShapes() {
    TapObject(Tab("ShapeTab"));
    ASSERT_TRUE(chooser->ShapeRowShown());
  }
  std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
    return eng->assets().LoadSprite(path);
  }
  std::shared_ptr<engine::Sprite> ShownOn(const GameObject& o) {
    auto* img = o.GetComponent<engine::Image>();
    return img ? img->sprite : nullptr;
  }
  // The placed gems' local positions and sizes, in placing order.
  struct Placed {
    float x, y, w;
  };
  std::vector<Placed> PlacedGems() {
    std::vector<Placed> out;
    for (const auto& g : chooser->placedGems()) {
      EXPECT_TRUE(g);
      if (!g) continue;
      engine::Vec3 p = g->transform().localPosition();
      out.push_back({p.x, p.y, g->transform().sizeDelta().x});
    }
    return out;
  }
  ChangeJewel* chooser = nullptr;
};

TEST_F(JewelTest, GemsArePlacedAtTheSettingsOfTheCurrentShape) {
  struct Case {
    const char* scene;
    int shape;  // -1: no shape pressed yet (shape 0's settings)
    int gem;
    std::vector<Placed> expected;  // local x, y and width of each placed gem
  };
  const Case cases[] = {
      {game::scenes::kCrown,
       -1,
       4,
       {{-91.6f, -59.6f, 28}, {83.4f, -59.6f, 28}, {-120.7f, -92.1f, 35}, {111.5f, -92.2f, 35}}},
      {game::scenes::kCrown, 7, 0, {{-103.2f, 41.1f, 70}, {7, 42, 50}, {95.4f, 32, 50}}},
      {game::scenes::kCrown,
       8,
       13,
       {{-1.5f, -71, 60},
        {-129, -15.9f, 40},
        {-56.9f, 12.1f, 40},
        {-2.2f, 95.6f, 40},
        {56.5f, 8.2f, 40},
        {130, -15.8f, 40}}},
      {game::scenes::kNecklace, -1, 2, {{0, -24.5f, 52.5f}}},
      {game::scenes::kNecklace,
       3,
       35,
       {{-117.4f, -78.8f, 42}, {-42.2f, -57.4f, 42}, {44.8f, -54.5f, 42}, {108.2f, -101.7f, 42}}},
      {game::scenes::kNecklace, 9, 7, {{3.1f, 88.8f, 28}, {3.1f, 44.1f, 28}}},
      {game::scenes::kEarrings, -1, 9, {{0, 52.2f, 35}, {357, 54.7f, 35}}},
      {game::scenes::kEarrings,
       3,
       20,
       {{2.38f, -32.5f, 49}, {357, -30, 49}, {2.38f, -98.5f, 49}, {357, -96, 49}}},
      {game::scenes::kEarrings, 7, 1, {{0, 0, 49}, {354.62f, 2.5f, 49}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " shape " + std::to_string(c.shape));
    EnterJewel(c.scene);
    if (c.shape >= 0) Press(Shape(c.shape));
    ShowGems();
    Press(Gem(c.gem));
    std::vector<Placed> placed = PlacedGems();
    ASSERT_EQ(placed.size(), c.expected.size());
    const engine::Vec2 button = Gem(c.gem).transform().rectSize();
    for (size_t k = 0; k < placed.size(); ++k) {
      EXPECT_NEAR(placed[k].x, c.expected[k].x, 1e-3f) << k;
      EXPECT_NEAR(placed[k].y, c.expected[k].y, 1e-3f) << k;
      EXPECT_NEAR(placed[k].w, c.expected[k].w, 1e-3f) << k;
      const GameObject& g = *chooser->placedGems()[k];
      // The gem's own aspect, from the pressed button, and its picture.
      EXPECT_NEAR(g.transform().sizeDelta().y, c.expected[k].w * button.y / button.x, 1e-3f);
      EXPECT_EQ(ShownOn(g), ShownOn(Gem(c.gem)));
      EXPECT_EQ(g.parent(), &Jewel());
      EXPECT_TRUE(g.activeInHierarchy());
    }
  }
}

TEST_F(JewelTest, AShapeTakesOffOnlyThePlacedGems) {
  EnterJewel(game::scenes::kEarrings);
  auto* earrings = dynamic_cast<game::ChangeEarrings*>(chooser);
  ASSERT_NE(earrings, nullptr);
  ASSERT_TRUE(earrings->otherEarring);
  ASSERT_EQ(earrings->otherEarring->parent(), &Jewel());
  // Something else the image carries: a sparkle put there by hand.
  GameObject* extra = world().CreateUIObject("ExtraShine", &Jewel());

  ShowGems();
  Press(Gem(3));
  ASSERT_EQ(chooser->placedGems().size(), 2u);
  Press(Gem(5));  // a second gem replaces the first set
  std::vector<engine::Ref<GameObject>> second = chooser->placedGems();
  ASSERT_EQ(second.size(), 2u);
  Frames(1);
  EXPECT_EQ(Jewel().childCount(), 4u);  // the other earring, the sparkle, two gems

  ShowShapes();
  Press(Shape(6));
  Frames(1);
  EXPECT_TRUE(chooser->placedGems().empty());
  for (const auto& g : second) EXPECT_FALSE(g);
  ASSERT_TRUE(earrings->otherEarring);
  EXPECT_EQ(Jewel().childCount(), 2u);
  EXPECT_EQ(Jewel().child(1), extra);
  EXPECT_TRUE(chooser->diamondTemplate);
  // Both earrings show the new shape.
  EXPECT_EQ(earrings->nowEarringType(), "6");
  EXPECT_EQ(ShownOn(Jewel()), Sprite("Sprites/Diamond/Earing/6"));
  EXPECT_EQ(ShownOn(*earrings->otherEarring), Sprite("Sprites/Diamond/Earing/6"));

  // The settings of the new shape apply to the next gem: one on each earring, 354.62 apart.
  ShowGems();
  Press(Gem(0));
  std::vector<Placed> placed = PlacedGems();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_NEAR(placed[0].x, 2.1f, 1e-3f);
  EXPECT_NEAR(placed[0].y, 93.1f, 1e-3f);
  EXPECT_NEAR(placed[1].x - placed[0].x, 354.62f, 1e-3f);
  EXPECT_NEAR(placed[1].y - placed[0].y, 2.5f, 1e-3f);
  // The second gem lies on the second earring's image.
  const engine::Vec3 other = earrings->otherEarring->transform().localPosition();
  EXPECT_NEAR(placed[1].x - other.x, placed[0].x, 0.5f);
  EXPECT_NEAR(placed[1].y - other.y, placed[0].y, 0.5f);
}

TEST_F(JewelTest, TheTemplateIsNeverAPlacedGem) {
  EnterJewel(game::scenes::kCrown);
  ASSERT_TRUE(chooser->diamondTemplate);
  GameObject& tmpl = *chooser->diamondTemplate;
  ShowGems();
  Press(Gem(11));
  const engine::Vec2 button = Gem(11).transform().rectSize();
  EXPECT_FALSE(tmpl.activeInHierarchy());
  EXPECT_NE(tmpl.parent(), &Jewel());
  for (const auto& g : chooser->placedGems()) EXPECT_NE(g.get(), &tmpl);
  // It carries the last gem at 100 wide, ready for the next copies.
  EXPECT_EQ(ShownOn(tmpl), ShownOn(Gem(11)));
  EXPECT_NEAR(tmpl.transform().sizeDelta().x, 100, 1e-3f);
  EXPECT_NEAR(tmpl.transform().sizeDelta().y, 100 * button.y / button.x, 1e-3f);

  // Even a template left showing under the jewel is hidden by a press and survives the
  // shape changes that take the gems off.
  tmpl.SetParent(&Jewel(), false);
  tmpl.SetActive(true);
  Press(Gem(12));
  EXPECT_FALSE(tmpl.activeSelf());
  ShowShapes();
  Press(Shape(2));
  Frames(1);
  ASSERT_TRUE(chooser->diamondTemplate);
  EXPECT_EQ(tmpl.parent(), &Jewel());
  ShowGems();
  Press(Gem(0));
  Frames(1);
  EXPECT_FALSE(tmpl.activeInHierarchy());
  ASSERT_EQ(chooser->placedGems().size(), 6u);
  for (const auto& g : chooser->placedGems()) {
    EXPECT_NE(g.get(), &tmpl);
    EXPECT_TRUE(g->activeInHierarchy());
  }
}

TEST_F(JewelTest, RowsAreBuiltNamedAndOrdered) {
  for (const char* scene :
       {game::scenes::kCrown, game::scenes::kNecklace, game::scenes::kEarrings}) {
    SCOPED_TRACE(scene);
    EnterJewel(scene);
    const game::JewelKind& kind = chooser->kind();
    ASSERT_EQ(chooser->content->childCount(), 46u);
    for (int n = 0; n < ChangeJewel::kShapes; ++n) {
      EXPECT_EQ(Shape(n).name(), std::string(kind.buttonName) + "_" + std::to_string(n));
      EXPECT_EQ(ShownOn(Shape(n)), Sprite(kind.imagePrefix + std::to_string(n)));
      EXPECT_NEAR(Shape(n).transform().rectSize().y, 150, 1e-3f);
      EXPECT_TRUE(Shape(n).activeSelf());
    }
    ASSERT_EQ(chooser->diamondBtns.size(), 36u);
    for (int i = 0; i < ChangeJewel::kGems; ++i) {
      // Numbers compare as numbers: gem 10 comes after gem 9, not after gem 1.
      EXPECT_EQ(Gem(i).name(), "diamond_" + std::to_string(i));
      EXPECT_EQ(ShownOn(Gem(i)), Sprite("Sprites/Diamond/Diamon/gem" + std::to_string(i)));
      EXPECT_FALSE(Gem(i).activeSelf());
      EXPECT_EQ(Gem(i).GetComponent<game::ItemLock>(), nullptr);
    }
    EXPECT_EQ(ShownOn(Jewel()), Sprite(kind.imagePrefix + std::string("0")));
  }
}

// Shapes and gems are no cards themselves: each shows on a card as wide as its cell less a
// gap, drawn first; the button keeps its own picture (what a press reads) without drawing
// it, and the whole card answers a tap.
TEST_F(JewelTest, EveryShapeAndGemShowsOnACardThatAnswersTaps) {
  struct Case {
    const char* scene;
    float pitch;
  };
  for (const Case& c : {Case{game::scenes::kCrown, 277}, Case{game::scenes::kNecklace, 300},
                        Case{game::scenes::kEarrings, 277}}) {
    SCOPED_TRACE(c.scene);
    EnterJewel(c.scene);
    std::vector<GameObject*> buttons;
    for (int n = 0; n < ChangeJewel::kShapes; ++n) buttons.push_back(&Shape(n));
    for (int i = 0; i < ChangeJewel::kGems; ++i) buttons.push_back(&Gem(i));
    for (GameObject* b : buttons) {
      SCOPED_TRACE(b->name());
      ASSERT_GE(b->childCount(), 2u);
      GameObject* card = b->child(0);
      GameObject* picture = b->child(1);
      EXPECT_EQ(card->name(), "Card");
      EXPECT_EQ(picture->name(), "Picture");
      EXPECT_NEAR(card->transform().rectSize().x, c.pitch - ChangeJewel::kCardGap, 1e-3f);
      EXPECT_NEAR(card->transform().rectSize().y, 150, 1e-3f);
      EXPECT_GE(card->transform().rectSize().x, b->transform().rectSize().x);
      EXPECT_EQ(ShownOn(*picture), ShownOn(*b));
      EXPECT_LE(b->GetComponent<engine::Image>()->color().a, 0.0f) << "drawn once, on the card";
    }
    // The first card starts inside the row, not cut off at its left end.
    engine::Canvas::ForceUpdateCanvases(world());
    const engine::Transform& first = Shape(0).transform();
    const float cardLeft = first.localPosition().x - (c.pitch - ChangeJewel::kCardGap) / 2;
    const float rowLeft =
        -chooser->content->transform().pivot().x * chooser->content->transform().sizeDelta().x;
    EXPECT_GE(cardLeft, rowLeft - 0.5f);
    // A tap near the card's right end, off the picture, picks the shape.
    GameObject& shape = Shape(2);
    Frames(40);
    engine::Canvas::ForceUpdateCanvases(world());
    chooser->content->transform().SetLocalPosition(
        {200 - shape.transform().localPosition().x, 0, 0});
    Frames(1);
    const engine::Vec2 at = shape.transform().position().xy();
    const float off = (c.pitch - ChangeJewel::kCardGap) / 2 - 12;
    ASSERT_GT(off, shape.transform().rectSize().x / 2);
    Tap(at.x + off, eng->canvasHeight() - at.y);
    Frames(2);
    EXPECT_EQ(chooser->ShapeType(), "2");
    EXPECT_EQ(chooser->heart->parent(), &shape);
  }
}

TEST_F(JewelTest, AShortGemFolderBuildsTheButtonsItCan) {
  std::set<std::string> missing;
  for (int i : {3, 10, 20, 35})
    missing.insert("Sprites/Diamond/Diamon/gem" + std::to_string(i) + ".png");
  eng.reset();
  Start(RootWithout(missing));
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  EnterJewel(game::scenes::kNecklace);
  EXPECT_TRUE(
      log.Contains("ChangeNecklace: 32 gem images under \"Sprites/Diamond/Diamon\", 36 "
                   "needed; building 32 gem buttons"));
  ASSERT_EQ(chooser->diamondBtns.size(), 32u);
  // The gems that are there, in their order.
  EXPECT_EQ(ShownOn(Gem(2)), Sprite("Sprites/Diamond/Diamon/gem2"));
  EXPECT_EQ(ShownOn(Gem(3)), Sprite("Sprites/Diamond/Diamon/gem4"));
  EXPECT_EQ(ShownOn(Gem(31)), Sprite("Sprites/Diamond/Diamon/gem34"));
  ShowGems();
  EXPECT_FLOAT_EQ(chooser->content->transform().sizeDelta().x,
                  (300 - Gem(0).transform().rectSize().x + 200) * 32 + 200);
  Press(Gem(31));
  EXPECT_EQ(chooser->placedGems().size(), 1u);
}

TEST_F(JewelTest, OddShapesAreLockedWhileAdsAreOn) {
  hostCalls.answers["isAdOpen"] = true;
  EnterJewel(game::scenes::kCrown);
  Frames(2);
  for (int n = 0; n < ChangeJewel::kShapes; ++n) {
    const bool odd = n % 2 == 1;
    EXPECT_EQ(Shape(n).GetComponent<game::ItemLock>() != nullptr, odd) << n;
    EXPECT_EQ(prefs().HasKey("crown_" + std::to_string(n) + "_lock"), odd) << n;
  }
  // A tap on a locked shape opens the video offer and leaves the jewel as it is.
  Press(Shape(3));
  Frames(2);
  EXPECT_EQ(static_cast<game::ChangeCrown*>(chooser)->nowCrownType(), "0");
  EXPECT_NE(world().FindWithTag("AdsDialog"), nullptr);
  for (const auto& g : chooser->diamondBtns) EXPECT_EQ(g->GetComponent<game::ItemLock>(), nullptr);
}

TEST_F(JewelTest, TheTabSwitchShowsOneRowAndSizesTheContainer) {
  struct Case {
    const char* scene;
    float pitch, tail;
    bool widthFromShownRow;
  };
  const Case cases[] = {{game::scenes::kCrown, 277, 150, false},
                        {game::scenes::kNecklace, 300, 200, true},
                        {game::scenes::kEarrings, 277, 150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EnterJewel(c.scene);
    auto* row = chooser->content->GetComponent<engine::HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    auto width = [&](float w0, int n) { return (c.pitch - w0 + c.tail) * n + c.tail; };
    const float shape0 = Shape(0).transform().rectSize().x;
    // Built: the shape row, measured from the first shape.
    EXPECT_FLOAT_EQ(row->spacing, c.pitch - shape0);
    EXPECT_FLOAT_EQ(chooser->content->transform().sizeDelta().x, width(shape0, 10));
    EXPECT_FLOAT_EQ(chooser->content->transform().sizeDelta().y, 200);

    // Make the two rows' first buttons differ, so the width reference shows.
    Shape(0).transform().SetSizeDelta({120, 150});
    Gem(0).transform().SetSizeDelta({170, 150});
    chooser->content->transform().SetLocalPosition({-2000, 0, 0});
    ShowGems();
    const float w0 = c.widthFromShownRow ? 170 : 120;
    EXPECT_FLOAT_EQ(row->spacing, c.pitch - w0);
    EXPECT_FLOAT_EQ(chooser->content->transform().sizeDelta().x, width(w0, 36));
    for (int n = 0; n < 10; ++n) EXPECT_FALSE(Shape(n).activeSelf());
    for (const auto& g : chooser->diamondBtns) EXPECT_TRUE(g->activeSelf());
    Frames(40);  // the gem row starts at its beginning
    EXPECT_NEAR(chooser->content->transform().localPosition().x, 0, 0.5f);

    // The marker goes with the gem it marks.
    Press(Gem(4));
    EXPECT_EQ(chooser->heart->parent(), &Gem(4));
    ShowShapes();
    EXPECT_FLOAT_EQ(row->spacing, c.pitch - 120);
    EXPECT_FLOAT_EQ(chooser->content->transform().sizeDelta().x, width(120, 10));
    EXPECT_FALSE(chooser->heart->activeInHierarchy());
    EXPECT_TRUE(Shape(0).activeSelf());
    ShowGems();
    EXPECT_TRUE(chooser->heart->activeInHierarchy());
  }
}

TEST_F(JewelTest, TheNamedPropertiesOfEachJewel) {
  EnterJewel(game::scenes::kNecklace);
  auto* necklace = dynamic_cast<game::ChangeNecklace*>(chooser);
  ASSERT_NE(necklace, nullptr);
  EXPECT_TRUE(necklace->nowNecklaceBtn());
  EXPECT_EQ(necklace->nowNecklaceType(), "0");
  EXPECT_EQ(necklace->necklaceBtns().size(), 10u);
  necklace->SetNowNecklaceType("5");
  EXPECT_EQ(ShownOn(Jewel()), Sprite("Sprites/Diamond/Necklace/5"));
  necklace->SetNowNecklaceBtn(false);
  EXPECT_FALSE(Shape(0).activeSelf());

  // A shape that has no settings places nothing and says so.
  engine::LogCapture log;
  necklace->SetNowNecklaceType("12");
  Press(Gem(0));
  EXPECT_TRUE(chooser->placedGems().empty());
  EXPECT_TRUE(log.Contains("ChangeNecklace: shape \"12\" has no gem settings; no gems placed"));
}

TEST_F(JewelTest, EverySettingSitsOnTheMetalOfItsShape) {
  // The art draws a mount under each setting: the shape's picture is opaque there. The
  // earrings' second gems are measured on the second image.
  struct Kind {
    const game::JewelKind& kind;
    const ChangeJewel::Settings& settings;
  };
  const Kind kinds[] = {{game::ChangeCrown::Kind(), game::ChangeCrown::DefaultSettings()},
                        {game::ChangeNecklace::Kind(), game::ChangeNecklace::DefaultSettings()},
                        {game::ChangeEarrings::Kind(), game::ChangeEarrings::DefaultSettings()}};
  for (const Kind& k : kinds) {
    for (int n = 0; n < ChangeJewel::kShapes; ++n) {
      auto shape = Sprite(k.kind.imagePrefix + std::to_string(n));
      ASSERT_TRUE(shape);
      for (const engine::Vec3& s : k.settings[static_cast<size_t>(n)]) {
        float x = s.x, y = s.y;
        if (x > shape->rect.w / 2) {
          x -= 355;
          y -= 2.5f;
        }
        EXPECT_TRUE(shape->AlphaAt({x / shape->rect.w + 0.5f, y / shape->rect.h + 0.5f}, 0.5f))
            << k.kind.imagePrefix << n << " at (" << s.x << ", " << s.y << ")";
      }
    }
  }
}

TEST_F(JewelTest, ASparkleFlashesAtOnceThenEveryPause) {
  game::rng::Seed(7);
  EnterJewel(game::scenes::kCrown);
  GameObject* o = world().CreateUIObject("Sparkle", &Jewel());
  auto* shine = o->AddComponent<game::DiamondShine>();
  Frames(1);
  const float t = shine->pause();
  EXPECT_GE(t, 3);
  EXPECT_LE(t, 6);
  auto scale = [&] { return o->transform().localScale().x; };
  auto angle = [&] { return o->transform().localEulerAngles().z; };
  // At once: grown at 0.1 s, turning, gone again at 0.4 s and the turn undone.
  Frames(6);
  EXPECT_NEAR(scale(), 1, 0.05f);
  EXPECT_GT(angle(), 5);
  Frames(20);
  EXPECT_NEAR(scale(), 0, 1e-3f);
  EXPECT_NEAR(angle(), 0, 1e-3f);
  // Again at t, then every t + 0.4 s.
  auto frameAt = [](float seconds) { return static_cast<int>(std::lround(seconds * 60)); };
  int now = 27;
  for (float flash : {t, 2 * t + 0.4f, 3 * t + 0.8f}) {
    Frames(frameAt(flash) - 6 - now);
    EXPECT_NEAR(scale(), 0, 1e-3f) << flash;
    Frames(12);
    EXPECT_NEAR(scale(), 1, 0.05f) << flash;
    Frames(20);
    EXPECT_NEAR(scale(), 0, 1e-3f) << flash;
    EXPECT_NEAR(angle(), 0, 1e-3f) << flash;
    now = frameAt(flash) + 26;
  }
}

TEST_F(JewelTest, MainOpensEachJewelAndHomeReturns) {
  Enter(game::scenes::kMain);
  for (const char* entry : {"Entry_Crown", "Entry_Necklace", "Entry_Earrings"}) {
    GameObject* card = world().Find(entry);
    ASSERT_NE(card, nullptr) << entry;
    EXPECT_TRUE(card->GetComponent<engine::Button>()->interactable) << entry;
  }
  // The earrings are on the menu's third page.
  for (int page = 0; page < 2; ++page) {
    TapObject(*world().Find("NextPage"));
    Frames(40);
  }
  TapObject(*world().Find("Entry_Earrings"));
  ASSERT_TRUE(WaitForScene(game::scenes::kEarrings));
  Frames(2);
  TapObject(*world().Find("Home"));
  EXPECT_TRUE(WaitForScene(game::scenes::kMain));
}

}  // namespace

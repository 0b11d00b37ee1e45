// Layout groups and content size fitters: where children go and how big containers get.
#include <SDL2/SDL_image.h>

#include "engine/ui_layout.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

// The lower-left corner and size of an object's rect, relative to `origin`'s lower-left.
Rect RectIn(const GameObject& o, const GameObject& origin) {
  // As used here, corner 0 is the lower-left and corner 2 the upper-right, so their difference is
  // the size. Subtracting the origin's own corner 0 keeps the expected numbers independent of
  // where the container stands on the canvas.
  Vec2 c[4], oc[4];
  o.transform().GetWorldCorners(c);
  origin.transform().GetWorldCorners(oc);
  return {c[0].x - oc[0].x, c[0].y - oc[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The tolerance takes up the rounding left by subtracting world corners. Each part has its own
// check, so a failure names the one that is off.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << "x";
  EXPECT_NEAR(got.y, want.y, 0.01f) << "y";
  EXPECT_NEAR(got.w, want.w, 0.01f) << "width";
  EXPECT_NEAR(got.h, want.h, 0.01f) << "height";
}

using UiLayoutTest = UiTest;

// Expected y values count from the group's bottom, so a 50-high child at the top of the 200-high
// group has y = 150. Centred, the row is 100 + 10 + 150 = 260 wide and starts at (600 - 260) / 2 =
// 170; aligned right it starts at 600 - 260 = 340.
TEST_F(UiLayoutTest, GroupPlacesChildrenBySpacingPaddingAlignmentAndControl) {
  struct Case {
    const char* what;
    bool vertical;
    float spacing;
    // The order is left, right, top, bottom: {20, 0, 30, 0} puts the first child at x = 20 and y =
    // 200 - 30 - 50 = 120.
    RectPadding padding;
    TextAnchor align;
    // Expanding without control widens the cells but not the children. The spare 600 - 250 = 350
    // is split into 175 each, so the first cell is 275 wide and the second child starts at 275.
    // Centred in the cells, the children start at (275 - 100) / 2 = 87.5 and 275 + (325 - 150) / 2
    // = 362.5.
    bool controlW, controlH, expandW, expandH;
    std::vector<Rect> want;  // child rects in the 600 x 200 group, from its lower-left
  };
  using A = TextAnchor;
  // Children are 100 x 50 and 150 x 80 (and ask for nothing themselves).
  const Case cases[] = {
      {"row from the top-left",
       false,
       10,
       {},
       A::UpperLeft,
       false,
       false,
       false,
       false,
       {{0, 150, 100, 50}, {110, 120, 150, 80}}},
      {"padding",
       false,
       0,
       {20, 0, 30, 0},
       A::UpperLeft,
       false,
       false,
       false,
       false,
       {{20, 120, 100, 50}, {120, 90, 150, 80}}},
      {"centred",
       false,
       10,
       {},
       A::MiddleCenter,
       false,
       false,
       false,
       false,
       {{170, 75, 100, 50}, {280, 60, 150, 80}}},
      {"lower right",
       false,
       10,
       {},
       A::LowerRight,
       false,
       false,
       false,
       false,
       {{340, 0, 100, 50}, {450, 0, 150, 80}}},
      {"right padding with lower right",
       false,
       10,
       {0, 40, 0, 10},
       A::LowerRight,
       false,
       false,
       false,
       false,
       {{300, 10, 100, 50}, {410, 10, 150, 80}}},
      {"controlled and expanded fill the group",
       false,
       0,
       {},
       A::UpperLeft,
       true,
       true,
       true,
       true,
       {{0, 0, 300, 200}, {300, 0, 300, 200}}},
      {"expanded cells without control",
       false,
       0,
       {},
       A::UpperLeft,
       false,
       false,
       true,
       false,
       {{0, 150, 100, 50}, {275, 120, 150, 80}}},
      {"expanded cells, centred",
       false,
       0,
       {},
       A::MiddleCenter,
       false,
       false,
       true,
       false,
       {{87.5f, 75, 100, 50}, {362.5f, 60, 150, 80}}},
      {"column",
       true,
       10,
       {},
       A::UpperLeft,
       false,
       false,
       false,
       false,
       {{0, 150, 100, 50}, {0, 60, 150, 80}}},
      {"column centred with padding",
       true,
       0,
       {0, 0, 10, 0},
       A::UpperCenter,
       false,
       false,
       false,
       false,
       {{250, 140, 100, 50}, {225, 60, 150, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* row = Box("row", {50, 300, 600, 200});
    // The cast gives both branches of the conditional the common base type, since pointers to the
    // two group classes don't convert to each other.
    LayoutGroup* g = c.vertical
                         ? static_cast<LayoutGroup*>(row->AddComponent<VerticalLayoutGroup>())
                         : row->AddComponent<HorizontalLayoutGroup>();
    g->spacing = c.spacing;
    g->padding = c.padding;
    g->childAlignment = c.align;
    g->childControlWidth = c.controlW;
    g->childControlHeight = c.controlH;
    g->childForceExpandWidth = c.expandW;
    g->childForceExpandHeight = c.expandH;
    GameObject* a = Box("a", {0, 0, 100, 50}, row);
    a->transform().SetPivot({0.5f, 0.5f});  // pivots don't move what the group does
    GameObject* b = Box("b", {0, 0, 150, 80}, row);
    // Lays the row out at once, so the rects can be read without running a frame.
    Canvas::ForceUpdateCanvases();
    ExpectRect(RectIn(*a, *row), c.want[0]);
    ExpectRect(RectIn(*b, *row), c.want[1]);
    world().Destroy(row);
    Frames();
  }
}

// Only one spacing lies before `b`: 100 + 10 = 110. If the hidden child or the free one were
// counted, `b` would start further right. The free child also keeps the position it was given.
TEST_F(UiLayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
  GameObject* row = Box("row", {0, 0, 600, 200});
  row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
  Box("a", {0, 0, 100, 50}, row);
  Box("hidden", {0, 0, 100, 50}, row)->SetActive(false);
  GameObject* free = Box("free", {333, 44, 100, 50}, row);
  free->AddComponent<LayoutElement>()->ignoreLayout = true;
  GameObject* b = Box("b", {0, 0, 100, 50}, row);
  Canvas::ForceUpdateCanvases();
  ExpectRect(RectIn(*b, *row), {110, 150, 100, 50});
  ExpectRect(RectIn(*free, *row), {333, 44, 100, 50});
}

// With control on, the 10 x 10 boxes are resized to what they ask for: the image asks for its
// sprite's 120 x 90, the fixed element for 200 x 40. The flexible one gets 800 - 120 - 200 = 480
// in width, but asks for no height and so ends up 0 high at the top edge, y = 300.
TEST_F(UiLayoutTest, ControlledChildrenAskForTheirImageOrElementSize) {
  GameObject* row = Box("row", {0, 0, 800, 300});
  auto* g = row->AddComponent<HorizontalLayoutGroup>();
  g->childControlWidth = g->childControlHeight = true;
  Image* pic = Box("pic", {0, 0, 10, 10}, row)->AddComponent<Image>();
  pic->sprite = MakeSprite(120, 90, [](int, int) { return 0xFFFFFFFFu; });
  GameObject* fixed = Box("fixed", {0, 0, 10, 10}, row);
  auto* e = fixed->AddComponent<LayoutElement>();
  e->preferredWidth = 200;
  e->preferredHeight = 40;
  GameObject* flexible = Box("flexible", {0, 0, 10, 10}, row);
  flexible->AddComponent<LayoutElement>()->flexibleWidth = 1;
  Canvas::ForceUpdateCanvases();
  ExpectRect(RectIn(pic->gameObject(), *row), {0, 210, 120, 90});
  ExpectRect(RectIn(*fixed, *row), {120, 260, 200, 40});
  ExpectRect(RectIn(*flexible, *row), {320, 300, 480, 0});  // takes what is left over
}

TEST_F(UiLayoutTest, ContentSizeFitterGrowsTheRowWithItsChildren) {
  GameObject* content = Box("content", {0, 600, 10, 10});
  content->transform().SetPivot({0, 0.5f});
  auto* g = content->AddComponent<HorizontalLayoutGroup>();
  g->padding = {5, 7, 3, 4};
  g->spacing = 10;
  auto* fit = content->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Widths add up along the row, while the height follows the tallest child: 12 + 370 + 20 = 402
  // by 7 + 150 = 157.
  for (float w : {100.0f, 150.0f, 120.0f}) Box("option", {0, 0, w, 150}, content);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->transform().rectSize().x, 5 + 7 + 100 + 150 + 120 + 2 * 10);
  EXPECT_FLOAT_EQ(content->transform().rectSize().y, 3 + 4 + 150);
  // Axis 0 is the horizontal one; the group's own preferred width has to agree with the size the
  // fitter applied.
  EXPECT_FLOAT_EQ(g->sizes(0).preferred, 402);

  // The row container of an option row: spacing set from the first child, width grows.
  Box("option", {0, 0, 166, 150}, content);
  // Changing the fields directly is enough for the next update to pick them up. Four children have
  // three gaps, so the width becomes 536 + 333 = 869 and the last child starts at 370 + 333 = 703.
  g->padding = {};
  g->spacing = 111;
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->transform().rectSize().x, 100 + 150 + 120 + 166 + 3 * 111);
  EXPECT_NEAR(RectIn(*content->child(3), *content).x, 100 + 150 + 120 + 3 * 111, 0.01f);
}

// Builds a row of three coloured boxes in its first frame, like a chooser's start.
struct RowBuilder : Behaviour<RowBuilder> {
  void Start() override {
    World& w = gameObject().world();
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (Color c : colors) {
      GameObject* o = w.CreateUIObject("option", &gameObject());
      // Only the size is set, because the layout group on the parent decides the position.
      o->transform().SetSizeDelta({100, 150});
      o->AddComponent<Image>()->SetColor(c);
    }
  }
};

// The boxes start at 0, 120 and 240 within content that stands at x = 100, so their middles are at
// 150, 270 and 390, and x = 210 falls in the gap from 200 to 220. The fitted width is 3 * 100 + 2
// * 20 = 340.
TEST_F(UiLayoutTest, ChildrenAddedThisFrameAreDrawnInPlace) {
  GameObject* content = Box("content", {100, 400, 10, 150});
  content->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
  content->AddComponent<ContentSizeFitter>()->horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  content->AddComponent<RowBuilder>();
  auto shot = std::filesystem::temp_directory_path() / "ui-layout-same-frame.png";
  // Queued before the frame runs, so the picture is of the very frame in which the row is built. A
  // later frame would hide a layout that comes one frame late.
  eng->QueueScreenshot(shot);
  Frames();  // Start builds the row; the same frame's drawing lays it out
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_NE(s, nullptr);
  // A fixed format of three bytes per pixel lets the reader below ignore how the file was stored.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(s);
  // Image rows run from the top and canvas y from the bottom, hence the flip. Canvas units are
  // used as pixels directly, and the pitch steps over any padding at the end of a row.
  auto pixel = [&](Vec2 canvasPoint) {
    int x = static_cast<int>(canvasPoint.x), y = rgb->h - 1 - static_cast<int>(canvasPoint.y);
    const auto* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
    return Rgb{p[0], p[1], p[2]};
  };
  EXPECT_TRUE(Near(pixel({150, 475}), {255, 0, 0})) << pixel({150, 475});
  EXPECT_TRUE(Near(pixel({270, 475}), {0, 255, 0})) << pixel({270, 475});
  EXPECT_TRUE(Near(pixel({390, 475}), {0, 0, 255})) << pixel({390, 475});
  EXPECT_TRUE(Near(pixel({210, 475}), {0, 0, 0})) << "the spacing shows the background";
  // Freed only after the last check, since `pixel` reads from this surface.
  SDL_FreeSurface(rgb);
  std::filesystem::remove(shot);
  EXPECT_FLOAT_EQ(content->transform().rectSize().x, 340);
}

// The group must move a child only when the place it works out for it changes, not on each frame
// or each rebuild; otherwise animations of the position would be wiped out.
TEST_F(UiLayoutTest, AMovedChildStaysUntilTheLayoutChanges) {
  GameObject* row = Box("row", {0, 0, 600, 200});
  auto* g = row->AddComponent<HorizontalLayoutGroup>();
  GameObject* a = Box("a", {0, 0, 100, 50}, row);
  Canvas::ForceUpdateCanvases();
  // An animation nudges the child (a bounce on press, say).
  Vec2 placed = a->transform().anchoredPosition();
  a->transform().SetAnchoredPosition(placed + Vec2{0, 30});
  Frames(2);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(a->transform().anchoredPosition(), (placed + Vec2{0, 30}));
  Box("b", {0, 0, 100, 50}, row);  // the first child's place doesn't change
  Frames();
  EXPECT_EQ(a->transform().anchoredPosition(), (placed + Vec2{0, 30}));
  g->padding.left = 10;  // now it does
  Frames();
  // The new place replaces the nudge rather than adding to it: x moves by the 10 of padding and
  // the 30 in y is gone.
  EXPECT_EQ(a->transform().anchoredPosition(), (placed + Vec2{10, 0}));
}

}  // namespace
}  // namespace uitest

// What images, tints, masks and canvases put on the screen.
#include "engine/ui_mask.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

// Colours are packed with red in the highest byte and alpha in the lowest, so each of these is
// opaque.
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu,
                   kWhite = 0xFFFFFFFFu, kYellow = 0xFFFF00FFu, kCyan = 0x00FFFFFFu;

// The point is in canvas units with y growing upwards, the same space as the rects given to the
// boxes.
struct Probe {
  Vec2 at;
  Rgb want;
};

using UiDrawTest = UiTest;

// The probes at .5 are pixel centres: 100.5 is the first column inside and 99.5 the last one
// outside, so an image that is one pixel too large or shifted fails. Half-transparent white over
// the black background gives 255 * 0.5, about 128.
TEST_F(UiDrawTest, PlainImageFillsExactlyItsRectWithItsColour) {
  struct Case {
    Color color;
    Rgb inside;
  };
  for (Case c : {Case{{1, 0, 0, 1}, {255, 0, 0}}, Case{{0.2f, 0.4f, 0.6f, 1}, {51, 102, 153}},
                 Case{{1, 1, 1, 0.5f}, {128, 128, 128}}}) {
    SCOPED_TRACE(testing::Message() << c.inside);
    Image* img = ImageBox("img", {100, 100, 200, 100}, c.color);
    std::vector<uint8_t> px = Render();
    for (Probe p : {Probe{{200, 150}, c.inside}, Probe{{100.5f, 100.5f}, c.inside},
                    Probe{{299.5f, 199.5f}, c.inside}, Probe{{99.5f, 150}, {0, 0, 0}},
                    Probe{{300.5f, 150}, {0, 0, 0}}, Probe{{200, 200.5f}, {0, 0, 0}}})
      EXPECT_TRUE(Near(PixelAt(px, p.at), p.want, 2))
          << p.at.x << "," << p.at.y << " " << PixelAt(px, p.at);
    // The image has to be gone before the next case, or its colour would show through the
    // half-transparent one.
    world().Destroy(&img->gameObject());
    Frames();
  }
}

// Sprite rows count from the top while canvas y counts from the bottom, so row 0 must appear at y
// = 250. Each of the four pixels covers 100 x 100 units, and the probes sit at their centres, away
// from any blending between neighbours.
TEST_F(UiDrawTest, SpriteIsDrawnTheRightWayUp) {
  // Top-left red, top-right green, bottom-left blue, bottom-right white.
  ImageBox("img", {100, 100, 200, 200}, {1, 1, 1, 1})->sprite = MakeSprite(2, 2, [](int x, int y) {
    return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite);
  });
  std::vector<uint8_t> px = Render();
  for (Probe p : {Probe{{150, 250}, {255, 0, 0}}, Probe{{250, 250}, {0, 255, 0}},
                  Probe{{150, 150}, {0, 0, 255}}, Probe{{250, 150}, {255, 255, 255}}})
    EXPECT_TRUE(Near(PixelAt(px, p.at), p.want)) << p.at.x << "," << p.at.y;
}

TEST_F(UiDrawTest, SlicedImageKeepsItsCornersAndStretchesTheRest) {
  // 30 x 30 with 10-pixel borders: red corners on the left, yellow on the right, a cyan top
  // edge, green other edges, a blue middle.
  auto sprite = MakeSprite(30, 30, [](int x, int y) {
    // The colours tell left from right and top from bottom, so a flipped or swapped slice shows up
    // as a wrong colour and not just as a shifted edge.
    bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
    if (edgeX && edgeY) return x < 10 ? kRed : kYellow;
    if (edgeY && y < 10) return kCyan;
    return edgeX || edgeY ? kGreen : kBlue;
  });
  for (float& b : sprite->border) b = 10;
  const Rgb red{255, 0, 0}, yellow{255, 255, 0}, cyan{0, 255, 255}, green{0, 255, 0},
      blue{0, 0, 255}, black{0, 0, 0};
  struct Case {
    const char* what;
    Image::Type type;
    bool fillCenter;
    Rect rect;
    std::vector<Probe> probes;
  };
  // The point (115, 105) tells the two types apart. Sliced corners stay 10 units wide, so 15 units
  // in is already the green edge. A simple image stretches the corner to 300 * 10 / 30 = 100
  // units, so the same point is still red. In the 12 x 12 rect the two borders need 20 units and
  // shrink to 6 each: 4 units in is red, 9 units in is yellow.
  const Case cases[] = {
      {"sliced",
       Image::Type::Sliced,
       true,
       {100, 100, 300, 200},
       {{{105, 105}, red},
        {{395, 295}, yellow},
        {{105, 295}, red},
        {{395, 105}, yellow},
        {{115, 105}, green},
        {{250, 105}, green},
        {{105, 200}, green},
        {{395, 200}, green},
        {{250, 295}, cyan},
        {{112, 112}, blue},
        {{250, 200}, blue}}},
      {"simple stretches the corners too",
       Image::Type::Simple,
       true,
       {100, 100, 300, 200},
       {{{115, 105}, red}, {{250, 200}, blue}, {{250, 295}, cyan}}},
      {"a frame without its middle",
       Image::Type::Sliced,
       false,
       {100, 100, 300, 200},
       {{{105, 105}, red}, {{250, 105}, green}, {{250, 200}, black}}},
      {"borders wider than the rect shrink together",
       Image::Type::Sliced,
       true,
       {100, 100, 12, 12},
       {{{102, 102}, red}, {{104, 104}, red}, {{109, 109}, yellow}, {{102, 109}, red}}},
  };
  // The sprite is shared by all cases, while the image is made anew, so no type or fill setting
  // carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image* img = ImageBox("img", c.rect, {1, 1, 1, 1});
    img->sprite = sprite;
    img->type = c.type;
    img->fillCenter = c.fillCenter;
    std::vector<uint8_t> px = Render();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Near(PixelAt(px, p.at), p.want))
          << p.at.x << "," << p.at.y << " " << PixelAt(px, p.at);
    world().Destroy(&img->gameObject());
    Frames();
  }
}

// The scale is the smaller of the two ratios. In 200 x 200 it is 2, so the sprite covers 200 x 100
// and the upper half stays empty. In 400 x 100 it is again 2, limited by the height, and
// everything right of x = 300 stays empty.
TEST_F(UiDrawTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  auto sprite = MakeSprite(100, 50, [](int, int) { return kWhite; });  // twice as wide as high
  struct Case {
    Rect rect;
    Vec2 drawn, empty;
  };
  // The rect's pivot is its lower-left corner, so the sprite sits there.
  for (Case c : {Case{{100, 100, 200, 200}, {200, 150}, {200, 250}},
                 Case{{100, 100, 400, 100}, {250, 150}, {350, 150}}}) {
    Image* img = ImageBox("img", c.rect, {1, 1, 1, 1});
    img->sprite = sprite;
    img->preserveAspect = true;
    std::vector<uint8_t> px = Render();
    EXPECT_TRUE(Near(PixelAt(px, c.drawn), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(px, c.empty), {0, 0, 0}));
    // The native size is the sprite's size in pixels, whatever the rect was before.
    img->SetNativeSize();
    EXPECT_EQ(img->transform().rectSize(), (Vec2{100, 50}));
    world().Destroy(&img->gameObject());
    Frames();
  }
}

// The image is white, so the pixel shows the tint itself, and as the tints are grey the red
// channel is enough.
TEST_F(UiDrawTest, ButtonTintsItsImageByState) {
  Button* b = ButtonBox("b", {100, 100, 200, 200});
  b->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  b->colors.fadeDuration = 0.1f;
  // Each call renders again, so the reading belongs to the moment of the call.
  auto grey = [&] { return PixelAt(Render(), {200, 200}).r; };
  Frames();
  EXPECT_NEAR(grey(), 255, 2);
  Press({200, 200});
  Frames(3);
  // The bounds lie clear of both ends, 255 and 128, so neither an instant change nor a fade that
  // has not begun can pass.
  int midway = grey();
  EXPECT_GT(midway, 135);
  EXPECT_LT(midway, 250) << "blends over the fade time";
  Frames(10);
  EXPECT_NEAR(grey(), 128, 2);
  Release({200, 200});
  Frames(10);
  EXPECT_NEAR(grey(), 245, 2) << "back to normal, still highlighted under the pointer";
  b->interactable = false;
  Frames(10);
  // The disabled tint is a grey of 0.78 at half alpha. Over black that leaves 0.78 * 0.5 * 255,
  // about 99, so a tint that ignored alpha would show about 199 instead.
  EXPECT_NEAR(grey(), 0.78 * 0.5 * 255, 3) << "the disabled tint, with its alpha";
}

// Child rects count from the parent's lower-left corner. "wide" spans 50 to 550 but shows only
// within the outer 100 to 400. The inner mask spans 150 to 250, so the green of "nested" ends
// there and red returns at 260, though both images reach much further.
TEST_F(UiDrawTest, MaskClipsWhatLiesBelowIt) {
  Image* outer = ImageBox("outer", {100, 100, 300, 300}, {0, 0, 1, 1});
  outer->gameObject().AddComponent<Mask>();
  ImageBox("wide", {-50, -50, 500, 500}, {1, 0, 0, 1}, &outer->gameObject());
  GameObject* inner = Box("inner", {50, 50, 100, 100}, &outer->gameObject());
  inner->AddComponent<Mask>();
  ImageBox("nested", {-100, -100, 500, 500}, {0, 1, 0, 1}, inner);
  std::vector<uint8_t> px = Render();
  for (Probe p :
       {Probe{{120, 120}, {255, 0, 0}}, Probe{{50, 50}, {0, 0, 0}}, Probe{{450, 300}, {0, 0, 0}},
        Probe{{200, 200}, {0, 255, 0}}, Probe{{260, 260}, {255, 0, 0}}})
    EXPECT_TRUE(Near(PixelAt(px, p.at), p.want))
        << p.at.x << "," << p.at.y << " " << PixelAt(px, p.at);
}

// The layer of "own" is set before its Image is added, so adding the graphic must not overwrite
// it.
TEST_F(UiDrawTest, InterfaceObjectsJoinTheInterfaceLayer) {
  Image* img = ImageBox("img", {100, 100, 200, 200}, {1, 0, 0, 1});
  GameObject* own = Box("own", {400, 100, 100, 100});
  own->SetLayer(3);
  own->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  Frames();
  EXPECT_EQ(img->gameObject().layer(), GameObject::kUiLayer);
  EXPECT_EQ(own->layer(), 3) << "a layer set on purpose is kept";
  std::vector<uint8_t> px;
  // The layer mask has every bit set except the interface layer's. That drops the red image, while
  // the green one on layer 3 is still drawn.
  ASSERT_TRUE(eng->RenderToRgb(752, 1336, ~(1u << GameObject::kUiLayer), {0, 0, 0, 1}, px));
  EXPECT_TRUE(Near(PixelAt(px, {200, 200}), {0, 0, 0})) << "a camera without the layer skips it";
  EXPECT_TRUE(Near(PixelAt(px, {450, 150}), {0, 255, 0}));
}

// With equal orders the canvas made later lies on top. The order changes between renders of the
// same two canvases, so it has to take effect on existing ones and not just at creation.
TEST_F(UiDrawTest, HigherSortingOrderCanvasDrawsOnTop) {
  ImageBox("main", {100, 100, 200, 200}, {1, 0, 0, 1});
  GameObject* overlay = world().CreateUIObject("Overlay");
  Canvas* oc = overlay->AddComponent<Canvas>();
  ImageBox("over", {100, 100, 200, 200}, {0, 0, 1, 1}, overlay);
  struct Case {
    int mainOrder;
    Rgb want;
  };
  for (Case c : {Case{0, {0, 0, 255}}, Case{1, {255, 0, 0}}, Case{-1, {0, 0, 255}}}) {
    canvas->SetSortingOrder(c.mainOrder);
    oc->SetSortingOrder(0);
    EXPECT_TRUE(Near(PixelAt(Render(), {200, 200}), c.want)) << c.mainOrder;
  }
}

}  // namespace
}  // namespace uitest

// Texts: glyphs on screen, placement, wrapping, outline, and when they are rendered again.
#include <optional>

#include "engine/log.hpp"
#include "engine/ui_text.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

// Tests here put one Text in a canvas box, render the canvas and measure the pixels that come out.
// Positions and sizes are in canvas units.
class UiTextTest : public UiTest {
 protected:
  // Sets nothing but text, size and rect; alignment, wrap, bold and colour keep the component's
  // defaults. LongTextWrapsAtTheRectWidth relies on wrap being on by default.
  Text* MakeText(const std::string& s, Rect r, float size = 40) {
    Text* t = Box("text", r)->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    return t;
  }
  // The box around the pixels brighter than `level` (red) inside `area`, canvas units.
  std::optional<Rect> Bright(const std::vector<uint8_t>& px, Rect area, int level = 128,
                             int* count = nullptr) const {
    // Inverted extremes, so the first bright pixel replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int n = 0;
    // Samples at pixel centres: an area from y 600 with height 100 is read at 600.5 to 699.5,
    // which is 100 rows.
    for (float y = area.y + 0.5f; y < area.y + area.h; y += 1)
      for (float x = area.x + 0.5f; x < area.x + area.w; x += 1) {
        if (PixelAt(px, {x, y}).r <= level) continue;
        ++n;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    // Written before the empty return, so a caller gets 0 rather than a stale count when nothing
    // is bright.
    if (count) *count = n;
    if (n == 0) return std::nullopt;
    // The extremes are pixel centres, so the box grows by half a pixel on each side: centres 100.5
    // to 109.5 give x 100 and width 10.
    return Rect{x0 - 0.5f, y0 - 0.5f, x1 - x0 + 1, y1 - y0 + 1};
  }
};

TEST_F(UiTextTest, GlyphsAreDrawnInsideTheRectOnly) {
  MakeText("Hello", {100, 600, 400, 100}, 48);
  std::vector<uint8_t> px = Render();
  int inside = 0, around = 0;
  auto box = Bright(px, {100, 600, 400, 100}, 128, &inside);
  // This area contains the rect plus 100 units above and below and the full canvas width, so equal
  // counts mean that no bright pixel lies outside the rect.
  Bright(px, {0, 500, 752, 300}, 128, &around);
  ASSERT_TRUE(box);
  EXPECT_GT(inside, 300);
  EXPECT_EQ(around, inside) << "nothing outside the rect";
  EXPECT_GT(box->w, 100);
  EXPECT_LT(box->h, 60);
}

TEST_F(UiTextTest, AlignmentPlacesTheTextInItsRect) {
  const Rect r{100, 300, 500, 300};
  Text* t = MakeText("Hi", r, 40);
  for (int a = 0; a < 9; ++a) {
    SCOPED_TRACE(testing::Message() << "anchor " << a);
    t->alignment = static_cast<TextAnchor>(a);
    auto box = Bright(Render(), r);
    ASSERT_TRUE(box);
    float cx = box->x + box->w / 2, cy = box->y + box->h / 2;
    // The nine anchors run row by row: a % 3 picks left, centre or right, and a / 3 picks the row,
    // starting at the edge with the largest y. For a = 5 the right edge must be near 600 and the
    // vertical centre near 450.
    switch (a % 3) {
      case 0:
        EXPECT_NEAR(box->x, r.x, 8);
        break;
      case 1:
        EXPECT_NEAR(cx, r.x + r.w / 2, 8);
        break;
      case 2:
        EXPECT_NEAR(box->x + box->w, r.x + r.w, 8);
        break;
    }
    // Glyph boxes leave room for accents above and descenders below.
    switch (a / 3) {
      case 0:
        EXPECT_NEAR(box->y + box->h, r.y + r.h, 14);
        break;
      case 1:
        EXPECT_NEAR(cy, r.y + r.h / 2, 10);
        break;
      case 2:
        EXPECT_NEAR(box->y, r.y, 14);
        break;
    }
  }
}

TEST_F(UiTextTest, LongTextWrapsAtTheRectWidth) {
  const Rect r{100, 300, 200, 600};
  Text* t = MakeText("one two three four five six seven", r, 32);
  // Measures the whole canvas instead of r, since text running out of the rect would otherwise be
  // cropped from the measurement and the width check would prove nothing.
  auto wrapped = Bright(Render(), {0, 0, 752, 1336});
  ASSERT_TRUE(wrapped);
  EXPECT_LE(wrapped->w, r.w);
  EXPECT_GT(wrapped->h, 3 * 32) << "several lines";
  Vec2 pref;
  ASSERT_TRUE(t->PreferredSize(pref));
  EXPECT_GT(pref.x, r.w) << "what it would take unwrapped";
  t->wrap = false;
  auto line = Bright(Render(), {0, 0, 752, 1336});
  ASSERT_TRUE(line);
  EXPECT_GT(line->w, r.w);
  EXPECT_LT(line->h, 40);
  t->text = "Averyveryverylongwordthatcannotfit";
  t->wrap = true;
  auto cut = Bright(Render(), {0, 0, 752, 1336});
  ASSERT_TRUE(cut);
  EXPECT_LE(cut->w, r.w) << "a word wider than the line is cut";
}

TEST_F(UiTextTest, Utf8AndBoldAndOutlineDraw) {
  Text* t = MakeText("Größe ✓ çà", {100, 600, 500, 100}, 40);
  int plain = 0, bold = 0;
  ASSERT_TRUE(Bright(Render(), {100, 600, 500, 100}, 128, &plain));
  t->bold = true;
  ASSERT_TRUE(Bright(Render(), {100, 600, 500, 100}, 128, &bold));
  // Bold must light over a tenth more pixels. Multiplying first matters in integer arithmetic, as
  // 11 / 10 alone is 1.
  EXPECT_GT(bold, plain * 11 / 10);

  // White on mid grey: an outline adds pixels darker than the background.
  eng->clearColor = {0.5f, 0.5f, 0.5f, 1};
  // Created after the text, so it has to move to the front of the sibling order to be drawn behind
  // it.
  ImageBox("back", {0, 500, 752, 300}, {0.5f, 0.5f, 0.5f, 1})->gameObject().SetAsFirstSibling();
  // The window reaches 10 units past the text's rect on each side, so outline pixels that leave
  // the rect count too.
  auto darkPixels = [&] {
    std::vector<uint8_t> px = Render();
    int n = 0;
    for (float y = 590; y < 710; y += 1)
      for (float x = 90; x < 610; x += 1)
        if (PixelAt(px, {x, y}).r < 100) ++n;
    return n;
  };
  // White edges blended over grey only get lighter, so the baseline is zero and later dark pixels
  // come from the outline.
  EXPECT_EQ(darkPixels(), 0);
  t->outlineWidth = 3;
  EXPECT_GT(darkPixels(), 200);
  t->SetColor({1, 1, 1, 0});
  t->outlineColor = {0, 0, 0, 1};
  EXPECT_EQ(darkPixels(), 0) << "the outline fades with the text";
}

TEST_F(UiTextTest, RendersAgainOnlyWhenTheTextOrItsPixelSizeChanges) {
  Text* t = MakeText("Page 1/3", {100, 600, 400, 100}, 40);
  Frames();
  // The frame before this creates the texture. Later counts are compared with this baseline, not
  // with absolute numbers.
  const Texture* first = t->renderedTexture();
  ASSERT_NE(first, nullptr);
  const int renders = t->renderCount();
  Frames(3);
  t->SetColor({1, 0, 0, 1});
  Frames();
  EXPECT_EQ(t->renderCount(), renders) << "colour is applied while drawing";
  EXPECT_EQ(t->renderedTexture(), first);
  t->text = "Page 2/3";
  Frames();
  EXPECT_EQ(t->renderCount(), renders + 1);
  const Texture* second = t->renderedTexture();
  ASSERT_NE(second, nullptr);
  int height = second->height();
  std::vector<uint8_t> half;
  // Half of 752 x 1336 in each direction, so twice the new texture's height should match the old
  // one, give or take rounding.
  ASSERT_TRUE(eng->RenderToRgb(376, 668, 0xFFFFFFFFu, {0, 0, 0, 1}, half));
  ASSERT_NE(t->renderedTexture(), nullptr);
  EXPECT_EQ(t->renderCount(), renders + 2) << "a smaller target renders anew";
  EXPECT_NEAR(t->renderedTexture()->height() * 2, height, 3) << "rendered at the target's scale";
  t->text.clear();
  Frames();
  EXPECT_EQ(t->renderedTexture(), nullptr);
}

TEST_F(UiTextTest, MissingFontIsLoggedOnceAndDrawsNothing) {
  LogCapture log;
  SetLogToStderr(false);
  Text* t = MakeText("Hello", {100, 600, 400, 100}, 40);
  t->font = "/nonexistent/font.ttf";
  Frames(3);
  // New text forces another attempt with the same bad font, so a count of 1 shows that the message
  // isn't repeated per attempt.
  t->text = "Hello again";
  Frames();
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("Font couldn't be opened: \"/nonexistent/font.ttf\""), 1);
  EXPECT_EQ(t->renderedTexture(), nullptr);
}

}  // namespace
}  // namespace uitest

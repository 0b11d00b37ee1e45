// The pictures: backgrounds that are whole, all different and calm; jewel shapes with a mount
// under every gem setting of the scenes; soft effect sprites; the photo frame's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "world_support.hpp"

namespace world_test {
namespace {

// A failed load is only recorded and the default 0 x 0 image is returned, because LoadImage leaves
// its output alone on failure. Callers therefore assert on the width before reading a pixel, since
// At() on an empty image would index past the buffer.
Image Load(const std::string& resource) {
  Image img;
  EXPECT_TRUE(LoadImage(resource, img)) << resource;
  return img;
}

// Brightness of one RGB pixel on a 0 to 255 scale. The weights add up to 1, so white gives 255.
// Alpha is ignored.
double Luma(const std::uint8_t* p) {
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// HSV saturation from 0 to 1: (200, 150, 100) gives (200 - 100) / 200 = 0.5. Black has no largest
// channel to divide by and counts as 0.
double Saturation(const std::uint8_t* p) {
  const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
  return hi == 0 ? 0 : static_cast<double>(hi - lo) / hi;
}

// ---- backgrounds ----

class WorldBackgrounds : public ::testing::Test {
 protected:
  // Decoded once for the whole suite, as each picture takes about 4 MB (752 * 1336 * 4 bytes). The
  // position in images_ must equal the background's number, so a picture that fails to load still
  // gets its place as an empty image, which the size check below reports.
  static void SetUpTestSuite() {
    for (int b = 0; b <= 30; ++b) {
      Image img;
      LoadImage("NewImage/BgChoose/bg" + std::to_string(b), img);
      images_.push_back(std::move(img));
    }
  }
  static void TearDownTestSuite() { images_.clear(); }
  static std::vector<Image> images_;
};
std::vector<Image> WorldBackgrounds::images_;

TEST_F(WorldBackgrounds, AreWholeAndOpaque) {
  for (std::size_t b = 0; b < images_.size(); ++b) {
    const Image& img = images_[b];
    // Asserted before the sampling, since the pixel loops of this fixture take their bounds from
    // the image itself: an empty one would pass the hole count without a single look.
    ASSERT_EQ(img.width, 752) << b;
    ASSERT_EQ(img.height, 1336) << b;
    int holes = 0;
    // Every third pixel in both directions, about a ninth of the picture. A single stray clear
    // pixel can be missed, a real gap cannot.
    for (int y = 0; y < img.height; y += 3) {
      for (int x = 0; x < img.width; x += 3) holes += img.At(x, y)[3] != 255;
    }
    EXPECT_EQ(holes, 0) << "bg" << b << " lets the scene behind show through";
  }
}

TEST_F(WorldBackgrounds, AreAllDifferentAtAGlance) {
  // Compare coarse thumbnails: two places that only differ in a detail would read as one.
  constexpr int kCols = 16, kRows = 28;
  // One thumbnail per background: the mean R, G and B of 16 x 28 cells, 1344 values in all.
  std::vector<std::array<double, kCols * kRows * 3>> thumbs;
  for (const Image& img : images_) {
    std::array<double, kCols * kRows * 3> t{};
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // Multiplying before dividing spreads the pixels over the grid and keeps the index in
        // range: x = 751 gives 751 * 16 / 752 = 15, the last column, and y = 1335 gives row 27.
        const int cell = (y * kRows / img.height) * kCols + x * kCols / img.width;
        for (int c = 0; c < 3; ++c) t[static_cast<std::size_t>(cell * 3 + c)] += img.At(x, y)[c];
      }
    }
    // The mean number of pixels in a cell, about 2243. Cells really hold 47 or 48 rows, but the
    // small error is the same for pictures of one size and so does not disturb the comparison.
    const double per = static_cast<double>(img.width) * img.height / (kCols * kRows);
    for (double& v : t) v /= per;
    thumbs.push_back(t);
  }
  // Each pair once, 465 for 31 pictures. The figure compared is the mean difference per channel
  // value, so 6 means about 2 % of the 0 to 255 range averaged over the whole picture.
  for (std::size_t a = 0; a < thumbs.size(); ++a) {
    for (std::size_t b = a + 1; b < thumbs.size(); ++b) {
      double diff = 0;
      for (std::size_t i = 0; i < thumbs[a].size(); ++i)
        diff += std::abs(thumbs[a][i] - thumbs[b][i]);
      diff /= static_cast<double>(thumbs[a].size());
      EXPECT_GT(diff, 6.0) << "bg" << a << " and bg" << b << " look alike";
    }
  }
}

TEST_F(WorldBackgrounds, StayPaleAndQuietBelowThePrincess) {
  for (std::size_t b = 0; b < images_.size(); ++b) {
    const Image& img = images_[b];
    double sat = 0, luma = 0;
    int n = 0;
    for (int y = 0; y < img.height; y += 4) {
      // The sample counter n moves with x, so both means below divide by exactly the pixels that
      // were read.
      for (int x = 0; x < img.width; x += 4, ++n) {
        sat += Saturation(img.At(x, y));
        luma += Luma(img.At(x, y));
      }
    }
    // Pastel: light and soft, so the princess (saturated, outlined) stands out.
    EXPECT_LT(sat / n, 0.3) << "bg" << b << " is too colourful";
    EXPECT_GT(luma / n, 175) << "bg" << b << " is too dark";
    // Under her feet sit the option rows: few hard edges there.
    int edges = 0, samples = 0;
    // Only the rows from 1040 down, every second one, but each pixel across, because an edge is a
    // jump of more than 30 in brightness between direct neighbours. That makes 148 rows of 751
    // pairs, 111148 samples, of which fewer than 1 % may be edges.
    for (int y = 1040; y < img.height - 1; y += 2) {
      for (int x = 0; x + 1 < img.width; ++x, ++samples) {
        edges += std::abs(Luma(img.At(x, y)) - Luma(img.At(x + 1, y))) > 30;
      }
    }
    EXPECT_LT(static_cast<double>(edges) / samples, 0.01) << "bg" << b << " is busy at the bottom";
  }
}

// ---- jewellery ----

struct Setting {
  double x, y, s;
};

// The scenes' gem settings per shape (units, y up, from the image centre; a gem is 35 * s wide).
const std::vector<std::vector<Setting>> kCrown = {
    {{-91.6, -59.6, 0.8}, {83.4, -59.6, 0.8}, {-120.7, -92.1, 1}, {111.5, -92.2, 1}},
    {{1, -17, 2}, {-125, 64, 1}, {-73, 135, 1}, {11.7, 167.6, 1}, {135.3, 58.4, 1}},
    {{12.6, -92.6, 1.3},
     {-173.6, 40.3, 0.8},
     {-120, 123.4, 0.8},
     {11.5, 195.9, 1.2},
     {139.2, 126.4, 0.8},
     {192, 45.5, 0.8}},
    {{-1.4, -86, 1.2},
     {-130.6, -86, 1},
     {-86, -87.5, 1},
     {-1.4, -33.9, 1},
     {-98.4, -81.5, 1},
     {140.7, -72.4, 1}},
    {{-53.2, 13.3, 0.8}, {4.7, 69.2, 1}, {81.4, 44.4, 0.8}},
    {{3.9, 21, 1.2},
     {-133.6, -51.4, 0.8},
     {-110.9, -11.9, 0.8},
     {-63.4, -15.6, 0.8},
     {77, 3.4, 0.8},
     {123.6, 3.4, 0.8},
     {160.3, -11, 0.8},
     {176.6, -48.5, 0.8}},
    {{4.3, -46.2, 1},
     {-117.8, -81.3, 1},
     {-88.6, 3.4, 1},
     {4.5, 50.1, 1},
     {90.4, 19.5, 1},
     {121.8, -74.6, 1}},
    {{-103.2, 41.1, 2}, {7, 42, 1.4285715}, {95.4, 32, 1.4285715}},
    {{-1.5, -71, 1.7142857},
     {-129, -15.9, 1.1428572},
     {-56.9, 12.1, 1.1428572},
     {-2.2, 95.6, 1.1428572},
     {56.5, 8.2, 1.1428572},
     {130, -15.8, 1.1428572}},
    {{12.6, -20.6, 0.8},
     {-66.4, -23.8, 0.8},
     {-38.3, -5.1, 0.8},
     {12.9, 30.8, 0.8},
     {61.8, -5.2, 0.8},
     {94.9, -24.7, 0.8}},
};
// Laid out like kCrown: the outer index is the number in the image's file name, and the inner
// lists differ in length with the number of gems.
const std::vector<std::vector<Setting>> kNecklace = {
    {{0, -24.5, 1.5}},
    {{1.9, -87.2, 1.5}},
    {{-14.9, -16.2, 1.5}},
    {{-117.4, -78.8, 1.2}, {-42.2, -57.4, 1.2}, {44.8, -54.5, 1.2}, {108.2, -101.7, 1.2}},
    {{5, -30.2, 1.2}},
    {{3.5, -84, 1.2}},
    {{12.3, 88.5, 1.2}, {-26, 92.2, 0.8}, {47, 96.6, 0.8}},
    {{3.5, 24.4, 1}},
    {{-56.2, -34.6, 1}, {6.5, -37.6, 0.8}, {48.4, -0.7, 0.8}},
    {{3.1, 88.8, 0.8}, {3.1, 44.1, 0.8}},
};
// Both earrings; the second earring's image sits 355 units right and 2.5 up of the first.
std::vector<std::vector<Setting>> Earrings() {
  // The first four rows spell out both earrings. The later ones give one earring only and are
  // completed by the loop below.
  std::vector<std::vector<Setting>> e = {
      {{0, 52.2, 1}, {357, 54.7, 1}},
      {{-5, 26.5, 1}, {352, 29, 1}},
      {{-2, 26.5, 1.2}, {355, 29, 1.2}},
      {{2.38, -32.5, 1.4}, {357, -30, 1.4}, {2.38, -98.5, 1.4}, {357, -96, 1.4}},
      {{-3, -32.5, 1.4}},
      {{2.38, -76.7, 1.4}},
      {{2.1, 93.1, 1.4}},
      {{0, 0, 1.4}},
      {{6, -37.4, 1.4}},
      {{-1.5, 71.3, 1.4}},
  };
  // Adds the second earring's setting: row 4 starts with (-3, -32.5) and gains (351.62, -30). The
  // offset differs from kOtherEarringDx by 0.38 units, so ExpectMounts brings it back to x =
  // -3.38, within half a pixel of the first.
  for (std::size_t n = 4; n < e.size(); ++n)
    e[n].push_back({e[n][0].x + 354.62, e[n][0].y + 2.5, e[n][0].s});
  return e;
}
constexpr double kOtherEarringDx = 355, kOtherEarringDy = 2.5;

// Looks up image n for row n and probes its alpha under each gem. A failed ASSERT leaves only this
// helper, so the calling test still goes on to its next folder.
void ExpectMounts(const std::string& folder, const std::vector<std::vector<Setting>>& table,
                  bool pair) {
  for (std::size_t n = 0; n < table.size(); ++n) {
    const std::string path = "Sprites/Diamond/" + folder + "/" + std::to_string(n);
    const Image img = Load(path);
    ASSERT_GT(img.width, 0) << path;
    for (const Setting& s : table[n]) {
      double x = s.x, y = s.y;
      // Positions count from the centre, so an x beyond half the width cannot lie on this image
      // and must belong to the second earring. Both ears use the same picture, so the setting is
      // moved back onto it: (357, 54.7) becomes (2, 52.2).
      if (pair && x > img.width / 2.0) {
        x -= kOtherEarringDx;
        y -= kOtherEarringDy;
      }
      // The gem's middle and a ring at 0.4 of its width around it must all lie on metal.
      const double cx = img.width / 2.0 + x, cy = img.height / 2.0 - y;
      // One unit is one pixel here. A gem with s = 1 is probed 14 pixels from its middle, inside
      // its half width of 17.5; with s = 2 the ring grows to 28.
      const double r = 0.4 * 35 * s.s;
      std::vector<std::pair<double, double>> probes = {{cx, cy}};
      for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        probes.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
      }
      for (const auto& [px, py] : probes) {
        const int ix = static_cast<int>(std::lround(px)), iy = static_cast<int>(std::lround(py));
        // Must come before At(), which does no range check of its own.
        ASSERT_TRUE(img.Inside(ix, iy))
            << path << " setting (" << s.x << ", " << s.y << ") off the image";
        EXPECT_EQ(img.At(ix, iy)[3], 255)
            << path << ": no mount under the gem at (" << s.x << ", " << s.y << ")";
      }
    }
  }
}

TEST(WorldJewelShapes, EveryGemSettingHasAMount) {
  ExpectMounts("Crown", kCrown, false);
  ExpectMounts("Necklace", kNecklace, false);
  ExpectMounts("Earing", Earrings(), true);
}

TEST(WorldJewelShapes, ShapesAreDifferentAndNotFilledBoxes) {
  for (const char* folder : {"Crown", "Necklace", "Earing"}) {
    // A new set for each folder: shapes are compared within their own kind only. The comparison is
    // of whole files, so it catches exact copies, not near ones.
    std::set<std::string> bytes;
    for (int n = 0; n < 10; ++n) {
      const std::string path = std::string("Sprites/Diamond/") + folder + "/" + std::to_string(n);
      EXPECT_TRUE(bytes.insert(Slurp(File(path))).second) << path << " repeats another shape";
      const Image img = Load(path);
      ASSERT_GT(img.width, 0);
      EXPECT_EQ(img.At(0, 0)[3], 0) << path;
      EXPECT_EQ(img.At(img.width - 1, img.height - 1)[3], 0) << path;
    }
  }
}

TEST(WorldGems, AllDifferentShapedAndBright) {
  std::set<std::string> bytes;
  for (int i = 0; i < 36; ++i) {
    const std::string path = "Sprites/Diamond/Diamon/gem" + std::to_string(i);
    EXPECT_TRUE(bytes.insert(Slurp(File(path))).second) << path << " repeats another gem";
    const Image img = Load(path);
    ASSERT_GT(img.width, 0) << path;
    // A cut stone, not a square tile: the corners are clear, the middle is solid.
    EXPECT_EQ(img.At(0, 0)[3], 0) << path;
    EXPECT_EQ(img.At(img.width - 1, 0)[3], 0) << path;
    // Probes a little below the centre, at five eighths of the height: row 40 of a 64-pixel gem.
    EXPECT_EQ(img.At(img.width / 2, img.height / 2 + img.height / 8)[3], 255) << path;
    // Its aspect is kept when placed: keep it reasonable for a 35-unit wide stone.
    const double aspect = static_cast<double>(img.height) / img.width;
    // At 35 units wide, these bounds allow a height between 28 and 59.5 units.
    EXPECT_GT(aspect, 0.8) << path;
    EXPECT_LT(aspect, 1.7) << path;
  }
}

// ---- effects and the photo frame ----

TEST(WorldEffects, AreSoftLightAndClearAtTheEdges) {
  for (const char* path :
       {"FX/star", "FX/sparkle", "FX/heart", "FX/glow", "Sprites/Diamond/shine"}) {
    SCOPED_TRACE(path);
    const Image img = Load(path);
    ASSERT_GT(img.width, 0);
    int edge = 0;
    // One loop walks all four borders. For the left and right columns i is scaled from width to
    // height, which keeps the row below img.height when the image is not square. Alpha up to 8
    // passes as clear.
    for (int i = 0; i < img.width; ++i) {
      edge += img.At(i, 0)[3] > 8;
      edge += img.At(i, img.height - 1)[3] > 8;
      edge += img.At(0, i * img.height / img.width)[3] > 8;
      edge += img.At(img.width - 1, i * img.height / img.width)[3] > 8;
    }
    EXPECT_EQ(edge, 0) << "a hard edge at the border shows as a box when blended";
    std::set<int> alphas;
    int dark = 0, maxAlpha = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // The colour is straight, not faded by alpha, so a soft pixel must be as bright as a solid
        // one. Very faint pixels are left out of the darkness check because dividing by a tiny
        // alpha makes their colour coarse: at alpha 2 a channel can only come out as 0, 127 or
        // 255.
        const std::uint8_t* p = img.At(x, y);
        alphas.insert(p[3]);
        maxAlpha = std::max(maxAlpha, static_cast<int>(p[3]));
        // Under additive blending a dark pixel adds nothing and a dark rim looks dirty.
        if (p[3] > 16 && Luma(p) < 190) ++dark;
      }
    }
    EXPECT_GT(alphas.size(), 40u) << "no soft falloff";
    EXPECT_GT(maxAlpha, 200) << "too faint";
    EXPECT_EQ(dark, 0);
  }
}

TEST(WorldPhotoFrame, HasASeeThroughWindowInsideItsBorder) {
  const Image img = Load("UI/Photo/frame");
  // The probes below use fixed columns, so they mean something only at this width: 12, 40 and 58
  // lie in the 64-pixel border, 70 just inside the window.
  ASSERT_EQ(img.width, 320);
  EXPECT_EQ(img.At(img.width / 2, img.height / 2)[3], 0) << "the photo must show through";
  EXPECT_EQ(img.At(70, img.height / 2)[3], 0) << "the window starts 64 px in";
  for (int x : {12, 40, 58}) EXPECT_EQ(img.At(x, img.height / 2)[3], 255) << "frame at x " << x;
  EXPECT_EQ(img.At(img.width / 2, 12)[3], 255);
}

TEST(WorldOptionCards, EveryPonyOptionLooksDifferent) {
  const std::vector<std::pair<std::string, int>> rows = {{"Sprites/PonyRes/hair/Hair_", 22},
                                                         {"Sprites/PonyRes/wing/Wing_", 30},
                                                         {"Sprites/PonyRes/horn/Horn_", 33},
                                                         {"Sprites/PonyRes/boot/boot", 24},
                                                         {"Sprites/PonyRes/tail/Tail_", 24}};
  for (const auto& [prefix, count] : rows) {
    // Starts empty for each kind of option, so only cards of the same row of buttons are compared
    // with one another. The counts above are exclusive: 22 means numbers 0 to 21.
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(seen.insert(Slurp(File(prefix + std::to_string(i)))).second) << prefix << i;
    }
  }
}

}  // namespace
}  // namespace world_test

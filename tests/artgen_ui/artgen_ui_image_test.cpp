// Images: their sizes, and wheels whose sectors sit where the scenes read them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

#include "artgen_ui_run.hpp"

namespace artgen_ui_test {
namespace {

// A gtest ASSERT can only return from a void function, so a failed load is recorded with EXPECT
// and the test goes on with img as LoadPng left it.
Image Load(const std::string& resource) {
  Image img;
  EXPECT_TRUE(LoadPng(First() / (resource + ".png"), img)) << resource;
  return img;
}

struct Size {
  const char* path;
  int width, height;  // 0: not fixed
};

TEST(ArtgenUiImages, HaveTheirSizes) {
  for (const Size& s :
       {Size{"UI/splash", 752, 1336}, Size{"UI/card", 0, 150}, Size{"UI/btnNext", 110, 110},
        Size{"UI/btnBack", 110, 110}, Size{"UI/btnHome", 110, 110}, Size{"UI/btnWhite", 110, 110},
        Size{"UI/btnUndo", 110, 110}, Size{"UI/btnSurprise", 110, 110},
        Size{"UI/soundOn", 110, 110}, Size{"UI/soundOff", 110, 110}, Size{"UI/musicOn", 110, 110},
        Size{"UI/musicOff", 110, 110}, Size{"Ads/dialogPanel", 600, 0},
        Size{"Ads/watchVideo_0", 150, 150}}) {
    const Image img = Load(s.path);
    if (s.width) {
      EXPECT_EQ(img.width, s.width) << s.path;
    }
    if (s.height) {
      EXPECT_EQ(img.height, s.height) << s.path;
    }
  }
}

// Opaque width of the middle row: the disc's diameter.
int DiscDiameter(const Image& img) {
  const int y = img.height / 2;
  int first = -1, last = -1;
  for (int x = 0; x < img.width; ++x) {
    if (img.At(x, y)[3] > 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  // Both ends count, hence the + 1: opaque from 40 to 519 is 480 across. Gaps between the ends go
  // unnoticed, and a row with no opaque pixel gives 0, which fails the lower bound in the disc
  // test.
  return first < 0 ? 0 : last - first + 1;
}

// Colour of the wheel at `deg` degrees clockwise from the top (the sector that a turn of the
// wheel by `deg` counter-clockwise brings under the pointer), between hub and icons.
std::tuple<int, int, int> SectorColour(const Image& img, double deg) {
  const double a = deg * std::numbers::pi / 180.0;
  // The angle runs clockwise from the top and rows grow downwards, so x adds the sine and y
  // subtracts the cosine: 0 degrees reads 70 pixels above the centre, 90 degrees 70 pixels to its
  // right.
  const int x = static_cast<int>(std::lround(img.width / 2.0 + 70 * std::sin(a)));
  const int y = static_cast<int>(std::lround(img.height / 2.0 - 70 * std::cos(a)));
  const std::uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2]};
}

void ExpectColour(const Image& img, double deg, unsigned hex) {
  const auto [r, g, b] = SectorColour(img, deg);
  // The hex value is split as 0xRRGGBB: 0x3B2A2A asks for 59, 42 and 42, each give or take 3.
  EXPECT_NEAR(r, static_cast<int>((hex >> 16) & 0xFF), 3) << "at " << deg;
  EXPECT_NEAR(g, static_cast<int>((hex >> 8) & 0xFF), 3) << "at " << deg;
  EXPECT_NEAR(b, static_cast<int>(hex & 0xFF), 3) << "at " << deg;
}

TEST(ArtgenUiWheels, DiscsAreBetween420And520Across) {
  for (const char* w : {"UI/Wheel/raceWheel", "UI/Wheel/makeupWheel", "UI/Wheel/makeupDisc",
                        "UI/Wheel/hairWheel"}) {
    const int d = DiscDiameter(Load(w));
    EXPECT_GE(d, 420) << w;
    EXPECT_LE(d, 520) << w;
  }
}

// The skin on the wheel is what the princess shows: the near-white skin times the tint.
unsigned ToneColour(int tone) {
  static const unsigned kTint[] = {0xFFEDE3, 0x9A6246, 0xF0BD94, 0xD6946A};
  const unsigned skin = 0xFFF6F0, t = kTint[tone];
  unsigned out = 0;
  for (int shift : {16, 8, 0}) {
    const double c = ((skin >> shift) & 0xFF) / 255.0 * ((t >> shift) & 0xFF) / 255.0;
    out |= static_cast<unsigned>(std::lround(c * 255)) << shift;
  }
  return out;
}

TEST(ArtgenUiWheels, RaceSectorsFollowTheToneBands) {
  const Image img = Load("UI/Wheel/raceWheel");
  // Rest angles and angles inside the bands, with the tone the race chooser gives there.
  const std::pair<double, int> cases[] = {
      {0, 0},   {45, 1}, {90, 3},  {135, 2}, {180, 0}, {225, 1}, {270, 3}, {315, 2},
      {350, 0}, {30, 1}, {100, 3}, {150, 2}, {195, 0}, {240, 1}, {280, 3}, {300, 2}};
  // Tones 0, 1, 3, 2 follow in steps of 45 degrees and repeat after half a turn. The angles off
  // the rest positions catch sectors of the wrong width or offset: 30 must match 45, and 350 must
  // match 0.
  for (auto [deg, tone] : cases) ExpectColour(img, deg, ToneColour(tone));
}

TEST(ArtgenUiWheels, HairSectorsFollowTheColourIds) {
  const Image img = Load("UI/Wheel/hairWheel");
  const std::pair<double, unsigned> cases[] = {{0, 0x3B2A2A},   {40, 0x8A5A3C},  {80, 0x6CC58A},
                                               {120, 0xF39B4B}, {160, 0xF48FB8}, {200, 0xD9463F},
                                               {240, 0x9B6BD8}, {280, 0xF5D76E}, {320, 0xC68E5B},
                                               {350, 0x3B2A2A}, {15, 0x3B2A2A},  {25, 0x8A5A3C}};
  // Nine colours, 40 degrees apart. 15 still shows the first and 25 already the second, which puts
  // the border between them near 20 degrees; 350 checks the first sector on the other side of the
  // top.
  for (auto [deg, hex] : cases) ExpectColour(img, deg, hex);
}

TEST(ArtgenUiWheels, MakeupSectorsShareColourExactlyWhenTheyShareACategory) {
  for (const char* w : {"UI/Wheel/makeupWheel", "UI/Wheel/makeupDisc"}) {
    SCOPED_TRACE(w);
    const Image img = Load(w);
    // Rest angle -> category: 0 0, 45 1, 90 2, 135 3, 180 0, 225 5, 270 2, 315 6.
    EXPECT_EQ(SectorColour(img, 0), SectorColour(img, 180));
    EXPECT_EQ(SectorColour(img, 90), SectorColour(img, 270));
    std::set<std::tuple<int, int, int>> distinct;
    // 180 and 270 are left out because they repeat 0 and 90. The set drops equal triples, so a
    // size of 6 means no two categories share a colour.
    for (double deg : {0, 45, 90, 135, 225, 315}) distinct.insert(SectorColour(img, deg));
    EXPECT_EQ(distinct.size(), 6u);
  }
}

// The badge covers the card's height square; it stays in the top-right corner (the outer 40 %
// each way), clear of the option's picture in the middle of the card.
TEST(ArtgenUiAds, BadgeSitsInTheTopRightCorner) {
  const Image img = Load("Ads/watchVideo_0");
  const int corner = img.width * 2 / 5;
  int topRight = 0, elsewhere = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.At(x, y)[3] < 128) continue;
      (x >= img.width - corner && y < corner ? topRight : elsewhere)++;
    }
  }
  EXPECT_GT(topRight, 1000);
  EXPECT_LT(elsewhere, topRight / 20);
  EXPECT_EQ(img.At(10, img.height - 10)[3], 0) << "the option under the badge stays visible";
}

TEST(ArtgenUiAds, VeilIsHalfDark) {
  const Image img = Load("Ads/veil");
  const std::uint8_t* p = img.At(img.width / 2, img.height / 2);
  EXPECT_NEAR(p[3], 128, 2);
  EXPECT_LT(p[0] + p[1] + p[2], 150);
}

}  // namespace
}  // namespace artgen_ui_test

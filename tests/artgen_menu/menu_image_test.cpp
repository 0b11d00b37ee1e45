// The pictures themselves: icons whole on a clear ground, quiet backgrounds, a nine-slice card
// that stretches cleanly, a pink-and-gold ribbon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "menu_run.hpp"

namespace artgen_menu_test {
namespace {

Image Load(const std::string& resource) {
  Image img;
  EXPECT_TRUE(LoadPng(First() / (resource + ".png"), img)) << resource;
  return img;
}

double Luminance(const std::uint8_t* p) {
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

double Saturation(const std::uint8_t* p) {
  const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
  return hi == 0 ? 0 : static_cast<double>(hi - lo) / hi;
}

bool Near(const std::uint8_t* p, unsigned hex, int tolerance) {
  return std::abs(p[0] - static_cast<int>((hex >> 16) & 0xFF)) <= tolerance &&
         std::abs(p[1] - static_cast<int>((hex >> 8) & 0xFF)) <= tolerance &&
         std::abs(p[2] - static_cast<int>(hex & 0xFF)) <= tolerance;
}

struct Icon {
  const char* path;
  double minCover;  // share of opaque pixels: drawn big, not a speck in the box
};

TEST(ArtgenMenuIcons, AreWholeAndBigOnAClearGround) {
  for (const Icon& icon :
       {Icon{"Menu/iconPrincess", 0.45}, Icon{"Menu/iconFairy", 0.45}, Icon{"Menu/iconCrown", 0.3},
        Icon{"Menu/iconNecklace", 0.2}, Icon{"Menu/iconEarrings", 0.25}, Icon{"Menu/iconPony", 0.4},
        Icon{"Menu/iconPrivacy", 0.45}}) {
    SCOPED_TRACE(icon.path);
    const Image img = Load(icon.path);
    ASSERT_GT(img.width, 0);
    // Nothing touches the edge of the box: a shape cut off there would show a hard edge.
    int edge = 0;
    for (int i = 0; i < img.width; ++i) {
      for (auto [x, y] : {std::pair{i, 0}, {i, img.height - 1}, {0, i}, {img.width - 1, i}}) {
        if (img.At(x, y)[3] != 0) ++edge;
      }
    }
    EXPECT_EQ(edge, 0) << "opaque pixels on the border";
    int opaque = 0, outline = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = img.At(x, y);
        if (p[3] > 200) ++opaque;
        if (p[3] > 200 && Near(p, 0x4A2C3A, 12)) ++outline;
      }
    }
    const double area = static_cast<double>(img.width) * img.height;
    EXPECT_GT(opaque / area, icon.minCover);
    EXPECT_GT(outline / area, 0.02) << "the dark outline of the look";
  }
}

TEST(ArtgenMenuBackgrounds, AreOpaqueAndFreeOfHardDarks) {
  for (const char* path : {"Menu/bgMain", "Menu/bgLoading"}) {
    SCOPED_TRACE(path);
    const Image img = Load(path);
    double darkest = 255;
    int clear = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = img.At(x, y);
        if (p[3] != 255) ++clear;
        darkest = std::min(darkest, Luminance(p));
      }
    }
    EXPECT_EQ(clear, 0);
    EXPECT_GT(darkest, 110) << "backgrounds sit back: no dark lines";
  }
}

// Where the menu lays out its grid of cards (two columns, three rows), the background stays
// pale and low in colour so the cards and their icons read.
TEST(ArtgenMenuBackgrounds, MenuKeepsTheCardGridQuiet) {
  const Image img = Load("Menu/bgMain");
  double saturation = 0, darkest = 255;
  int n = 0;
  for (int y = 430; y < 1210; y += 2) {
    for (int x = 56; x < 696; x += 2) {
      const std::uint8_t* p = img.At(x, y);
      saturation += Saturation(p);
      darkest = std::min(darkest, Luminance(p));
      ++n;
    }
  }
  EXPECT_LT(saturation / n, 0.12) << "mean saturation";
  EXPECT_GT(darkest, 140) << "only soft outlines behind the cards";
}

struct Border {
  int left, bottom, right, top;
};

Border ReadBorder(const std::string& resource) {
  const std::string text = ReadFile(First() / (resource + ".sprite.json"));
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << text;
  EXPECT_TRUE(j.is_object() && j.contains("border") && j["border"].is_array() &&
              j["border"].size() == 4)
      << text;
  if (j.is_discarded() || !j.contains("border") || j["border"].size() != 4) return {};
  for (const auto& v : j["border"]) EXPECT_TRUE(v.is_number_integer()) << text;
  return {j["border"][0].get<int>(), j["border"][1].get<int>(), j["border"][2].get<int>(),
          j["border"][3].get<int>()};
}

TEST(ArtgenMenuCard, SliceBorderFitsTheImageAndTheMenuCell) {
  const Image img = Load("Menu/entryCard");
  const Border b = ReadBorder("Menu/entryCard");
  for (int v : {b.left, b.bottom, b.right, b.top}) EXPECT_GT(v, 0);
  EXPECT_LT(b.left + b.right, img.width);
  EXPECT_LT(b.bottom + b.top, img.height);
  // The menu shows the card at 300 x 250 units: the corners must still fit.
  EXPECT_LT(b.bottom + b.top, 250);
  EXPECT_LT(b.left + b.right, 300);
}

// Stretching repeats the middle column along every row and the middle row down every column:
// that is only invisible when those bands are uniform along the stretch, i.e. every rounded
// corner, the shadow and the ends of the highlight lie inside the border.
TEST(ArtgenMenuCard, StretchBandsAreUniform) {
  const Image img = Load("Menu/entryCard");
  const Border b = ReadBorder("Menu/entryCard");
  // The border is measured from the edges; top is at small y in the PNG.
  const int x0 = b.left, x1 = img.width - b.right, y0 = b.top, y1 = img.height - b.bottom;
  ASSERT_LT(x0, x1);
  ASSERT_LT(y0, y1);
  auto same = [](const std::uint8_t* p, const std::uint8_t* q) {
    for (int k = 0; k < 4; ++k) {
      if (std::abs(p[k] - q[k]) > 2) return false;
    }
    return true;
  };
  int rowsBad = 0, colsBad = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!same(img.At(x, y), img.At(x0, y))) {
        ++rowsBad;
        break;
      }
    }
  }
  for (int x = 0; x < img.width; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (!same(img.At(x, y), img.At(x, y0))) {
        ++colsBad;
        break;
      }
    }
  }
  EXPECT_EQ(rowsBad, 0) << "rows that change across the horizontal stretch band";
  EXPECT_EQ(colsBad, 0) << "columns that change down the vertical stretch band";
  // And the middle is the panel fill of the look.
  EXPECT_TRUE(Near(img.At(img.width / 2, img.height / 2), 0xFFF4FA, 2));
}

TEST(ArtgenMenuRibbon, IsPinkWithGoldEdges) {
  const Image img = Load("Menu/ribbon");
  const int cx = img.width / 2;
  // Down the middle from the top: gold edge, pink band, gold edge.
  int firstGold = -1, pink = 0, lastGold = -1;
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* p = img.At(cx, y);
    if (p[3] < 250) continue;
    if (Near(p, 0xF7C948, 40)) {
      if (firstGold < 0) firstGold = y;
      lastGold = y;
    }
    if (Near(p, 0xF06FA8, 40)) ++pink;
  }
  EXPECT_GE(firstGold, 0);
  EXPECT_GT(pink, 50) << "a band tall enough for a title";
  EXPECT_GT(lastGold - firstGold, pink);
  EXPECT_EQ(img.At(2, 2)[3], 0) << "clear around the banner";
}

}  // namespace
}  // namespace artgen_menu_test

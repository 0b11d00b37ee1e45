// What the families write: every promised resource, the contact-sheet entries, the same bytes
// on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "artgen_ui_run.hpp"
#include "job.hpp"

namespace artgen_ui_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Missing(const fs::path& root) {
  std::vector<std::string> missing;
  for (const Resource& r : ExpectedResources()) {
    const fs::path file = root / (r.path + r.ext);
    std::error_code ec;
    // The error_code overloads keep an absent file from throwing; it is listed just like an empty
    // one.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) {
      missing.push_back(r.path + r.ext);
    }
  }
  return missing;
}

TEST(ArtgenUiOutput, EveryResourceIsWritten) {
  // Comparing with an empty list makes a failure print the names that are missing.
  EXPECT_EQ(Missing(First()), std::vector<std::string>{});
}

TEST(ArtgenUiOutput, EveryResourceIsInTheAssetRoot) {
#ifndef ARTGEN_UI_ASSETS_BUILT
  GTEST_SKIP() << "no assets target in this build";
#else
  // The environment names the asset root; the build's own root is the fallback.
  const char* env = std::getenv("PRINCESS_ASSET_ROOT");
  // A variable that is set but empty also falls back to the build's root.
  const fs::path root = env && *env ? fs::path(env) : fs::path(ARTGEN_UI_ASSET_ROOT);
  EXPECT_EQ(Missing(root), std::vector<std::string>{}) << "in " << root;
#endif
}

TEST(ArtgenUiOutput, SheetEntriesNameWrittenImagesAndLabelsDiffer) {
  std::map<std::string, std::set<std::string>> labels;
  for (const artgen::Family& f : artgen::Families()) {
    for (const artgen::Job& j : f.make()) {
      for (const artgen::SheetEntry& e : j.sheet) {
        EXPECT_TRUE(fs::is_regular_file(First() / (e.path + ".png"))) << e.path;
        EXPECT_EQ(e.family, f.name) << e.path;
        // insert().second is false for a label already in the set. The sets are kept by family, so
        // two families may use the same label.
        EXPECT_TRUE(labels[e.family].insert(e.label).second) << "label used twice: " << e.label;
      }
    }
  }
  // Every image we write is on a sheet.
  std::set<std::string> onSheet;
  for (const auto& f : artgen::Families()) {
    for (const auto& j : f.make()) {
      for (const auto& e : j.sheet) onSheet.insert(e.path);
    }
  }
  for (const Resource& r : ExpectedResources()) {
    if (r.ext == ".png") {
      EXPECT_TRUE(onSheet.count(r.path)) << r.path << " is on no sheet";
    }
  }
}

TEST(ArtgenUiOutput, TwoRunsWriteTheSameBytes) {
  std::map<std::string, fs::path> a, b;
  // Keys are paths relative to each run's own folder, so the same file gets the same key in both
  // maps.
  for (const auto& e : fs::recursive_directory_iterator(First())) {
    if (e.is_regular_file()) a[fs::relative(e.path(), First()).string()] = e.path();
  }
  for (const auto& e : fs::recursive_directory_iterator(Second())) {
    if (e.is_regular_file()) b[fs::relative(e.path(), Second()).string()] = e.path();
  }
  ASSERT_FALSE(a.empty());
  // Equal sizes, plus every name of a being found in b, mean that both runs wrote the same set of
  // files.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, file] : a) {
    ASSERT_TRUE(b.count(name)) << name;
    // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of the bytes of
    // both files.
    EXPECT_TRUE(ReadFile(file) == ReadFile(b[name])) << name << " differs between runs";
  }
}

TEST(ArtgenUiOutput, SliceBordersFitTheirImages) {
  for (const Resource& r : ExpectedResources()) {
    if (r.ext != ".sprite.json") continue;
    SCOPED_TRACE(r.path);
    const std::string text = ReadFile(First() / (r.path + ".sprite.json"));
    // {"border":[left,bottom,right,top]}
    int l = -1, b = -1, rt = -1, t = -1;
    // sscanf returns how many numbers it read, so 4 means all the borders were there. The text up
    // to the last number must follow the pattern; a space after the colon would stop the reading
    // at 0.
    ASSERT_EQ(std::sscanf(text.c_str(), "{\"border\":[%d,%d,%d,%d]}", &l, &b, &rt, &t), 4) << text;
    Image img;
    ASSERT_TRUE(LoadPng(First() / (r.path + ".png"), img));
    EXPECT_GT(l, 0);
    EXPECT_GT(b, 0);
    EXPECT_GT(rt, 0);
    EXPECT_GT(t, 0);
    // Something is left to stretch in the middle, and the corners hold the rounding: the
    // middle row and column of the stretched part are one colour.
    ASSERT_LT(l + rt, img.width);
    ASSERT_LT(b + t, img.height);
    // Rows count from the top, so the stretched band starts at t. With height 150, t 30 and b 40
    // the band is 80 high and midY is 30 + 40 = 70.
    const int midY = t + (img.height - t - b) / 2, midX = l + (img.width - l - rt) / 2;
    const std::uint8_t* ref = img.At(l, midY);
    for (int x = l; x < img.width - rt; ++x) {
      const std::uint8_t* p = img.At(x, midY);
      EXPECT_NEAR(p[0], ref[0], 2) << "x " << x;
      EXPECT_NEAR(p[3], ref[3], 2) << "x " << x;
    }
    // Down the column only alpha is compared, so shading from top to bottom passes; along the row
    // red must hold as well.
    ref = img.At(midX, t);
    for (int y = t; y < img.height - b; ++y) {
      EXPECT_NEAR(img.At(midX, y)[3], ref[3], 2) << "y " << y;
    }
  }
}

}  // namespace
}  // namespace artgen_ui_test

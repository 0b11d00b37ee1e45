// What the menu family writes: the promised files at their sizes and nothing else, the same
// bytes on every run, and every image on the family's contact sheet.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "menu_run.hpp"

namespace artgen_menu_test {
namespace {

namespace fs = std::filesystem;

// Relative paths of every regular file under `root`, contact sheets excluded.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), root).generic_string();
    if (rel.rfind("sheets/", 0) == 0) continue;
    out.insert(rel);
  }
  return out;
}

TEST(ArtgenMenuOutput, WritesEveryImageAtItsSize) {
  for (const Promised& p : PromisedImages()) {
    Image img;
    ASSERT_TRUE(LoadPng(First() / (std::string(p.path) + ".png"), img)) << p.path;
    EXPECT_EQ(img.width, p.width) << p.path;
    EXPECT_EQ(img.height, p.height) << p.path;
  }
}

TEST(ArtgenMenuOutput, WritesTheSliceMetadataAndNothingElse) {
  std::set<std::string> expected = {"Menu/entryCard.sprite.json"};
  for (const Promised& p : PromisedImages()) expected.insert(std::string(p.path) + ".png");
  EXPECT_EQ(FilesUnder(First()), expected);
}

TEST(ArtgenMenuOutput, TwoRunsGiveIdenticalBytes) {
  const std::set<std::string> a = FilesUnder(First()), b = FilesUnder(Second());
  ASSERT_EQ(a, b);
  for (const std::string& rel : a) {
    const std::string first = ReadFile(First() / rel), second = ReadFile(Second() / rel);
    EXPECT_FALSE(first.empty()) << rel;
    EXPECT_TRUE(first == second) << rel << " differs between runs";
  }
}

TEST(ArtgenMenuOutput, EveryImageIsOnTheMenuSheetOnce) {
  std::map<std::string, int> onSheet;
  std::set<std::string> labels;
  for (const artgen::Job& job : MenuJobs()) {
    for (const artgen::SheetEntry& e : job.sheet) {
      EXPECT_EQ(e.family, "Menu") << e.path;
      EXPECT_FALSE(e.label.empty()) << e.path;
      EXPECT_TRUE(labels.insert(e.label).second) << "label used twice: " << e.label;
      ++onSheet[e.path];
    }
  }
  std::map<std::string, int> expected;
  for (const Promised& p : PromisedImages()) expected[p.path] = 1;
  EXPECT_EQ(onSheet, expected);
}

}  // namespace
}  // namespace artgen_menu_test

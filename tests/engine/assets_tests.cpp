#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.hpp"
#include "engine/log.hpp"

using namespace engine;

namespace {

TEST(AssetPathTest, PathsThatLeaveTheRootAreRefused) {
  struct Case {
    std::string path;
    bool safe;
  };
  const Case cases[] = {
      {"NewImage/Dress/dress7", true},
      {"Sprites/Spine/HairDress/03_hairU5_SkeletonData", true},
      {"AudioClip", true},
      {"face..png", true},
      {"", false},
      {"../secret", false},
      {"a/../../b", false},
      {"a/./b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {"a//b", false},
      {"a/", false},
      {"C:/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Assets::IsSafePath(c.path), c.safe) << c.path;
}

TEST(AssetPathTest, NaturalOrderComparesDigitRunsAsNumbers) {
  std::vector<std::string> names{"bg10", "bg2", "bg0", "bg1", "b", "bg02x", "bg2a"};
  std::sort(names.begin(), names.end(), Assets::NaturalLess);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "bg0", "bg1", "bg2", "bg2a", "bg02x", "bg10"}));
}

class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "cfg");
    std::ofstream(root / "cfg/a.json") << R"({"x":1})";
    assets.SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
  Assets assets;
};

TEST_F(AssetFolderTest, TextLoadsAndMissingOrRefusedGiveEmptyWithOneLogLine) {
  EXPECT_EQ(assets.LoadText("cfg/a").value_or(""), R"({"x":1})");
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(assets.LoadText("cfg/missing"));
  EXPECT_FALSE(assets.LoadSprite("img/missing"));
  EXPECT_FALSE(assets.LoadSprite("img/missing"));  // cached: logged once
  EXPECT_FALSE(assets.LoadText("../cfg/a"));
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("Missing image: \"img/missing\""), 1);
  EXPECT_EQ(log.Count("Missing text asset"), 1);
  EXPECT_EQ(log.Count("Refused resource path"), 1);
}

}  // namespace

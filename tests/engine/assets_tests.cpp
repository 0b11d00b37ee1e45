#include <gtest/gtest.h>

#include <cstdlib>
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

// Links inside the root: to a file outside every asset root they are refused; to the
// install's asset root ($PRINCESS_ASSET_ROOT), as a mirrored root does, they still load.
TEST_F(AssetFolderTest, LinksOutOfTheRootAreRefusedUnlessIntoTheInstallRoot) {
  namespace fs = std::filesystem;
  fs::path outside = root.string() + "-outside", install = root.string() + "-install";
  fs::create_directories(outside);
  fs::create_directories(install / "cfg");
  std::ofstream(outside / "secret.json") << "secret";
  std::ofstream(install / "cfg/shipped.json") << "shipped";
  fs::create_directories(root / "linked");
  fs::create_symlink(outside / "secret.json", root / "cfg/secret.json");
  fs::create_directory_symlink(outside, root / "linked/out");
  fs::create_symlink(install / "cfg/shipped.json", root / "cfg/shipped.json");
  fs::create_symlink(root / "cfg/a.json", root / "cfg/inner.json");

  const char* old = std::getenv("PRINCESS_ASSET_ROOT");
  std::string saved = old ? old : "";
  setenv("PRINCESS_ASSET_ROOT", install.c_str(), 1);
  Assets a;
  a.SetRoot(root);
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(a.LoadText("cfg/secret"));
  EXPECT_FALSE(a.LoadText("linked/out/secret"));
  EXPECT_FALSE(a.Exists("cfg/secret", ".json"));
  EXPECT_EQ(a.LoadText("cfg/shipped").value_or(""), "shipped");
  EXPECT_EQ(a.LoadText("cfg/inner").value_or(""), R"({"x":1})");
  EXPECT_TRUE(a.Exists("cfg/inner", ".json"));
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"cfg/secret\""), 1);
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"linked/out/secret\""), 1);
  if (old)
    setenv("PRINCESS_ASSET_ROOT", saved.c_str(), 1);
  else
    unsetenv("PRINCESS_ASSET_ROOT");
  fs::remove_all(outside);
  fs::remove_all(install);
}

TEST_F(AssetFolderTest, RefusedPathsShowControlCharactersEscaped) {
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(assets.LoadText(std::string("a\0b\n\x1b[2J", 8)));
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"a\\x00b\\x0a\\x1b[2J\""), 1);
}

}  // namespace

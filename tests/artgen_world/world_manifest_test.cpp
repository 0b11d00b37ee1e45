// Every image the background, pose, photo, jewellery and pony scenes load by name is in the
// generated set, at the size the scenes expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "world_support.hpp"

namespace world_test {
namespace {

namespace fs = std::filesystem;

struct Numbered {
  std::string prefix;  // resource path without the number
  int first, last;     // inclusive
  int width, height;   // expected PNG size, 0 = any
};

TEST(WorldManifest, NumberedImagesAreThereAtTheirSize) {
  const std::vector<Numbered> sets = {
      {"NewImage/BgChoose/bg", 0, 30, 752, 1336},
      // The rows' cards: a quarter of each side.
      {"NewImage/BgThumb/bg", 0, 30, 188, 334},
      {"Sprites/Diamond/Crown/", 0, 9, 0, 0},
      {"Sprites/Diamond/Necklace/", 0, 9, 0, 0},
      {"Sprites/Diamond/Earing/", 0, 9, 0, 0},
      // The pony scene sizes every option button to 180 x 180.
      {"Sprites/PonyRes/hair/Hair_", 0, 21, 180, 180},
      {"Sprites/PonyRes/wing/Wing_", 0, 29, 180, 180},
      {"Sprites/PonyRes/horn/Horn_", 0, 32, 180, 180},
      {"Sprites/PonyRes/boot/boot", 0, 23, 180, 180},  // no underscore in this one
      {"Sprites/PonyRes/tail/Tail_", 0, 23, 180, 180},
      {"Sprites/PonyRes/tab/tab_", 0, 4, 0, 0},
  };
  for (const Numbered& s : sets) {
    for (int i = s.first; i <= s.last; ++i) {
      const std::string path = s.prefix + std::to_string(i);
      const auto size = PngSize(File(path));
      ASSERT_GT(size.first, 0) << path << " is missing";
      if (s.width > 0) {
        EXPECT_EQ(size, std::make_pair(s.width, s.height)) << path;
      }
    }
    // One past the last is not made: the counts are exact.
    EXPECT_FALSE(fs::exists(File(s.prefix + std::to_string(s.last + 1)))) << s.prefix;
  }
}

TEST(WorldManifest, SingleImagesAreThere) {
  for (const char* path :
       {"UI/Photo/frame", "UI/Photo/frameBow", "UI/Photo/camera", "FX/star", "FX/sparkle",
        "FX/heart", "FX/glow", "Sprites/Diamond/shine", "Sprites/Diamond/Tab/crown",
        "Sprites/Diamond/Tab/necklace", "Sprites/Diamond/Tab/earring", "Sprites/Diamond/Tab/gem"}) {
    EXPECT_GT(PngSize(File(path)).first, 0) << path;
  }
  EXPECT_EQ(PngSize(File("UI/Photo/camera")), std::make_pair(110, 110));
}

TEST(WorldManifest, GemFolderHoldsEnoughGemsInNumberOrder) {
  // The scenes load every image of the folder and take them in the store's order (names with
  // their digit runs compared as numbers): gem0, gem1, ... gem35.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(AssetRoot() / "Sprites/Diamond/Diamon")) {
    if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
  }
  ASSERT_GE(names.size(), 36u);
  for (int i = 0; i < 36; ++i) {
    EXPECT_NE(std::find(names.begin(), names.end(), "gem" + std::to_string(i)), names.end()) << i;
  }
  for (const std::string& n : names) {
    EXPECT_EQ(n.rfind("gem", 0), 0u) << "a stray image changes the order: " << n;
  }
}

TEST(WorldManifest, FrameSlicesLeaveAStretchableMiddle) {
  const auto size = PngSize(File("UI/Photo/frame"));
  const nlohmann::json meta =
      nlohmann::json::parse(Slurp(File("UI/Photo/frame", ".sprite.json")), nullptr, false);
  ASSERT_TRUE(meta.is_object());
  const auto b = meta["border"].get<std::vector<int>>();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_LT(b[0] + b[2], size.first);
  EXPECT_LT(b[1] + b[3], size.second);
  for (int v : b) EXPECT_GT(v, 0);
}

}  // namespace
}  // namespace world_test

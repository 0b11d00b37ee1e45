// Every option image, skeleton, skin and slot the dress, shoes, wing, bag, glove and pose scenes
// load by name, read back from the generated asset root with the game's own loaders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeleton/skeleton_data.hpp"
#include "wear_assets.hpp"

namespace {

using wear_test::Atlas;
using wear_test::File;
using wear_test::kDir;
using wear_test::PngSize;
using wear_test::Skeleton;

struct Images {
  std::string prefix;  // resource path before the number
  int first, last;
};

const std::vector<Images> kImages = {
    {"NewImage/Dress/dress", 0, 39}, {"NewImage/Shoes/s", 0, 29}, {"NewImage/FairyWing/w_", 0, 24},
    {"NewImage/Bag/", 0, 24},        {"NewImage/Glove/", 0, 24},  {"NewImage/Pose/p", 1, 10},
};

TEST(WearImages, EveryOptionHasItsCard) {
  for (const Images& c : kImages) {
    for (int i = c.first; i <= c.last; ++i) {
      const std::string path = c.prefix + std::to_string(i);
      const auto [w, h] = PngSize(File(path, ".png"));
      // The scenes size these buttons to height 150 and keep the aspect: a card far from
      // square would crowd or gap the row.
      EXPECT_EQ(h, 150) << path;
      EXPECT_GE(w, 100) << path;
      EXPECT_LE(w, 300) << path;
    }
  }
}

struct Outfit {
  std::string skeleton;  // resource path
  std::vector<std::string> slots;
  std::string skinPrefix;
  int first, last;
};

const std::vector<Outfit> kOutfits = {
    {kDir + "dress_SkeletonData",
     {"dressSkirt", "dressBodice", "dressWaist", "dressSleeveRU", "dressSleeveLU", "dressSleeveR",
      "dressSleeveL"},
     "dress",
     0,
     39},
    {kDir + "wing_SkeletonData", {"wingR", "wingL"}, "wing", 0, 25},
    {kDir + "bag_SkeletonData", {"bag"}, "bagL", 1, 25},
    {kDir + "bagBelt_SkeletonData", {"bagBelt"}, "bagL", 1, 25},
    {kDir + "glove_SkeletonData", {"gloveArmR", "gloveArmL", "gloveR", "gloveL"}, "glove", 1, 25},
};

TEST(WearSkeletons, LoadWithEverySkinAndSlot) {
  for (const Outfit& o : kOutfits) {
    const auto d = Skeleton(o.skeleton);
    ASSERT_NE(d, nullptr) << o.skeleton;
    for (const std::string& s : o.slots)
      EXPECT_GE(d->FindSlotIndex(s), 0) << o.skeleton << " " << s;
    for (int n = o.first; n <= o.last; ++n) {
      EXPECT_NE(d->FindSkin(o.skinPrefix + std::to_string(n)), nullptr)
          << o.skeleton << " " << o.skinPrefix << n;
    }
    // Nothing beyond the range: a stray skin means the numbering slipped.
    EXPECT_EQ(d->FindSkin(o.skinPrefix + std::to_string(o.last + 1)), nullptr) << o.skeleton;
  }
}

TEST(WearSkeletons, ShoeSkinsDressBothFeetOfTheBody) {
  const auto body = Skeleton(kDir + "body_SkeletonData");
  ASSERT_NE(body, nullptr);
  const int right = body->FindSlotIndex("shoeR"), left = body->FindSlotIndex("shoeL");
  ASSERT_GE(right, 0);
  ASSERT_GE(left, 0);
  for (int n = 0; n < 30; ++n) {
    const skeleton::Skin* skin = body->FindSkin("s" + std::to_string(n));
    ASSERT_NE(skin, nullptr) << n;
    // One attachment per foot, named after its slot in every pair, so a skin change carries
    // over from any pair to any other.
    EXPECT_NE(skin->Find(right, "shoeR"), nullptr) << n;
    EXPECT_NE(skin->Find(left, "shoeL"), nullptr) << n;
  }
  EXPECT_EQ(body->FindSkin("s30"), nullptr);
}

TEST(WearSkeletons, KnowEveryAnimationOfTheBody) {
  // The bag scene plays a random animation of the body's data on every skeleton, the pose
  // scene "poseN_idle": each outfit skeleton must know them all.
  const auto body = Skeleton(kDir + "body_SkeletonData");
  ASSERT_NE(body, nullptr);
  std::vector<std::string> names;
  for (const skeleton::Animation& a : body->animations()) names.push_back(a.name);
  ASSERT_NE(body->FindAnimation("0_idle"), nullptr);
  for (int p = 1; p <= 10; ++p) {
    ASSERT_NE(body->FindAnimation("pose" + std::to_string(p) + "_idle"), nullptr) << p;
  }
  for (const Outfit& o : kOutfits) {
    const auto d = Skeleton(o.skeleton);
    ASSERT_NE(d, nullptr) << o.skeleton;
    std::vector<std::string> mine;
    for (const skeleton::Animation& a : d->animations()) mine.push_back(a.name);
    EXPECT_EQ(mine, names) << o.skeleton;
  }
}

TEST(WearAtlases, PagesStayWithinTheLimitAndMatchTheirFiles) {
  for (const char* name : {"dress_Atlas", "wing_Atlas", "bag_Atlas", "glove_Atlas"}) {
    const std::string path = kDir + name;
    const auto atlas = Atlas(path);
    ASSERT_NE(atlas, nullptr) << path;
    EXPECT_FALSE(atlas->pages().empty()) << path;
    for (const skeleton::AtlasPage& page : atlas->pages()) {
      EXPECT_LE(page.width, 2048) << path;
      EXPECT_LE(page.height, 2048) << path;
      const auto size = PngSize(File(path, ".json").parent_path() / page.file);
      EXPECT_EQ(size, std::make_pair(page.width, page.height)) << path << " " << page.file;
    }
  }
}

}  // namespace

// The pony's ten part skeletons, read with the skeleton runtime: one shared rig and idle
// animation, the skins of the pony scene's category table on exactly the skeletons it names,
// and skin switches that swap every piece.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skeleton/skeleton.hpp"
#include "world_support.hpp"

namespace world_test {
namespace {

// These names serve twice, as the keys of parts_ and as the start of each skeleton's file name.
const std::vector<std::string> kParts = {"boots_down", "boots_up", "hair_down", "hair_up",
                                         "horn",       "leg_down", "leg_up",    "tail",
                                         "wing_down",  "wing_up"};

// Resource path without an extension: "horn" gives Sprites/PonyRes/Spine/horn_SkeletonData.
std::string PartPath(const std::string& part) {
  return "Sprites/PonyRes/Spine/" + part + "_SkeletonData";
}

// Skins are numbered from 0, so a count of 22 with the prefix "Hair_" stands for Hair_0 to
// Hair_21.
struct Category {
  std::string skin;  // skin name prefix
  int count;
  std::vector<std::string> parts;  // the skeletons a press changes
};
// leg_down and leg_up appear in no category: no option may touch the body.
const std::vector<Category> kCategories = {
    {"Hair_", 22, {"hair_down", "hair_up"}},
    {"Wing_", 30, {"wing_down", "wing_up"}},
    {"Horn_", 33, {"horn"}},
    {"Boots_", 24, {"boots_down", "boots_up"}},
    {"Tail_", 24, {"tail"}},
};

class WorldPonyParts : public ::testing::Test {
 protected:
  // The skeleton data is loaded once and shared read-only by the tests; each test that changes
  // skins builds its own Skeleton on top. A failed load is stored as null, which the first test
  // reports.
  static void SetUpTestSuite() {
    for (const std::string& p : kParts) parts_[p] = LoadSkeleton(PartPath(p));
  }
  static void TearDownTestSuite() { parts_.clear(); }
  // Dereferences without a check, so the part must have loaded. An unknown name makes at() throw.
  static const skeleton::SkeletonData& Part(const std::string& name) { return *parts_.at(name); }
  static std::map<std::string, std::shared_ptr<const skeleton::SkeletonData>> parts_;
};
std::map<std::string, std::shared_ptr<const skeleton::SkeletonData>> WorldPonyParts::parts_;

// The region each slot shows after the skin is set and the slots are reset, "" for none.
std::vector<std::string> Shown(skeleton::Skeleton& s) {
  // One entry per slot in slot order, so two results can be compared position by position.
  std::vector<std::string> out;
  for (const skeleton::Slot& slot : s.slots()) {
    out.push_back(slot.attachment == nullptr ? "" : slot.attachment->region().name);
  }
  return out;
}

TEST_F(WorldPonyParts, AllTenLoadOnOneRigWithTheSameIdle) {
  for (const std::string& p : kParts) ASSERT_NE(parts_.at(p), nullptr) << p << " does not load";
  const skeleton::SkeletonData& ref = Part("leg_up");
  const skeleton::Animation* idle = ref.FindAnimation("idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_GT(idle->duration, 1.f);
  for (const std::string& p : kParts) {
    const skeleton::SkeletonData& d = Part(p);
    // Fatal, because the loop below indexes both bone lists with the same i. Parents are compared
    // as well as names, so equal order and equal hierarchy are both part of the shared rig.
    ASSERT_EQ(d.bones().size(), ref.bones().size()) << p;
    for (std::size_t i = 0; i < d.bones().size(); ++i) {
      const skeleton::BoneData& a = d.bones()[i];
      const skeleton::BoneData& b = ref.bones()[i];
      EXPECT_EQ(a.name, b.name) << p;
      EXPECT_EQ(a.parent, b.parent) << p << " " << a.name;
      EXPECT_FLOAT_EQ(a.x, b.x) << p << " " << a.name;
      EXPECT_FLOAT_EQ(a.y, b.y) << p << " " << a.name;
    }
    const skeleton::Animation* own = d.FindAnimation("idle");
    ASSERT_NE(own, nullptr) << p;
    EXPECT_FLOAT_EQ(own->duration, idle->duration) << p << ": every layer loops together";
    EXPECT_FALSE(d.slots().empty()) << p;
  }
}

TEST_F(WorldPonyParts, EveryCategorySkinIsOnTheSkeletonsItChanges) {
  for (const Category& c : kCategories) {
    for (const std::string& p : kParts) {
      const skeleton::SkeletonData& d = Part(p);
      // Decides which way the check runs: a named skeleton must have every skin of the category,
      // and the others must have none of them. Without the second half, a skin exported to the
      // wrong skeleton would go unnoticed.
      const bool named = std::find(c.parts.begin(), c.parts.end(), p) != c.parts.end();
      for (int n = 0; n < c.count; ++n) {
        const std::string skin = c.skin + std::to_string(n);
        if (named) {
          EXPECT_NE(d.FindSkin(skin), nullptr) << p << " lacks " << skin;
        } else {
          EXPECT_EQ(d.FindSkin(skin), nullptr) << p << " should not carry " << skin;
        }
      }
      if (named) {
        // The numbering must end where the table says: Hair_22 may not exist when the count is 22.
        EXPECT_EQ(d.FindSkin(c.skin + std::to_string(c.count)), nullptr) << p << ": one too many";
      }
    }
  }
}

TEST_F(WorldPonyParts, SettingAnOptionShowsItsOwnPieceOnEverySlot) {
  for (const Category& c : kCategories) {
    for (const std::string& p : c.parts) {
      SCOPED_TRACE(p);
      std::set<std::vector<std::string>> seen;
      // Start from another option, as a press in the scene does, then switch and reset.
      skeleton::Skeleton s(parts_.at(p));
      // Begins with the last option, so that even the step to number 0 is a real change from a
      // different skin.
      ASSERT_TRUE(s.SetSkin(c.skin + std::to_string(c.count - 1)));
      s.SetSlotsToSetupPose();
      for (int n = 0; n < c.count; ++n) {
        ASSERT_TRUE(s.SetSkin(c.skin + std::to_string(n)));
        // Shown() is read only after both the switch and the reset, so a piece left over from the
        // previous option would turn up in the list.
        s.SetSlotsToSetupPose();
        const std::vector<std::string> shown = Shown(s);
        for (std::size_t k = 0; k < shown.size(); ++k) {
          EXPECT_FALSE(shown[k].empty()) << c.skin << n << " leaves slot " << k << " empty";
        }
        // The whole list of region names is compared: two options may share a piece as long as at
        // least one slot differs. Names are compared here, not pixels.
        EXPECT_TRUE(seen.insert(shown).second) << c.skin << n << " shows the same art as another";
      }
    }
  }
}

TEST_F(WorldPonyParts, ThePlainPonyHasABodyAManeAndATail) {
  // A visit starts from the skeletons as the scene loads them: no option skin set yet.
  for (const char* p : {"leg_down", "leg_up", "hair_down", "hair_up", "tail"}) {
    // No SetSkin() on purpose: the slots must be filled by the setup pose alone. Horn, wings and
    // boots are not in the list, so nothing is demanded of them here.
    skeleton::Skeleton s(parts_.at(p));
    s.SetSlotsToSetupPose();
    for (const std::string& shown : Shown(s)) EXPECT_FALSE(shown.empty()) << p;
  }
  // The body's own parts are never changed by an option.
  EXPECT_EQ(Part("leg_up").skins().size(), 1u);
  // A single skin means there is nothing to switch to on either body skeleton.
  EXPECT_EQ(Part("leg_down").skins().size(), 1u);
  EXPECT_GE(Part("leg_up").slots().size(), 6u) << "near legs, body, head, ears and eyes";
}

TEST_F(WorldPonyParts, AtlasPagesStayWithinTheLimit) {
  // A set, because several skeletons may name the same atlas; each atlas is then checked once.
  std::set<std::string> atlases;
  for (const std::string& p : kParts) atlases.insert(Part(p).atlasPath());
  EXPECT_GE(atlases.size(), 2u);
  for (const std::string& a : atlases) {
    const auto atlas = LoadAtlas(a);
    ASSERT_NE(atlas, nullptr) << a;
    for (const skeleton::AtlasPage& page : atlas->pages()) {
      EXPECT_LE(page.width, 2048) << a;
      EXPECT_LE(page.height, 2048) << a;
      // The page file is looked up in the atlas's own folder; the ".json" path serves only to find
      // that folder. The size written in the atlas must match the real picture, or its regions
      // would be measured against the wrong page.
      EXPECT_EQ(PngSize(File(a, ".json").parent_path() / page.file),
                std::make_pair(page.width, page.height))
          << a << " " << page.file;
    }
  }
}

}  // namespace
}  // namespace world_test

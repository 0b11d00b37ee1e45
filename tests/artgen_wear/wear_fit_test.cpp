// The outfit skeletons behave as the scenes use them: a skin change and a setup-pose reset show
// that option and nothing of the previous one, every piece sits on the bone it must follow, and
// layers are drawn in the order that keeps sleeves over bodices and gloves over hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/attachment.hpp"
#include "skeleton/skeleton.hpp"
#include "wear_assets.hpp"

namespace {

using wear_test::kDir;

struct Outfit {
  std::string skeleton;
  std::string skinPrefix;
  int first, last;
};

const std::vector<Outfit> kShown = {
    {kDir + "dress_SkeletonData", "dress", 0, 39}, {kDir + "wing_SkeletonData", "wing", 1, 25},
    {kDir + "bag_SkeletonData", "bagL", 1, 25},    {kDir + "bagBelt_SkeletonData", "bagL", 1, 25},
    {kDir + "glove_SkeletonData", "glove", 1, 25},
};

// The attachments shown, by slot name.
std::map<std::string, const skeleton::Attachment*> Shown(const skeleton::Skeleton& s) {
  std::map<std::string, const skeleton::Attachment*> out;
  for (const skeleton::Slot& slot : s.slots()) {
    if (slot.attachment != nullptr) out[slot.data().name] = slot.attachment;
  }
  return out;
}

TEST(WearSkins, EachOptionShowsItselfAfterTheReset) {
  for (const Outfit& o : kShown) {
    const auto data = wear_test::Skeleton(o.skeleton);
    ASSERT_NE(data, nullptr) << o.skeleton;
    skeleton::Skeleton s(data);
    // Through every option in turn, as a player pressing along the row: the scene sets the
    // skin and resets the slots to the setup pose.
    for (int n = o.first; n <= o.last; ++n) {
      const std::string name = o.skinPrefix + std::to_string(n);
      ASSERT_TRUE(s.SetSkin(name)) << name;
      s.SetSlotsToSetupPose();
      const auto shown = Shown(s);
      EXPECT_FALSE(shown.empty()) << o.skeleton << " " << name << " shows nothing";
      const skeleton::Skin* skin = data->FindSkin(name);
      for (const auto& [slot, att] : shown) {
        // Nothing of the previous option lingers (a sleeveless dress after a sleeved one).
        EXPECT_EQ(skin->Find(data->FindSlotIndex(slot), att->name()), att)
            << o.skeleton << " " << name << " " << slot;
      }
    }
  }
}

TEST(WearSkins, WingZeroShowsNoWings) {
  const auto data = wear_test::Skeleton(kDir + "wing_SkeletonData");
  ASSERT_NE(data, nullptr);
  skeleton::Skeleton s(data);
  ASSERT_TRUE(s.SetSkin("wing7"));
  s.SetSlotsToSetupPose();
  ASSERT_FALSE(Shown(s).empty());
  // The fairy entered the wing scene and left without choosing: the later scenes apply wing0.
  ASSERT_TRUE(s.SetSkin("wing0"));
  s.SetSlotsToSetupPose();
  EXPECT_TRUE(Shown(s).empty());
}

// The skeleton-space box of an attachment in the setup pose.
struct Box {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  bool Contains(float x, float y, float margin) const {
    return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
  }
};

Box BoxOf(const skeleton::RegionAttachment& a, const skeleton::Bone& bone) {
  Box b;
  const float* c = a.corners();
  for (int i = 0; i < 4; ++i) {
    const float x = bone.a * c[2 * i] + bone.b * c[2 * i + 1] + bone.worldX;
    const float y = bone.c * c[2 * i] + bone.d * c[2 * i + 1] + bone.worldY;
    b.x0 = std::min(b.x0, x);
    b.x1 = std::max(b.x1, x);
    b.y0 = std::min(b.y0, y);
    b.y1 = std::max(b.y1, y);
  }
  return b;
}

struct Piece {
  std::string skeleton, slot;
  std::string bone;    // the bone the slot must follow
  std::string covers;  // the joint its picture must reach (sleeves the shoulder, ...)
};

const std::vector<Piece> kPieces = {
    {"dress", "dressSkirt", "skirt", "skirt"},
    {"dress", "dressBodice", "chest", "chest"},
    {"dress", "dressWaist", "waist", "waist"},
    {"dress", "dressSleeveRU", "upperArmR", "upperArmR"},
    {"dress", "dressSleeveLU", "upperArmL", "upperArmL"},
    {"dress", "dressSleeveR", "foreArmR", "foreArmR"},
    {"dress", "dressSleeveL", "foreArmL", "foreArmL"},
    {"wing", "wingR", "wingR", "wingR"},
    {"wing", "wingL", "wingL", "wingL"},
    {"bagBelt", "bagBelt", "chest", "chest"},
    {"glove", "gloveArmR", "foreArmR", "handR"},
    {"glove", "gloveArmL", "foreArmL", "handL"},
    {"glove", "gloveR", "handR", "handR"},
    {"glove", "gloveL", "handL", "handL"},
    {"body", "shoeR", "footR", "footR"},
    {"body", "shoeL", "footL", "footL"},
};

TEST(WearFit, EveryPieceRidesOnItsBoneAndReachesItsJoint) {
  std::map<std::string, std::shared_ptr<const skeleton::SkeletonData>> data;
  for (const char* name : {"dress", "wing", "bagBelt", "glove", "body"}) {
    data[name] = wear_test::Skeleton(kDir + name + "_SkeletonData");
    ASSERT_NE(data[name], nullptr) << name;
  }
  for (const Piece& p : kPieces) {
    const skeleton::SkeletonData& d = *data[p.skeleton];
    skeleton::Skeleton s(data[p.skeleton]);
    s.UpdateWorldTransform();
    const int slot = d.FindSlotIndex(p.slot);
    ASSERT_GE(slot, 0) << p.slot;
    const skeleton::BoneData& bone = d.bones()[static_cast<std::size_t>(d.slots()[slot].bone)];
    EXPECT_EQ(bone.name, p.bone) << p.slot;
    const skeleton::Bone* joint = s.FindBone(p.covers);
    ASSERT_NE(joint, nullptr) << p.covers;
    int pieces = 0;
    for (const auto& skin : d.skins()) {
      for (const skeleton::Attachment* a : skin->Attachments(slot)) {
        ASSERT_EQ(a->type(), skeleton::AttachmentType::kRegion) << skin->name() << " " << p.slot;
        const auto& r = static_cast<const skeleton::RegionAttachment&>(*a);
        const Box box = BoxOf(r, s.bones()[static_cast<std::size_t>(bone.index)]);
        EXPECT_TRUE(box.Contains(joint->worldX, joint->worldY, 12))
            << skin->name() << " " << p.slot << " misses " << p.covers;
        // Drawn at its own size: a stretched picture means image and attachment disagree.
        EXPECT_EQ(r.placement().width, a->region().originalWidth) << skin->name() << p.slot;
        EXPECT_EQ(r.placement().height, a->region().originalHeight) << skin->name() << p.slot;
        ++pieces;
      }
    }
    EXPECT_GT(pieces, 0) << p.slot;
  }
}

TEST(WearFit, BagHangsAtTheLeftHipBelowTheHand) {
  const auto data = wear_test::Skeleton(kDir + "bag_SkeletonData");
  ASSERT_NE(data, nullptr);
  skeleton::Skeleton s(data);
  s.UpdateWorldTransform();
  const int slot = data->FindSlotIndex("bag");
  ASSERT_GE(slot, 0);
  EXPECT_EQ(data->bones()[static_cast<std::size_t>(data->slots()[slot].bone)].name, "hip");
  const skeleton::Bone* hip = s.FindBone("hip");
  const skeleton::Bone* hand = s.FindBone("handL");
  ASSERT_NE(hip, nullptr);
  ASSERT_NE(hand, nullptr);
  for (int n = 1; n <= 25; ++n) {
    const skeleton::Skin* skin = data->FindSkin("bagL" + std::to_string(n));
    ASSERT_NE(skin, nullptr);
    const auto* a = static_cast<const skeleton::RegionAttachment*>(skin->Find(slot, "bag"));
    ASSERT_NE(a, nullptr) << n;
    const Box box = BoxOf(*a, *hip);
    // Her left is +x. The bag hangs below the resting hand (which would hide it) and above
    // the knees.
    EXPECT_GT((box.x0 + box.x1) / 2, 0) << n;
    EXPECT_GT(box.y0, 200) << n;
    EXPECT_LT(box.y0, hand->worldY - 60) << n;
  }
}

TEST(WearFit, LayersAreDrawnBackToFront) {
  const auto dress = wear_test::Skeleton(kDir + "dress_SkeletonData");
  const auto glove = wear_test::Skeleton(kDir + "glove_SkeletonData");
  ASSERT_NE(dress, nullptr);
  ASSERT_NE(glove, nullptr);
  auto before = [](const skeleton::SkeletonData& d, const char* back, const char* front) {
    return d.FindSlotIndex(back) >= 0 && d.FindSlotIndex(back) < d.FindSlotIndex(front);
  };
  // Bodice over the skirt's waist, sash over both, sleeves over the bodice, forearm sleeves
  // over the upper ones (as the body draws its forearms over its upper arms).
  EXPECT_TRUE(before(*dress, "dressSkirt", "dressBodice"));
  EXPECT_TRUE(before(*dress, "dressBodice", "dressWaist"));
  EXPECT_TRUE(before(*dress, "dressBodice", "dressSleeveRU"));
  EXPECT_TRUE(before(*dress, "dressSleeveRU", "dressSleeveR"));
  EXPECT_TRUE(before(*dress, "dressSleeveLU", "dressSleeveL"));
  // The glove's hand covers the top of its cuff.
  EXPECT_TRUE(before(*glove, "gloveArmR", "gloveR"));
  EXPECT_TRUE(before(*glove, "gloveArmL", "gloveL"));
}

// The shoes scene sets "s" + n on the body and resets its slots to the setup pose. That shows
// the shoes only once the body's slots "shoeR" and "shoeL" name their attachments ("shoeR",
// "shoeL") in the setup pose; the body skeleton's slots are set up by the Princess family.
TEST(WearSkins, ShoesShowAfterTheReset) {
  const auto data = wear_test::Skeleton(kDir + "body_SkeletonData");
  ASSERT_NE(data, nullptr);
  skeleton::Skeleton s(data);
  for (int n = 0; n < 30; ++n) {
    ASSERT_TRUE(s.SetSkin("s" + std::to_string(n)));
    s.SetSlotsToSetupPose();
    const auto shown = Shown(s);
    EXPECT_TRUE(shown.count("shoeR") == 1 && shown.count("shoeL") == 1) << n;
  }
}

}  // namespace

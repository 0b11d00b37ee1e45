// Skeleton instances: skins, look-ups, setup pose, world transforms.
#include "skeleton/skeleton.hpp"

#include <gtest/gtest.h>

#include "skeleton/skeleton_loader.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LoadDressup;
using testing::LogCapture;

// Region name of what a slot shows, "" for nothing.
std::string Shown(Skeleton& s, std::string_view slot) {
  const Slot* found = s.FindSlot(slot);
  if (!found || !found->attachment) return "";
  return found->attachment->path();
}

class SkeletonTest : public ::testing::Test {
 protected:
  std::shared_ptr<const SkeletonData> data = LoadDressup();
  Skeleton skeleton{data};
};

TEST(SkeletonDocs, ExamplesOfBothFormatDocumentsLoad) {
  std::vector<std::string> atlases = testing::JsonBlocksOf("atlas-format.md");
  std::vector<std::string> skeletons = testing::JsonBlocksOf("skeleton-format.md");
  ASSERT_EQ(atlases.size(), 1u);
  ASSERT_EQ(skeletons.size(), 1u);
  std::shared_ptr<const Atlas> atlas = LoadAtlas(atlases[0], "atlas-format.md");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->regions().size(), 3u);
  auto data = LoadSkeletonData(skeletons[0], atlas, 1, "skeleton-format.md");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->atlasPath(), "Sprites/Example/girl_Atlas");
  EXPECT_EQ(data->slots().size(), 3u);
  EXPECT_EQ(data->skins().size(), 2u);
  ASSERT_EQ(data->animations().size(), 1u);
  EXPECT_FLOAT_EQ(data->animations()[0].duration, 2);
}

TEST_F(SkeletonTest, SetupPoseWithoutSkinShowsDefaultAttachments) {
  ASSERT_TRUE(data);
  EXPECT_EQ(skeleton.skin(), nullptr);
  EXPECT_EQ(Shown(skeleton, "dress"), "dress0");
  EXPECT_EQ(Shown(skeleton, "shoe"), "shoe0");
  EXPECT_EQ(Shown(skeleton, "hat"), "");
  EXPECT_EQ(skeleton.FindSlot("xoa_lip_up")->color,
            (Color{253 / 255.f, 200 / 255.f, 190 / 255.f, 1}));
}

TEST_F(SkeletonTest, SkinSwitchFromNoSkinShowsSetupNamesOfTheNewSkin) {
  ASSERT_TRUE(skeleton.SetSkin("dress1"));
  EXPECT_EQ(skeleton.skin()->name(), "dress1");
  EXPECT_EQ(Shown(skeleton, "dress"), "dress1a");
  EXPECT_EQ(Shown(skeleton, "shoe"), "shoe1");
  // "hat" has no setup attachment, so the skin's hat is not put on.
  EXPECT_EQ(Shown(skeleton, "hat"), "");
  EXPECT_EQ(Shown(skeleton, "back"), "back");
}

TEST_F(SkeletonTest, SkinSwitchMovesOnlyWhatTheOldSkinShowed) {
  ASSERT_TRUE(skeleton.SetSkin("dress1"));
  ASSERT_TRUE(skeleton.SetAttachment("hat", "hat"));  // dress1's hat comes first
  EXPECT_EQ(Shown(skeleton, "hat"), "hatX");

  ASSERT_TRUE(skeleton.SetSkin("dress2"));
  EXPECT_EQ(Shown(skeleton, "dress"), "dress2a");  // dress2 has "dress"
  EXPECT_EQ(Shown(skeleton, "shoe"), "shoe1");     // dress2 has no "shoe": kept
  EXPECT_EQ(Shown(skeleton, "hat"), "hatX");       // kept as well
  // "back" showed the default skin's attachment, not dress1's: it stays.
  EXPECT_EQ(Shown(skeleton, "back"), "back");

  // The setup pose then looks every setup name up in dress2 first.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Shown(skeleton, "back"), "dress2a");
  EXPECT_EQ(Shown(skeleton, "shoe"), "shoe0");
  EXPECT_EQ(Shown(skeleton, "hat"), "");
  EXPECT_EQ(Shown(skeleton, "dress"), "dress2a");
}

TEST_F(SkeletonTest, UnknownSkinIsLoggedAndChangesNothing) {
  LogCapture log;
  ASSERT_TRUE(skeleton.SetSkin("dress1"));
  EXPECT_FALSE(skeleton.SetSkin("hair12_BR"));
  EXPECT_TRUE(log.Contains("hair12_BR"));
  EXPECT_EQ(skeleton.skin()->name(), "dress1");
  EXPECT_EQ(Shown(skeleton, "dress"), "dress1a");

  // An empty name removes the skin; the slots keep what they show.
  EXPECT_TRUE(skeleton.SetSkin(""));
  EXPECT_EQ(skeleton.skin(), nullptr);
  EXPECT_EQ(Shown(skeleton, "dress"), "dress1a");
}

TEST_F(SkeletonTest, SkinOfOtherDataIsRefused) {
  LogCapture log;
  auto other = LoadDressup();
  skeleton.SetSkin(other->FindSkin("dress1"));
  EXPECT_EQ(skeleton.skin(), nullptr);
  EXPECT_TRUE(log.Contains("other skeleton data"));
}

TEST_F(SkeletonTest, AttachmentLookUpTriesTheCurrentSkinThenTheDefault) {
  const Attachment* plain = skeleton.GetAttachment("xoa_lip_up", "lip2");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->path(), "lip_b");  // default skin

  ASSERT_TRUE(skeleton.SetSkin("dress2"));
  const Attachment* skinned = skeleton.GetAttachment("xoa_lip_up", "lip2");
  ASSERT_TRUE(skinned);
  EXPECT_EQ(skinned->path(), "lip_c");  // dress2 wins
  EXPECT_EQ(skinned->color(), (Color{1, 0, 0, 1}));
  const Attachment* fallback = skeleton.GetAttachment("xoa_lip_up", "lip10");
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->path(), "lip_a");  // only in the default skin

  EXPECT_EQ(skeleton.GetAttachment("xoa_lip_up", "nope"), nullptr);
  EXPECT_EQ(skeleton.GetAttachment("no_slot", "lip2"), nullptr);
}

TEST_F(SkeletonTest, SetAttachmentByNames) {
  LogCapture log;
  ASSERT_TRUE(skeleton.SetSkin("dress2"));
  EXPECT_TRUE(skeleton.SetAttachment("xoa_lip_up", "lip2"));
  EXPECT_EQ(Shown(skeleton, "xoa_lip_up"), "lip_c");
  EXPECT_TRUE(log.lines().empty());

  // Unknown names are logged and leave the slot as it was.
  EXPECT_FALSE(skeleton.SetAttachment("xoa_lip_up", "lip99"));
  EXPECT_TRUE(log.Contains("lip99"));
  EXPECT_EQ(Shown(skeleton, "xoa_lip_up"), "lip_c");
  EXPECT_FALSE(skeleton.SetAttachment("xoa_nose", "lip2"));
  EXPECT_TRUE(log.Contains("xoa_nose"));

  EXPECT_TRUE(skeleton.SetAttachment("xoa_lip_up", ""));
  EXPECT_EQ(Shown(skeleton, "xoa_lip_up"), "");
}

TEST_F(SkeletonTest, DefaultSkinAttachmentsKeepDataOrder) {
  auto names = [](std::span<const Attachment* const> list) {
    std::vector<std::string> out;
    for (const Attachment* a : list) out.push_back(a->name());
    return out;
  };
  std::vector<std::string> expected = {"lip0", "lip10", "lip2", "lip1"};
  EXPECT_EQ(names(skeleton.DefaultSkinAttachments("xoa_lip_up")), expected);
  // The current skin does not change the default skin's list.
  ASSERT_TRUE(skeleton.SetSkin("dress2"));
  EXPECT_EQ(names(skeleton.DefaultSkinAttachments("xoa_lip_up")), expected);
  EXPECT_TRUE(skeleton.DefaultSkinAttachments("hat").size() == 1);
  EXPECT_TRUE(skeleton.DefaultSkinAttachments("nope").empty());
  // Option i of a scene is entry i: setting it by its name shows exactly that entry.
  const Attachment* third = skeleton.DefaultSkinAttachments("xoa_lip_up")[2];
  ASSERT_TRUE(skeleton.SetSkin(""));
  ASSERT_TRUE(skeleton.SetAttachment("xoa_lip_up", third->name()));
  EXPECT_EQ(skeleton.FindSlot("xoa_lip_up")->attachment, third);
}

TEST_F(SkeletonTest, SetupPoseRestoresColoursAttachmentsAndBones) {
  Slot* lip = skeleton.FindSlot("xoa_lip_up");
  Slot* front = skeleton.FindSlot("front");
  lip->color = Color{0.2f, 0.3f, 0.4f, 1};
  front->color = Color{};
  ASSERT_TRUE(skeleton.SetAttachment("xoa_lip_up", "lip1"));
  ASSERT_TRUE(skeleton.SetAttachment("dress", ""));
  ASSERT_TRUE(skeleton.SetAttachment("hat", "hat"));
  Bone* head = skeleton.FindBone("head");
  head->rotation = 12;
  head->x = 3;

  skeleton.SetToSetupPose();
  EXPECT_EQ(lip->color, (Color{253 / 255.f, 200 / 255.f, 190 / 255.f, 1}));
  EXPECT_FLOAT_EQ(front->color.a, 128 / 255.f);
  EXPECT_EQ(Shown(skeleton, "xoa_lip_up"), "lip_m");
  EXPECT_EQ(Shown(skeleton, "dress"), "dress0");
  EXPECT_EQ(Shown(skeleton, "hat"), "");
  EXPECT_FLOAT_EQ(head->rotation, 90);
  EXPECT_FLOAT_EQ(head->x, 0);
}

TEST_F(SkeletonTest, WorldTransformOfChildBones) {
  skeleton.UpdateWorldTransform();
  const Bone* head = skeleton.FindBone("head");
  const Bone* hand = skeleton.FindBone("hand");
  EXPECT_NEAR(head->worldX, 0, 1e-4);
  EXPECT_NEAR(head->worldY, 550, 1e-4);
  EXPECT_NEAR(head->WorldRotation(), 90, 1e-4);
  // hand: 100 along the head's x axis, which points up; its own x scale only stretches it.
  EXPECT_NEAR(hand->worldX, 0, 1e-4);
  EXPECT_NEAR(hand->worldY, 650, 1e-4);
  EXPECT_NEAR(hand->a, 0, 1e-6);
  EXPECT_NEAR(hand->c, 2, 1e-6);

  // Moved and mirrored skeleton.
  skeleton.x = 10;
  skeleton.y = 20;
  skeleton.scaleX = -1;
  skeleton.FindBone("body")->rotation = 0;
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(head->worldX, 10, 1e-4);
  EXPECT_NEAR(head->worldY, 570, 1e-4);
  EXPECT_NEAR(hand->worldX, 10, 1e-4);
  EXPECT_NEAR(hand->worldY, 670, 1e-4);

  // A rotated parent carries its child round.
  skeleton.x = skeleton.y = 0;
  skeleton.scaleX = 1;
  skeleton.FindBone("body")->rotation = -90;  // the head's offset (0, 250) now points right
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(head->worldX, 250, 1e-3);
  EXPECT_NEAR(head->worldY, 300, 1e-3);
  EXPECT_NEAR(head->WorldRotation(), 0, 1e-3);
  EXPECT_NEAR(hand->worldX, 350, 1e-3);
  EXPECT_NEAR(hand->worldY, 300, 1e-3);
}

TEST(SkeletonScale, LoadScaleMultipliesEveryLength) {
  auto data = LoadDressup(2);
  ASSERT_TRUE(data);
  EXPECT_FLOAT_EQ(data->scale(), 2);
  EXPECT_FLOAT_EQ(data->bones()[2].y, 500);
  EXPECT_FLOAT_EQ(data->bones()[2].rotation, 90);
  const auto* face = static_cast<const RegionAttachment*>(
      data->defaultSkin().Find(data->FindSlotIndex("face"), "face"));
  ASSERT_TRUE(face);
  EXPECT_FLOAT_EQ(face->placement().width, 200);
  EXPECT_FLOAT_EQ(face->placement().x, 120);
  const auto* lip = static_cast<const MeshAttachment*>(
      data->defaultSkin().Find(data->FindSlotIndex("xoa_lip_up"), "lip0"));
  ASSERT_TRUE(lip);
  EXPECT_FLOAT_EQ(lip->geometry().vertices[0], -50);
  EXPECT_FLOAT_EQ(lip->width(), 100);
  const Animation* curves = data->FindAnimation("curves");
  ASSERT_TRUE(curves);
  // Translations scale with the data, bone scale factors do not.
  for (const BoneTimeline& tl : curves->boneTimelines) {
    if (tl.property == BoneProperty::kTranslate) {
      EXPECT_FLOAT_EQ(tl.values.back(), -40);
    }
    if (tl.property == BoneProperty::kScale) {
      EXPECT_FLOAT_EQ(tl.values.back(), 3);
    }
  }
}

}  // namespace
}  // namespace skeleton

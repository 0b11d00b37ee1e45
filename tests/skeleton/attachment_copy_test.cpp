// Re-pointing attachments at a region of another atlas (the face swap of the dress-up scenes).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "skeleton/skeleton.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LoadDataAtlas;
using testing::LoadDressup;
using testing::LogCapture;

// Members initialise in declaration order, so data must stay above skeleton and faces above face,
// because each later one is built from the earlier one. gtest makes a new fixture for every test,
// so a slot changed in one test is back at its setup attachment in the next.
class SkeletonAttachmentCopyTest : public ::testing::Test {
 protected:
  std::shared_ptr<const SkeletonData> data = LoadDressup();
  std::shared_ptr<const Atlas> faces = LoadDataAtlas("face_atlas.json");
  Skeleton skeleton{data};
  // Points into the atlas held by faces, so it is valid only while something owns that atlas. It
  // is null when the atlas did not load or has no such region.
  const AtlasRegion* face = faces ? faces->FindRegion("face") : nullptr;
};

TEST_F(SkeletonAttachmentCopyTest, RegionCopyKeepsPlacementAndSizeOnTheNewRegion) {
  ASSERT_TRUE(face);
  Slot* slot = skeleton.FindSlot("face");
  const Attachment* original = slot->attachment;
  ASSERT_TRUE(original);
  const Attachment* shown = skeleton.ShowRegionOnSlot(*slot, faces, *face, data->scale());
  ASSERT_TRUE(shown);
  EXPECT_EQ(slot->attachment, shown);
  ASSERT_EQ(shown->type(), AttachmentType::kRegion);
  const auto& copy = static_cast<const RegionAttachment&>(*shown);
  EXPECT_EQ(copy.name(), "face");
  // Compares addresses: the copy must refer to the atlas's own region, not to an equal duplicate.
  EXPECT_EQ(&copy.region(), face);
  EXPECT_EQ(copy.page().file, "face7_Atlas.png");
  const RegionPlacement& p = copy.placement();
  EXPECT_FLOAT_EQ(p.x, 60);
  EXPECT_FLOAT_EQ(p.y, 5);
  EXPECT_FLOAT_EQ(p.rotation, 30);
  EXPECT_FLOAT_EQ(p.width, 100);
  EXPECT_FLOAT_EQ(p.height, 120);

  // The new region is trimmed (stored 90 x 110 of 100 x 120, 4 from the left, 6 from the
  // bottom): the bottom-left corner sits at (-46, -54) before the 30 degree turn.
  float rad = 30 * std::numbers::pi_v<float> / 180;
  // Centre-based corner: x = -100/2 + 4 = -46 and y = -120/2 + 6 = -54. Turning by 30 degrees and
  // adding the placement (60, 5) gives about (47.16, -64.77).
  EXPECT_NEAR(copy.corners()[0], -46 * std::cos(rad) + 54 * std::sin(rad) + 60, 1e-3);
  EXPECT_NEAR(copy.corners()[1], -46 * std::sin(rad) - 54 * std::cos(rad) + 5, 1e-3);
  // The region is stored rotated: the upright bottom-left is the stored top-left (16, 8).
  EXPECT_FLOAT_EQ(copy.uvs()[0], 16.0f / 256);
  EXPECT_FLOAT_EQ(copy.uvs()[1], 8.0f / 256);

  // The data's attachment is untouched.
  EXPECT_EQ(data->defaultSkin().Find(data->FindSlotIndex("face"), "face"), original);
  EXPECT_EQ(original->page().file, "dressup_0.png");
  // Lookup by name still finds the data's attachment, since only the slot was re-pointed.
  EXPECT_EQ(skeleton.GetAttachment("face", "face"), original);
}

TEST_F(SkeletonAttachmentCopyTest, MeshCopyIsALinkedMeshKeepingItsSize) {
  ASSERT_TRUE(face);
  Slot* slot = skeleton.FindSlot("xoa_lip_up");
  const auto* source = static_cast<const MeshAttachment*>(slot->attachment);
  ASSERT_TRUE(source);
  ASSERT_EQ(source->type(), AttachmentType::kMesh);

  // The scale of 3 makes a wrong size source visible: scaling the mesh would give 150 x 60, and
  // using the region 300 x 360, instead of 50 x 20.
  const Attachment* shown = skeleton.ShowRegionOnSlot(*slot, faces, *face, 3.0f);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->type(), AttachmentType::kMesh);
  const auto& linked = static_cast<const MeshAttachment&>(*shown);
  EXPECT_EQ(linked.name(), "lip0");
  EXPECT_EQ(linked.parentMesh(), source);
  // The geometry is shared by address, so the linked mesh relies on the source's data and has only
  // its page coordinates worked out anew.
  EXPECT_EQ(&linked.geometry(), &source->geometry());
  EXPECT_FLOAT_EQ(linked.width(), 50);  // the source's size, not the region's, nor scaled
  EXPECT_FLOAT_EQ(linked.height(), 20);
  EXPECT_EQ(&linked.region(), face);
  ASSERT_EQ(linked.uvs().size(), source->uvs().size());
  // UVs are stored as u, v pairs. The expected values start from regionUVs, fractions of the
  // untrimmed image, because the source's own uvs() already point into the old page.
  for (size_t i = 0; i < linked.uvs().size(); i += 2) {
    float u, v;
    face->OriginalUV(source->geometry().regionUVs[i], source->geometry().regionUVs[i + 1], u, v);
    EXPECT_FLOAT_EQ(linked.uvs()[i], u);
    EXPECT_FLOAT_EQ(linked.uvs()[i + 1], v);
  }

  // Copying the copy again (the restore runs twice) still links to the data's mesh.
  const Attachment* again = skeleton.ShowRegionOnSlot(*slot, faces, *face, 1.0f);
  ASSERT_TRUE(again);
  // The slot held the first copy by then, so linking to whatever the slot shows would build a
  // chain of copies.
  EXPECT_EQ(static_cast<const MeshAttachment*>(again)->parentMesh(), source);
}

TEST_F(SkeletonAttachmentCopyTest, EmptySlotGetsANewRegionAttachmentNamedAfterTheRegion) {
  ASSERT_TRUE(face);
  Slot* slot = skeleton.FindSlot("hat");
  ASSERT_EQ(slot->attachment, nullptr);
  const Attachment* shown = skeleton.ShowRegionOnSlot(*slot, faces, *face, 2.0f);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->type(), AttachmentType::kRegion);
  const auto& made = static_cast<const RegionAttachment&>(*shown);
  // With no attachment in the slot to take a name from, the region supplies both name and path.
  EXPECT_EQ(made.name(), "face");
  EXPECT_EQ(made.path(), "face");
  const RegionPlacement& p = made.placement();
  EXPECT_FLOAT_EQ(p.rotation, 0);
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 0);
  // The trimmed 90 x 110 would give 180 x 220 here.
  EXPECT_FLOAT_EQ(p.width, 200);  // original 100 x 120 at scale 2
  EXPECT_FLOAT_EQ(p.height, 240);
  EXPECT_EQ(made.color(), Color{});
}

TEST_F(SkeletonAttachmentCopyTest, RegionOfAnotherAtlasIsRefused) {
  LogCapture log;
  Slot* slot = skeleton.FindSlot("face");
  const Attachment* before = slot->attachment;
  // A second load of the same file has equal contents but is a different object, and face belongs
  // to the first. Membership therefore goes by identity, not by region name.
  auto copyOfAtlas = LoadDataAtlas("face_atlas.json");
  EXPECT_EQ(skeleton.ShowRegionOnSlot(*slot, copyOfAtlas, *face, 1), nullptr);
  EXPECT_EQ(slot->attachment, before);
  EXPECT_TRUE(log.Contains("not in the given atlas"));
}

TEST_F(SkeletonAttachmentCopyTest, CopySurvivesSkinSwitchesAndOutlivesItsAtlasHandle) {
  ASSERT_TRUE(face);
  Slot* slot = skeleton.FindSlot("face");
  const Attachment* shown = skeleton.ShowRegionOnSlot(*slot, faces, *face, 1);
  // From here face is usable only through the copy's share of the atlas; without that share, the
  // page read at the end would follow a dangling region.
  faces.reset();  // the copy keeps the atlas alive
  ASSERT_TRUE(skeleton.SetSkin("dress1"));
  // The same pointer must remain: a skin switch neither replaces nor frees an attachment that was
  // put on the slot this way.
  EXPECT_EQ(slot->attachment, shown);
  EXPECT_EQ(shown->page().file, "face7_Atlas.png");
}

}  // namespace
}  // namespace skeleton

// The pose scene: the stored background, the ten poses on every skeleton of the princess,
// and the photo control, whose file shows what the screen shows.
#include "dressed_fixture.hpp"
#include "engine/ui_button.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/photo_flash.hpp"
#include "png_pixels.hpp"

namespace {

namespace fs = std::filesystem;
using game::ChangePose;
namespace look = game::look;

class PoseTest : public dressedtest::DressedTest {
 protected:
  void EnterPose() {
    Enter(game::scenes::kPose);
    pose = world().FindObjectOfType<ChangePose>();
    ASSERT_NE(pose, nullptr);
  }
  engine::GameObject& PoseButton(int n) {
    return *pose->content->child(static_cast<size_t>(n - 1));
  }
  size_t SkeletonCount() {
    return pose->gameObject().GetComponentsInChildren<engine::SkeletonPlayer>().size();
  }
  ChangePose* pose = nullptr;
};

TEST_F(PoseTest, ShowsTheStoredBackgroundOrKeepsItsOwn) {
  const struct {
    const char* stored;  // null: no key
    const char* shown;   // null: the scene's own image
  } cases[] = {{"5", "NewImage/BgChoose/bg5"},
               {"0", "NewImage/BgChoose/bg0"},
               {"30", "NewImage/BgChoose/bg30"},
               {nullptr, nullptr},
               {"", nullptr},
               {"31", nullptr},
               {"abc", nullptr},
               {"-2", nullptr}};
  engine::SetLogToStderr(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    Restart();
    prefs().DeleteKey(look::kBgType);
    if (c.stored) prefs().SetString(look::kBgType, c.stored);
    engine::LogCapture log;
    EnterPose();
    // The scene's own image is bg0 too: tell the cases apart by the log and the sprite.
    ASSERT_TRUE(pose->bg->sprite);
    const std::string path = c.shown ? c.shown : game::BgCrossFade::ImagePath(0);
    EXPECT_EQ(pose->bg->sprite->name, path.substr(path.rfind('/') + 1));
    const bool bad = c.stored && *c.stored && !c.shown;
    EXPECT_EQ(log.Contains("is not one of 0..30"), bad);
  }
}

// A number where the record keeps text is logged and read as not stored: the figure and
// the background stay as the scene set them up.
TEST_F(PoseTest, AStoredNumberWhereTextBelongsIsLoggedAndReadAsNotStored) {
  const struct {
    const char* key;
    const char* layer;  // null: the background
    const char* shown;  // the layer's skin, or the background's picture
  } cases[] = {{look::kDressId, "Dress", "dress0"}, {look::kShoesId, "Body", "s0"},
               {look::kWingId, "Wing", "wing0"},    {look::kBagType, "Bag", ""},
               {look::kGloveType, "Glove", ""},     {look::kBgType, nullptr, "bg0"}};
  engine::SetLogToStderr(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Restart();
    StoreFullLook();
    prefs().SetInt(c.key, 5);
    engine::LogCapture log;
    EnterPose();
    EXPECT_EQ(log.Count(std::string("Stored \"") + c.key + "\" is not text"), 1);
    if (c.layer) {
      engine::GameObject* layer = pose->gameObject().Find(c.layer);
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(Skin(engine::Ref<engine::GameObject>(layer)), c.shown);
    } else {
      EXPECT_EQ(pose->bg->sprite->name, c.shown);
    }
  }
}

TEST_F(PoseTest, ThePrincessIsDressedAsStoredAndATenPoseRowIsBuilt) {
  StoreFullLook();
  EnterPose();
  EXPECT_EQ(Skin(pose->dress), "dress7");
  EXPECT_EQ(Skin(pose->body), "s4");
  EXPECT_EQ(Skin(pose->wing), "wing5");
  EXPECT_EQ(Skin(pose->bag), "bagL3");
  EXPECT_EQ(Skin(pose->bagBelt), "bagL3");
  EXPECT_EQ(Skin(pose->glove), "glove6");
  ASSERT_EQ(pose->content->childCount(), 10u);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(PoseButton(n).name(), "pose_" + std::to_string(n));
  EXPECT_EQ(pose->nowPoseType(), "");
  EXPECT_FALSE(pose->printScreenDialog->activeSelf());
}

TEST_F(PoseTest, APosePlaysOnEverySkeletonTogetherOnceAndAgainPressIsIgnored) {
  StoreFullLook();
  EnterPose();
  TapObject(PoseButton(3));
  EXPECT_EQ(pose->nowPoseType(), "3");
  // Body, face, hand, three hair layers, dress, wings, bag, belt, gloves and glove arms.
  ASSERT_EQ(SkeletonCount(), 12u);
  EXPECT_EQ(Playing(pose->gameObject()), All(12, "pose3_idle"));
  EXPECT_TRUE(pose->startVFX->isPlaying());
  EXPECT_EQ(pose->heart->parent(), &PoseButton(3));
  const auto* entry = pose->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0);

  TapObject(PoseButton(3));
  EXPECT_EQ(pose->body->GetComponent<engine::SkeletonPlayer>()->state()->Current(0), entry);
  // Held on its last frame: nothing takes her back to idle.
  Frames(240);
  EXPECT_EQ(Playing(pose->gameObject()), All(12, "pose3_idle"));

  TapObject(PoseButton(1));
  EXPECT_EQ(Playing(pose->gameObject()), All(12, "pose1_idle"));
}

// Long gloves: the forearm pieces lie on the glove-arm layer under the front hair, in the same
// skin as the glove layer, which keeps only the hands (above the hair) while the arms hang.
TEST_F(PoseTest, GloveArmsWearTheGlovesUnderTheHair) {
  StoreFullLook();
  prefs().SetString(look::kGloveType, "2");  // opera length: it has forearm pieces
  EnterPose();
  Frames(2);
  engine::GameObject* arm = nullptr;
  for (size_t i = 0; i < pose->gameObject().childCount(); ++i)
    if (pose->gameObject().child(i)->name() == "GloveArm") arm = pose->gameObject().child(i);
  ASSERT_NE(arm, nullptr);
  const engine::Ref<engine::GameObject> armRef(arm);
  EXPECT_EQ(Skin(pose->glove), "glove2");
  EXPECT_EQ(Skin(armRef), "glove2");
  for (const char* side : {"R", "L"}) {
    SCOPED_TRACE(side);
    const skeleton::Slot* under = Sk(armRef).FindSlot(std::string("gloveArmBack") + side);
    const skeleton::Slot* over = Sk(pose->glove).FindSlot(std::string("gloveArm") + side);
    const skeleton::Slot* hand = Sk(pose->glove).FindSlot(std::string("glove") + side);
    ASSERT_TRUE(under && over && hand);
    EXPECT_NE(under->attachment, nullptr);
    EXPECT_EQ(over->attachment, nullptr);
    EXPECT_NE(hand->attachment, nullptr);
  }
}

// Rows of the two pictures at (x0..x1, y0..y1) that differ by more than `tolerance` in some
// channel.
int RowsThatDiffer(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int x0,
                   int x1, int y0, int y1, int tolerance) {
  int rows = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t i =
          (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
      if (std::abs(a[i] - b[i]) > tolerance || std::abs(a[i + 1] - b[i + 1]) > tolerance ||
          std::abs(a[i + 2] - b[i + 2]) > tolerance) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST_F(PoseTest, ThePhotoControlShowsTheFlashAndKeepsWhatTheScreenShows) {
  StoreFullLook();
  prefs().SetString(look::kBgType, "9");
  EnterPose();
  TapObject(PoseButton(6));
  Frames(240);  // the pose held, the stars gone
  const fs::path screen = dir / "screen.png";
  eng->QueueScreenshot(screen);
  Frames(1);

  engine::GameObject* camera = world().Find("PhotoButton");
  ASSERT_NE(camera, nullptr);
  TapObject(*camera);
  EXPECT_TRUE(game::photo::Showing(pose->printScreenDialog.get()));
  Frames(185);
  EXPECT_FALSE(game::photo::Showing(pose->printScreenDialog.get()));
  eng->photos().Wait();

  std::vector<fs::path> photos;
  for (const auto& e : fs::directory_iterator(eng->photos().folder())) photos.push_back(e.path());
  ASSERT_EQ(photos.size(), 1u);
  int pw = 0, ph = 0, sw = 0, sh = 0;
  std::vector<uint8_t> photo =
      phototest::ReadPng(photos[0], &pw, &ph).value_or(std::vector<uint8_t>{});
  std::vector<uint8_t> shot = phototest::ReadPng(screen, &sw, &sh).value_or(std::vector<uint8_t>{});
  ASSERT_EQ(pw, 752);
  ASSERT_EQ(ph, 1336);
  ASSERT_EQ(sw, 752);
  ASSERT_EQ(sh, 1336);
  // Between the title bar and the camera button the screen shows only the background and
  // the princess: there the photo is the screen. The skeletons' pictures are sampled smoothly,
  // and the off-screen target may round a sample the other way at an outline: a few rows may
  // differ there, never a part of the picture.
  EXPECT_LE(RowsThatDiffer(photo, shot, 752, 0, 752, 170, 890, 8), 8);
  // Over the row and the buttons it is not: the photo leaves the interface out.
  EXPECT_GT(RowsThatDiffer(photo, shot, 752, 0, 752, 1050, 1220, 8), 50);
}

}  // namespace

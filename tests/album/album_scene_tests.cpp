// The album scene: pages of six with only the pages near the shown one filled, the full view
// and its neighbours, wearing a look into the dress scene, the held delete, and a folder that
// goes away while the album is open.
#include <gtest/gtest.h>

#include "engine/capture.hpp"
#include "engine/ui_text.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/album_control.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/family/family_data.hpp"
#include "game/ui/scroll_panel.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

namespace fs = std::filesystem;

class AlbumScene : public chaintest::ChainTest {
 protected:
  fs::path folder() { return eng->photos().folder(); }
  // Photo i, modified i seconds after a fixed time (so photo 0 is the oldest).
  void Photos(int n, const std::string& look = {}) {
    fs::create_directories(folder());
    for (int i = 0; i < n; ++i) {
      std::vector<uint8_t> rgb(24 * 40 * 3, static_cast<uint8_t>(i * 7));
      std::vector<engine::PngText> text;
      if (!look.empty()) text.push_back({"princess-look", look});
      const fs::path f = folder() / ("photo_" + std::to_string(1000 + i) + ".png");
      ASSERT_TRUE(engine::PhotoWriter::WritePngFile(f, rgb.data(), 24, 40, text));
      fs::last_write_time(
          f, fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(i));
    }
  }
  game::AlbumControl* Album() { return world().FindObjectOfType<game::AlbumControl>(); }
};

TEST_F(AlbumScene, PagesOfSixNewestFirstWithOnlyTheNearPagesFilled) {
  Photos(20);
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  ASSERT_EQ(album->photos.size(), 20u);
  EXPECT_EQ(album->photos.front().name, "photo_1019.png");
  EXPECT_EQ(album->photos.back().name, "photo_1000.png");
  EXPECT_EQ(game::AlbumControl::PageCount(20), 4);
  EXPECT_EQ(album->filledPages(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(album->emptyNote->activeSelf());
  engine::Text* counter = album->pager->currentGroupText.get();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->text, "1/4");
  album->pager->NextGroup();
  album->pager->NextGroup();
  Frames(2);
  EXPECT_EQ(counter->text, "3/4");
  EXPECT_EQ(album->filledPages(), (std::vector<int>{2, 3}));  // the page and the one ahead
  album->pager->NextGroup();
  Frames(2);
  EXPECT_EQ(album->filledPages(), (std::vector<int>{2, 3}));  // at the end, the one behind
  album->pager->PreviousGroup();
  album->pager->PreviousGroup();
  Frames(2);
  EXPECT_EQ(album->filledPages(), (std::vector<int>{0, 1}));
  // The thumbnails arrive from the workers and are kept in the cache folder.
  EXPECT_TRUE(FramesUntil(
      [&] { return fs::exists(game::album::ThumbnailFolder(eng->dataDir()) / "photo_1000.png"); }));
}

TEST_F(AlbumScene, AnEmptyAlbumShowsItsPictureAndNoPaging) {
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  EXPECT_TRUE(album->emptyNote->activeSelf());
  EXPECT_FALSE(album->pagerControls->activeSelf());
  engine::GameObject* picture = album->emptyNote->Find("Picture");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->GetComponent<engine::Image>()->sprite);  // a picture, not only words
}

TEST_F(AlbumScene, TheFullViewStepsToNeighboursAndTheirPages) {
  Photos(8, "version=1\nkind=princess\nraceIndex=2\n");
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  album->Open(5);
  EXPECT_TRUE(album->viewerShown());
  EXPECT_TRUE(FramesUntil([&] { return album->openLook() != nullptr; }));
  EXPECT_TRUE(album->wearButton->activeSelf());
  EXPECT_TRUE(album->viewerImage->sprite);
  album->Step(1);  // the sixth photo is the last of the first page
  EXPECT_EQ(album->openIndex(), 6);
  EXPECT_EQ(album->pager->currentGroupIndex, 1);
  album->Step(1);
  album->Step(1);  // past the end: stays
  EXPECT_EQ(album->openIndex(), 7);
  EXPECT_FALSE(album->nextPhoto->activeSelf());
  eng->input().Inject({engine::InputEvent::Kind::KeyDown, {}, SDLK_LEFT});
  Frames(2);
  EXPECT_EQ(album->openIndex(), 6);
  Drag(200, 600, 600, 600);  // a swipe to the right: the newer one
  EXPECT_EQ(album->openIndex(), 5);
  Drag(600, 600, 200, 600);
  EXPECT_EQ(album->openIndex(), 6);
  Drag(400, 600, 440, 600);  // too short to turn
  EXPECT_EQ(album->openIndex(), 6);
  album->Close();
  EXPECT_FALSE(album->viewerShown());
  EXPECT_EQ(album->openIndex(), -1);
}

TEST_F(AlbumScene, WearingALookOpensTheDressSceneWithTheLookOn) {
  Photos(2, "version=1\nkind=princess\nraceIndex=3\ndressId=4\nnowBgType=7\nadmob_time=1\n");
  prefs().SetString("dressId", "9");
  prefs().SetString("xoa_lenL", "lenL2");
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  album->Open(1);
  ASSERT_TRUE(FramesUntil([&] { return album->openLook() != nullptr; }));
  engine::LogCapture log;
  album->WearThisLook();
  EXPECT_EQ(prefs().GetInt("raceIndex"), 3);
  EXPECT_FALSE(prefs().HasKey("xoa_lenL"));
  EXPECT_FALSE(prefs().HasKey("admob_time"));
  EXPECT_TRUE(log.Contains("\"admob_time\" = \"1\" is not a key of the look; left out"));
  ASSERT_TRUE(WaitForScene(game::scenes::kDress));
  // The visit keeps the look's dress on, as if it had been pressed.
  ASSERT_TRUE(FramesUntil([&] {
    auto* d = world().FindObjectOfType<game::ChangeDress>();
    return d && d->dressId() == std::optional<std::string>("4");
  }));
  EXPECT_EQ(prefs().GetString("dressId"), "4");
  EXPECT_EQ(prefs().GetString("nowBgType"), "7");
  // Only that visit: the next one starts from dress 0 again.
  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kDress));
  Frames(2);
  EXPECT_EQ(prefs().GetString("dressId"), "0");
  EXPECT_FALSE(world().Find("WornLook"));
}

TEST_F(AlbumScene, ATapOnYesDeletesNothingAHoldDeletesThePhotoAndItsThumbnail) {
  Photos(7);
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  const fs::path thumbs = game::album::ThumbnailFolder(eng->dataDir());
  ASSERT_TRUE(FramesUntil([&] { return fs::exists(thumbs / "photo_1006.png"); }));
  album->Open(0);
  album->AskDelete();
  EXPECT_TRUE(album->confirm->activeSelf());
  album->HoldDelete(true);  // a tap: down and up at once
  Frames(1);
  album->HoldDelete(false);
  Frames(120);
  EXPECT_TRUE(fs::exists(folder() / "photo_1006.png"));
  album->HoldDelete(true);
  Frames(static_cast<int>(game::AlbumControl::kHoldSeconds * 60) + 2);
  EXPECT_FALSE(fs::exists(folder() / "photo_1006.png"));
  EXPECT_FALSE(fs::exists(thumbs / "photo_1006.png"));
  EXPECT_EQ(album->photos.size(), 6u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 6);
  EXPECT_FALSE(album->confirm->activeSelf());
  // One page is left: its arrows and counter say so.
  EXPECT_EQ(album->pager->groupCount(), 1);
  EXPECT_EQ(album->pager->currentGroupText->text, "1/1");
  EXPECT_EQ(album->openIndex(), 0);  // the next photo is shown
}

TEST_F(AlbumScene, AFolderThatVanishesWhileOpenShowsBrokenPhotosAndGoesOn) {
  Photos(14);
  Enter(game::scenes::kAlbum);
  game::AlbumControl* album = Album();
  ASSERT_TRUE(album);
  fs::remove_all(folder());
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  album->pager->NextGroup();
  album->pager->NextGroup();
  album->Open(13);
  EXPECT_TRUE(FramesUntil([&] { return log.Contains("\"photo_1000.png\" can't be opened"); }));
  EXPECT_EQ(album->viewerImage->sprite, album->brokenSprite);
  EXPECT_FALSE(album->wearButton->activeSelf());
  album->AskDelete();
  album->HoldDelete(true);
  Frames(100);
  engine::SetLogToStderr(true);
  // The photo is gone already: it leaves the album and nothing breaks.
  EXPECT_EQ(album->photos.size(), 13u);
}

TEST_F(AlbumScene, PhotosOfThePoseAndPonySceneCarryTheirLooks) {
  prefs().SetInt("raceIndex", 2);
  prefs().SetString("dressId", "3");
  prefs().SetString("nowBgType", "5");
  Enter(game::scenes::kPose);
  auto* pose = world().FindObjectOfType<game::ChangePose>();
  ASSERT_TRUE(pose);
  pose->PrintScreenAndSave();
  eng->photos().Wait();
  game::album::Listing l = game::album::ListPhotos(folder());
  ASSERT_EQ(l.photos.size(), 1u);
  game::album::Decoded d = game::album::LoadPicture(l.photos[0].file, 64, true);
  ASSERT_TRUE(d.look) << d.lookProblem;
  EXPECT_EQ(d.look->kind, game::photo::LookKind::kPrincess);
  EXPECT_EQ(*d.look->Find("raceIndex"), "2");
  EXPECT_EQ(*d.look->Find("dressId"), "3");
  EXPECT_EQ(*d.look->Find("nowBgType"), "5");
  EXPECT_FALSE(d.look->Find("bgmKey"));

  ASSERT_TRUE(world().LoadSceneNow(game::scenes::kPony));
  Frames(2);
  auto* pony = world().FindObjectOfType<game::PonyControl>();
  ASSERT_TRUE(pony);
  Frames(static_cast<int>(game::PonyControl::kCameraWait * 60) + 2);  // its camera's own wait
  pony->PrintSceen();
  eng->photos().Wait();
  l = game::album::ListPhotos(folder());
  ASSERT_EQ(l.photos.size(), 2u);
  d = game::album::LoadPicture(l.photos[0].file, 64, true);  // the newest
  ASSERT_TRUE(d.look) << d.lookProblem;
  EXPECT_EQ(d.look->kind, game::photo::LookKind::kPony);
  ASSERT_TRUE(d.look->Find("hair"));
  EXPECT_EQ(d.look->Find("hair")->rfind("Hair_", 0), 0u);
  EXPECT_TRUE(d.look->Find("tail"));
  EXPECT_FALSE(d.look->Find("raceIndex"));
}

TEST_F(AlbumScene, ErasingThePhotosTakesTheirThumbnailsToo) {
  Photos(3);
  Enter(game::scenes::kAlbum);
  const fs::path thumbs = game::album::ThumbnailFolder(eng->dataDir());
  ASSERT_TRUE(FramesUntil([&] {
    return fs::exists(thumbs) &&
           std::distance(fs::directory_iterator(thumbs), fs::directory_iterator()) == 3;
  }));
  EXPECT_EQ(game::family::ErasePhotos(world().services()), 3);
  EXPECT_EQ(std::distance(fs::directory_iterator(thumbs), fs::directory_iterator()), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 0);
}

}  // namespace

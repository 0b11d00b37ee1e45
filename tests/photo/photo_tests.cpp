// Photos: the capture's size and what its camera sees, the flash dialog's timing with fixed
// steps, and the PNG files the flash keeps (names, contents, an unwritable folder).
#include <ctime>
#include <fstream>

#include "engine/log.hpp"
#include "engine/ui_canvas.hpp"
#include "game/base/init.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/photo_name.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/photo_set.hpp"
#include "game/scenes/scene_kit.hpp"
#include "png_pixels.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using game::PrintScreen;

constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

using phototest::ReadPng;

const uint8_t* At(const std::vector<uint8_t>& rgb, int w, int x, int y) {
  return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
}

// A scene of a red backdrop on the photo layer with a green button-like panel over its
// middle on the interface layer, the capture component and the photo dialog.
class PhotoTest : public chaintest::ChainTest {
 protected:
  void Build() {
    engine::World::BuildScope scope(world());
    engine::GameObject* canvas = game::kit::MakeCanvas(world());
    game::kit::MakeBackdrop(canvas, "", kRed)->gameObject().SetLayer(game::kPhotoLayer);
    game::kit::MakePanel(canvas, "Ui", {.x = 376, .y = 668, .w = 200, .h = 200})
        ->AddComponent<engine::Image>()
        ->SetColor(kGreen);
    camera = world().CreateObject("Camera")->AddComponent<PrintScreen>();
    dialog = game::photoset::MakePhotoDialog(world());
  }
  void Enter(int w, int h) {
    screenWidth = w;
    screenHeight = h;
    Restart();
    Build();
    Frames(1);
  }
  engine::Image* PhotoImage() { return dialog->child(0)->child(0)->GetComponent<engine::Image>(); }
  std::vector<engine::Image*> Images() {
    return dialog->GetComponentsInChildren<engine::Image>(true);
  }
  fs::path Folder() { return eng->photos().folder(); }

  engine::Ref<PrintScreen> camera;
  engine::Ref<engine::GameObject> dialog;
};

TEST(PhotoWidthTest, KeepsTheScreensAspectAtHeight1336AndTruncates) {
  const struct {
    int w, h, expected;
  } cases[] = {
      {2340, 1080, 2894},                      // 2894.67: truncated, not rounded
      {1080, 2340, 616},                       // 616.6
      {752, 1336, 752},   {1536, 2048, 1002},  // 1002.0
      {640, 1336, 640},                        // a 1336-high screen gives its own width
      {1336, 1336, 1336}, {0, 1336, 0},       {752, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrintScreen::PhotoWidth(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

TEST_F(PhotoTest, TheCaptureIsThePhotoLayerAtTheGameScreensAspectForPortraitAndLandscape) {
  for (auto [w, h] : {std::pair{1080, 2340}, std::pair{2340, 1080}, std::pair{752, 1336}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Enter(w, h);
    game::Picture p = camera->PrintScreenAndShow();
    ASSERT_TRUE(p.sprite);
    // The game's screen: a landscape window shows the game in an upright part of it.
    const int pw = PrintScreen::PhotoWidth(eng->screenWidth(), eng->screenHeight());
    if (h > w) {
      EXPECT_EQ(pw, PrintScreen::PhotoWidth(w, h));
    }
    EXPECT_EQ(p.texture.width, pw);
    EXPECT_EQ(p.texture.height, 1336);
    EXPECT_EQ(p.sprite->rect, (engine::Rect{0, 0, static_cast<float>(pw), 1336}));
    EXPECT_FLOAT_EQ(p.sprite->pivot.x, 0);
    EXPECT_FLOAT_EQ(p.sprite->pivot.y, 0);
    ASSERT_EQ(p.texture.rgb.size(), static_cast<size_t>(pw) * 1336 * 3);
    // The green interface panel in the middle is not in the photo; the red backdrop is.
    const uint8_t* mid = At(p.texture.rgb, pw, pw / 2, 668);
    EXPECT_GT(mid[0], 240);
    EXPECT_LT(mid[1], 15);
    const uint8_t* corner = At(p.texture.rgb, pw, 2, 2);
    EXPECT_GT(corner[0], 240);
  }
}

TEST_F(PhotoTest, TheFlashShowsThePictureOneSecondFadesItOverTwoAndCloses) {
  Enter(1080, 2340);
  game::photo::FlashResult r = game::photo::Flash(dialog.get(), camera.get());
  ASSERT_TRUE(r.shown);
  EXPECT_TRUE(dialog->activeSelf());
  ASSERT_TRUE(PhotoImage()->sprite);
  // The whole picture is the texture; the image shows its middle in the window's shape, so
  // no part of the window is left empty.
  const engine::Sprite& shown = *PhotoImage()->sprite;
  EXPECT_EQ(shown.texture->width(), 616);
  EXPECT_EQ(shown.texture->height(), 1336);
  const engine::Vec2 box = PhotoImage()->gameObject().transform().rectSize();
  EXPECT_NEAR(shown.rect.w / shown.rect.h, box.x / box.y, 1e-3);
  EXPECT_FLOAT_EQ(shown.rect.h, 1336);
  EXPECT_LT(shown.rect.w, 616);
  EXPECT_NEAR(2 * shown.rect.x + shown.rect.w, 616, 1e-3);
  // The frame: the canvas width x 675 / 752 across, 1100 high.
  const engine::Vec2 frame = dialog->child(0)->transform().sizeDelta();
  EXPECT_NEAR(frame.x, game::Init::GetCanvasWidth(eng.get()) * 675 / 752, 1e-3);
  EXPECT_NEAR(frame.x, 553.5f, 0.1f);
  EXPECT_FLOAT_EQ(frame.y, 1100);
  const size_t images = Images().size();
  ASSERT_GE(images, 3u);  // frame, photo, bow

  Frames(58);  // under 1 s: shown as taken
  for (engine::Image* img : Images()) EXPECT_FLOAT_EQ(img->color().a, 1) << img->name();
  Frames(62);  // 2 s: half way through the fade, every image together
  const float a = PhotoImage()->color().a;
  EXPECT_GT(a, 0.1f);
  EXPECT_LT(a, 0.9f);
  for (engine::Image* img : Images()) EXPECT_NEAR(img->color().a, a, 1e-4) << img->name();
  EXPECT_TRUE(dialog->activeSelf());
  Frames(62);  // past 3 s
  EXPECT_FALSE(dialog->activeSelf());
  for (engine::Image* img : Images()) {
    const engine::Color c = img->color();
    EXPECT_FLOAT_EQ(c.r * c.g * c.b * c.a, 1) << img->name();
  }
  eng->photos().Wait();
}

TEST_F(PhotoTest, APhotoAskedForDuringThePreviewIsIgnoredAndTheNextReplacesTheOld) {
  Enter(752, 1336);
  ASSERT_TRUE(game::photo::Flash(dialog.get(), camera.get()).shown);
  std::weak_ptr<engine::Sprite> first = PhotoImage()->sprite;
  std::weak_ptr<engine::Texture> firstTexture = PhotoImage()->sprite->texture;
  Frames(90);
  game::photo::FlashResult again = game::photo::Flash(dialog.get(), camera.get());
  EXPECT_FALSE(again.shown);
  EXPECT_FALSE(again.saved.ok());
  EXPECT_EQ(PhotoImage()->sprite, first.lock());
  Frames(100);
  ASSERT_FALSE(dialog->activeSelf());
  eng->photos().Wait();
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);

  ASSERT_TRUE(game::photo::Flash(dialog.get(), camera.get()).shown);
  EXPECT_NE(PhotoImage()->sprite, first.lock());
  // Nothing holds the earlier picture any more: a long session doesn't grow.
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(firstTexture.expired());
  eng->photos().Wait();
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
}

TEST_F(PhotoTest, EachPhotoIsKeptAsAPngOfThePictureUnderItsOwnName) {
  Enter(752, 1336);
  engine::LogCapture log;
  std::vector<fs::path> files;
  for (int i = 0; i < 3; ++i) {
    game::photo::FlashResult r = game::photo::Flash(dialog.get(), camera.get());
    ASSERT_TRUE(r.shown);
    eng->photos().Wait();
    ASSERT_TRUE(r.saved.ok());
    files.push_back(r.saved.path());
    EXPECT_EQ(r.saved.path().parent_path(), dir / "data" / "Screenshot");
    EXPECT_EQ(log.Count("保存了一张照片: " + r.saved.path().string()), 1);
    Frames(185);
  }
  // Taken within seconds of each other, none replaced another.
  EXPECT_NE(files[0], files[1]);
  EXPECT_NE(files[1], files[2]);
  EXPECT_NE(files[0], files[2]);
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    EXPECT_EQ(f.extension(), ".png");
    EXPECT_EQ(f.filename().string().rfind("photo_", 0), 0u);
    int w = 0, h = 0;
    std::optional<std::vector<uint8_t>> rgb = ReadPng(f, &w, &h);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(w, 752);
    EXPECT_EQ(h, 1336);
    const uint8_t* mid = At(*rgb, w, w / 2, 668);
    EXPECT_GT(mid[0], 240);
    EXPECT_LT(mid[1], 15);
  }
  for (const auto& e : fs::directory_iterator(Folder()))
    EXPECT_EQ(e.path().extension(), ".png") << e.path();  // no temporary file left
}

TEST_F(PhotoTest, AnUnwritableFolderIsLoggedAndTheGameGoesOn) {
  Enter(752, 1336);
  // A file where the photo folder should be: nothing can be written into it.
  fs::create_directories(Folder().parent_path());
  std::ofstream(Folder()) << "not a folder";
  engine::SetLogToStderr(false);
  engine::LogCapture log;
  game::photo::FlashResult r = game::photo::Flash(dialog.get(), camera.get());
  ASSERT_TRUE(r.shown);  // the player still sees the photo
  eng->photos().Wait();
  EXPECT_FALSE(r.saved.ok());
  EXPECT_FALSE(log.Contains("保存了一张照片"));
  EXPECT_TRUE(log.Contains("Couldn't"));
  Frames(185);
  EXPECT_FALSE(dialog->activeSelf());

  // Once the folder can be made, the next photo is kept.
  fs::remove(Folder());
  game::photo::FlashResult next = game::photo::Flash(dialog.get(), camera.get());
  ASSERT_TRUE(next.shown);
  eng->photos().Wait();
  EXPECT_TRUE(next.saved.ok());
  EXPECT_TRUE(fs::exists(next.saved.path()));
}

TEST(PhotoNameTest, NamesComeFromTheTimeAndStepAroundTakenOnes) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 6;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  EXPECT_EQ(game::photo::NameAt(t, nullptr), "photo_20261206_090503");
  std::set<std::string> taken = {"photo_20261206_090503", "photo_20261206_090503_2"};
  EXPECT_EQ(game::photo::NameAt(t, [&](const std::string& n) { return taken.count(n) > 0; }),
            "photo_20261206_090503_3");
}

TEST(PhotoNameTest, ANewNameIsNeverAFileInTheFolderNorOneGivenBefore) {
  const fs::path folder = fs::temp_directory_path() / "photo-names-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::set<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    std::string n = game::photo::NewPhotoName(folder);
    EXPECT_TRUE(seen.insert(n).second) << n;
    std::ofstream(folder / (n + (i % 2 ? ".png.part" : ".png"))) << "x";
  }
  fs::remove_all(folder);
}

}  // namespace

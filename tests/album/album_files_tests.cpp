// The album's files: listing newest first, thumbnails made once and kept, pictures that are
// not ours or not pictures at all, and deleting exactly a photo and its thumbnail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/capture.hpp"
#include "engine/png_text.hpp"
#include "game/dressup/album_library.hpp"

namespace {

namespace fs = std::filesystem;
using game::album::Decoded;

class AlbumFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("album-files-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Screenshot");
  }
  void TearDown() override {
    fs::permissions(dir / "Screenshot", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // A w x h photo in a colour, with a look chunk when `look` is given; modified at `when`.
  fs::path Photo(const std::string& name, int w, int h, const std::string& look = {},
                 long when = 0) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 120);
    std::vector<engine::PngText> text;
    if (!look.empty()) text.push_back({"princess-look", look});
    fs::path f = dir / "Screenshot" / name;
    EXPECT_TRUE(engine::PhotoWriter::WritePngFile(f, rgb.data(), w, h, text));
    if (when) Touch(f, when);
    return f;
  }
  static void Touch(const fs::path& f, long seconds) {
    fs::last_write_time(
        f, fs::file_time_type::clock::now() + std::chrono::seconds(seconds - std::time(nullptr)));
  }
  static std::vector<uint8_t> Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const fs::path& f, const std::vector<uint8_t>& b) {
    std::ofstream(f, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  fs::path dir;
};

TEST_F(AlbumFiles, ListsPhotosNewestFirstAndSkipsWhatIsNoPhoto) {
  const long t = 1'700'000'000;
  Photo("photo_20240101_100000.png", 4, 4, {}, t);
  Photo("photo_20240101_100000_2.png", 4, 4, {}, t);  // same second: the "_2" is newer
  Photo("photo_20240101_100000_10.png", 4, 4, {}, t);
  Photo("older.png", 4, 4, {}, t - 100);
  Photo("newest.png", 4, 4, {}, t + 100);
  fs::create_directories(dir / "Screenshot" / "folder.png");
  std::ofstream(dir / "Screenshot" / "notes.txt") << "x";
  std::ofstream(dir / "Screenshot" / "half.png.part") << "x";
  fs::create_symlink("/etc/passwd", dir / "Screenshot" / "link.png");
  game::album::Listing l = game::album::ListPhotos(dir / "Screenshot");
  EXPECT_TRUE(l.problem.empty()) << l.problem;
  std::vector<std::string> names;
  for (const auto& p : l.photos) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"newest.png", "photo_20240101_100000_10.png",
                                             "photo_20240101_100000_2.png",
                                             "photo_20240101_100000.png", "older.png"}));
  EXPECT_TRUE(game::album::ListPhotos(dir / "gone").photos.empty());
  EXPECT_TRUE(game::album::ListPhotos(dir / "gone").problem.empty());
  if (::geteuid() != 0) {  // root reads a folder whatever its bits say
    fs::permissions(dir / "Screenshot", fs::perms::none);
    EXPECT_FALSE(game::album::ListPhotos(dir / "Screenshot").problem.empty());
  }
}

TEST_F(AlbumFiles, BrokenOrForeignFilesSayWhyAndNeverDecode) {
  const fs::path good = Photo("good.png", 40, 20, "version=1\nkind=princess\nraceIndex=1\n");
  const std::vector<uint8_t> bytes = Bytes(good);
  std::vector<uint8_t> huge = bytes;  // a sound header claiming 60000 x 60000 pixels
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 4; ++k) huge[16 + 4 * i + k] = static_cast<uint8_t>(60000 >> (24 - 8 * k));
  const uint32_t crc = engine::png::Crc32(std::span<const uint8_t>(huge).subspan(12, 17));
  for (int k = 0; k < 4; ++k) huge[29 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
  Write(dir / "huge.png", huge);
  Write(dir / "cut.png", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)});
  Write(dir / "text.png", {'h', 'e', 'l', 'l', 'o'});
  Write(dir / "empty.png", {});
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  std::vector<uint8_t> badLook = bytes;  // the look chunk's CRC broken
  badLook[badLook.size() - 12 - 6] ^= 1;
  Write(dir / "badlook.png", badLook);

  struct Case {
    const char* file;
    const char* problem;  // empty: decodes
  } cases[] = {
      {"huge.png", "too large to show"},  {"cut.png", "could not be decoded"},
      {"text.png", "not a PNG"},          {"empty.png", "not a PNG"},
      {"pipe.png", "not a regular file"}, {"missing.png", "can't be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Decoded d = game::album::LoadPicture(dir / c.file, 0, true);
    EXPECT_NE(d.problem.find(c.problem), std::string::npos) << d.problem;
    EXPECT_TRUE(d.rgba.empty());
    EXPECT_FALSE(d.look);
  }
  Decoded ok = game::album::LoadPicture(good, 0, true);
  EXPECT_TRUE(ok.problem.empty()) << ok.problem;
  EXPECT_EQ(ok.width, 40);
  ASSERT_TRUE(ok.look);
  EXPECT_EQ(*ok.look->Find("raceIndex"), "1");
  // A picture with a damaged look still shows; only its look is refused.
  Decoded bad = game::album::LoadPicture(dir / "badlook.png", 0, true);
  EXPECT_TRUE(bad.problem.empty()) << bad.problem;
  EXPECT_FALSE(bad.look);
  EXPECT_NE(bad.lookProblem.find("CRC"), std::string::npos) << bad.lookProblem;
  // A photo that isn't ours has no look and no problem with it.
  Decoded foreign = game::album::LoadPicture(Photo("foreign.png", 8, 8), 0, true);
  EXPECT_FALSE(foreign.look);
  EXPECT_TRUE(foreign.lookProblem.empty());
}

TEST_F(AlbumFiles, ThumbnailsAreMadeOnceKeptAndRemadeForANewerPhoto) {
  const fs::path photo = Photo("p.png", 1200, 600, {}, 1'700'000'000);
  const fs::path thumb = game::album::ThumbnailOf(dir, photo);
  EXPECT_EQ(thumb, dir / "AlbumThumbs" / "p.png");
  Decoded first = game::album::LoadThumbnail(photo, thumb);
  EXPECT_TRUE(first.problem.empty()) << first.problem;
  EXPECT_EQ(first.width, game::album::kThumbSide);
  EXPECT_EQ(first.height, game::album::kThumbSide / 2);
  ASSERT_TRUE(fs::exists(thumb));
  // The kept one is read from now on: mark it so a fresh decode would show.
  std::vector<uint8_t> rgb(6 * 3 * 3, 9);
  fs::remove(thumb);  // the PNG writer only ever makes a new file
  ASSERT_TRUE(engine::PhotoWriter::WritePngFile(thumb, rgb.data(), 6, 3));
  EXPECT_EQ(game::album::LoadThumbnail(photo, thumb).width, 6);
  // A photo changed after its thumbnail gets a new one; a broken thumbnail is remade too.
  Touch(photo, std::time(nullptr) + 10);
  EXPECT_EQ(game::album::LoadThumbnail(photo, thumb).width, game::album::kThumbSide);
  Write(thumb, {'x'});
  Touch(thumb, std::time(nullptr) + 20);
  EXPECT_EQ(game::album::LoadThumbnail(photo, thumb).width, game::album::kThumbSide);
  EXPECT_FALSE(fs::exists(thumb.string() + ".part"));
  // A vanished photo is said to be gone.
  fs::remove(photo);
  EXPECT_EQ(game::album::LoadThumbnail(photo, thumb).problem, "is gone");
}

TEST_F(AlbumFiles, DeletingTakesThePhotoAndItsThumbnailAndNothingElse) {
  const fs::path a = Photo("a.png", 4, 4), b = Photo("b.png", 4, 4);
  for (const fs::path& p : {a, b}) game::album::LoadThumbnail(p, game::album::ThumbnailOf(dir, p));
  std::ofstream(dir / "prefs.sqlite") << "store";
  game::album::Listing l = game::album::ListPhotos(dir / "Screenshot");
  const auto it = std::find_if(l.photos.begin(), l.photos.end(),
                               [](const auto& p) { return p.name == "a.png"; });
  ASSERT_NE(it, l.photos.end());
  EXPECT_TRUE(game::album::DeletePhoto(dir, *it));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(dir / "AlbumThumbs" / "a.png"));
  EXPECT_TRUE(fs::exists(b));
  EXPECT_TRUE(fs::exists(dir / "AlbumThumbs" / "b.png"));
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
  // Deleting it again, or from a folder that vanished, fails without harm.
  EXPECT_FALSE(game::album::DeletePhoto(dir, *it));
}

TEST_F(AlbumFiles, TheLoaderServesOnItsWorkersAndDropsWhatIsCancelled) {
  game::album::Loader loader(2);
  std::vector<uint64_t> tickets;
  for (int i = 0; i < 8; ++i) {
    const fs::path p = Photo("p" + std::to_string(i) + ".png", 64, 48);
    tickets.push_back(loader.Ask({p, game::album::ThumbnailOf(dir, p), game::album::kThumbSide}));
  }
  loader.Cancel(tickets[0]);
  loader.Wait();
  std::vector<std::pair<uint64_t, Decoded>> done = loader.TakeDone();
  EXPECT_EQ(done.size(), 7u);
  for (const auto& [t, d] : done) {
    EXPECT_NE(t, tickets[0]);
    EXPECT_EQ(d.width, 64);
  }
  EXPECT_TRUE(loader.TakeDone().empty());
}

}  // namespace

/*
 * Checks how resources are found, refused, loaded and let go, using real files in temporary
 * folders. Most tests get an Assets rooted in a folder of their own from the fixture, ask for
 * resources by path without extension, and compare both the result and the captured log. The
 * preload tests poll the returned progress function until it reaches 1 and only then look at
 * worker threads or loaded data. Log capture has to begin before the load it observes, and folders
 * made beside the fixture's root are removed by the test that made them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/render.hpp"
#include "skeleton/skeleton_data.hpp"

using namespace engine;

namespace {

TEST(AssetPathTest, PathsThatLeaveTheRootAreRefused) {
  struct Case {
    // A std::string, not a char pointer, because one path contains a NUL byte and needs its length
    // kept.
    std::string path;
    bool safe;
  };
  // Paths are judged segment by segment: "face..png" passes because its dots are inside a name,
  // while a segment that is "." or ".." or empty is refused. That also rules out a trailing slash,
  // and "a/./b" even though it wouldn't leave the root.
  const Case cases[] = {
      {"NewImage/Dress/dress7", true},
      {"Sprites/Spine/HairDress/03_hairU5_SkeletonData", true},
      {"AudioClip", true},
      {"face..png", true},
      {"", false},
      {"../secret", false},
      {"a/../../b", false},
      {"a/./b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {"a//b", false},
      {"a/", false},
      {"C:/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Assets::IsSafePath(c.path), c.safe) << c.path;
}

TEST(AssetPathTest, NaturalOrderComparesDigitRunsAsNumbers) {
  std::vector<std::string> names{"bg10", "bg2", "bg0", "bg1", "b", "bg02x", "bg2a"};
  std::sort(names.begin(), names.end(), Assets::NaturalLess);
  // "bg2a" comes before "bg02x" because 2 and 02 are equal as numbers, which leaves "a" against
  // "x" to decide. "bg10" is last since 10 is greater than 2, where a plain text order would put
  // it before "bg2".
  EXPECT_EQ(names, (std::vector<std::string>{"b", "bg0", "bg1", "bg2", "bg2a", "bg02x", "bg10"}));
}

class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so tests of this fixture don't share
    // files.
    root = std::filesystem::temp_directory_path() /
           ("assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "cfg");
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete before anything reads it.
    std::ofstream(root / "cfg/a.json") << R"({"x":1})";
    assets.SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
  Assets assets;
};

TEST_F(AssetFolderTest, TextLoadsAndMissingOrRefusedGiveEmptyWithOneLogLine) {
  EXPECT_EQ(assets.LoadText("cfg/a").value_or(""), R"({"x":1})");
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(assets.LoadText("cfg/missing"));
  EXPECT_FALSE(assets.LoadSprite("img/missing"));
  EXPECT_FALSE(assets.LoadSprite("img/missing"));  // cached: logged once
  EXPECT_FALSE(assets.LoadText("../cfg/a"));
  SetLogToStderr(true);
  // The two failed sprite loads leave one line between them, while the refused "../cfg/a" is
  // logged as a refusal and not as a missing text.
  EXPECT_EQ(log.Count("Missing image: \"img/missing\""), 1);
  EXPECT_EQ(log.Count("Missing text asset"), 1);
  EXPECT_EQ(log.Count("Refused resource path"), 1);
}

// Links inside the root: to a file outside every asset root they are refused; to the
// install's asset root ($PRINCESS_ASSET_ROOT), as a mirrored root does, they still load.
TEST_F(AssetFolderTest, LinksOutOfTheRootAreRefusedUnlessIntoTheInstallRoot) {
  namespace fs = std::filesystem;
  // Both are siblings of the root, so TearDown doesn't remove them. Their paths also begin with
  // the root's own text, so a check that only compared string prefixes would take them for inside.
  fs::path outside = root.string() + "-outside", install = root.string() + "-install";
  fs::create_directories(outside);
  fs::create_directories(install / "cfg");
  std::ofstream(outside / "secret.json") << "secret";
  std::ofstream(install / "cfg/shipped.json") << "shipped";
  fs::create_directories(root / "linked");
  fs::create_symlink(outside / "secret.json", root / "cfg/secret.json");
  // Here the link is a folder in the middle of the path, so looking at the last component alone
  // wouldn't find it.
  fs::create_directory_symlink(outside, root / "linked/out");
  fs::create_symlink(install / "cfg/shipped.json", root / "cfg/shipped.json");
  fs::create_symlink(root / "cfg/a.json", root / "cfg/inner.json");

  const char* old = std::getenv("PRINCESS_ASSET_ROOT");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::string saved = old ? old : "";
  // Set before the new Assets is made and given its root, so the test holds whichever of these
  // steps reads the variable.
  setenv("PRINCESS_ASSET_ROOT", install.c_str(), 1);
  Assets a;
  a.SetRoot(root);
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_FALSE(a.LoadText("cfg/secret"));
  EXPECT_FALSE(a.LoadText("linked/out/secret"));
  EXPECT_FALSE(a.Exists("cfg/secret", ".json"));
  EXPECT_EQ(a.LoadText("cfg/shipped").value_or(""), "shipped");
  // A link whose target stays inside the root is followed like a plain file.
  EXPECT_EQ(a.LoadText("cfg/inner").value_or(""), R"({"x":1})");
  EXPECT_TRUE(a.Exists("cfg/inner", ".json"));
  SetLogToStderr(true);
  // One line, although LoadText and Exists were both asked for this path.
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"cfg/secret\""), 1);
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"linked/out/secret\""), 1);
  if (old)
    setenv("PRINCESS_ASSET_ROOT", saved.c_str(), 1);
  else
    unsetenv("PRINCESS_ASSET_ROOT");
  fs::remove_all(outside);
  fs::remove_all(install);
}

TEST_F(AssetFolderTest, RefusedPathsShowControlCharactersEscaped) {
  LogCapture log;
  SetLogToStderr(false);
  // The length 8 keeps the bytes after the NUL: a, NUL, b, newline, escape, [, 2, J. Without it
  // the string would end after "a" and nothing would need escaping.
  EXPECT_FALSE(assets.LoadText(std::string("a\0b\n\x1b[2J", 8)));
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("Refused resource path outside the asset root: \"a\\x00b\\x0a\\x1b[2J\""), 1);
}

}  // namespace

namespace {

// A PNG signature and header chunk claiming w x h pixels, and nothing after it.
void WriteClaimedPng(const std::filesystem::path& file, uint32_t w, uint32_t h) {
  std::ofstream out(file, std::ios::binary);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.write(reinterpret_cast<const char*>(sig), 8);
  // The length of the IHDR data, big-endian: 4 bytes of width, 4 of height and the 5 written last
  // make 13.
  const unsigned char len[4] = {0, 0, 0, 13};
  out.write(reinterpret_cast<const char*>(len), 4);
  out << "IHDR";
  // PNG stores numbers with the high byte first, so 60000 (0xEA60) is written as 00 00 EA 60.
  for (uint32_t v : {w, h}) {
    const unsigned char be[4] = {static_cast<unsigned char>(v >> 24),
                                 static_cast<unsigned char>(v >> 16),
                                 static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(be), 4);
  }
  // 8 bits per channel, colour type 6 (RGBA), then the compression, filter and interlace methods,
  // all 0.
  const unsigned char rest[5] = {8, 6, 0, 0, 0};
  out.write(reinterpret_cast<const char*>(rest), 5);
}

}  // namespace

TEST_F(AssetFolderTest, HostileFilesAreRefusedBeforeTheyBlockOrAllocate) {
  std::filesystem::create_directories(root / "img");
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
  // loader that opened it that way would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((root / "img/pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((root / "cfg/pipe.json").c_str(), 0600), 0);
  // At 4 bytes a pixel this claims 14.4 billion bytes, so the size has to be judged from the
  // header before memory is reserved.
  WriteClaimedPng(root / "img/huge.png", 60000, 60000);
  // Only 9000 pixels in total, so this one is refused for its width and not for its area.
  WriteClaimedPng(root / "img/wide.png", 9000, 1);
  struct Case {
    const char* path;
    const char* why;
    bool texture;  // as an atlas page, not a sprite
  };
  const Case cases[] = {
      {"img/pipe", "not a regular file", false}, {"img/pipe", "not a regular file", true},
      {"img/huge", "60000 x 60000", false},      {"img/huge", "60000 x 60000", true},
      {"img/wide", "9000 x 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new Assets for each case: a missing sprite is remembered and logged once, so a shared one
    // could answer the second request for a path without logging the reason.
    Assets fresh;
    fresh.SetRoot(root);
    LogCapture log;
    if (c.texture)
      EXPECT_EQ(fresh.LoadTexture(c.path, ".png"), nullptr);
    else
      EXPECT_EQ(fresh.LoadSprite(c.path), nullptr);
    EXPECT_TRUE(log.Contains(c.why));
  }
  LogCapture log;
  EXPECT_FALSE(assets.LoadText("cfg/pipe"));
  EXPECT_TRUE(log.Contains("not a regular file"));
}

TEST_F(AssetFolderTest, SceneLoadsDoNotKeepAThreadEach) {
  std::filesystem::create_directories(root / "img");
  // A tiny valid PNG, written through the engine's own writer.
  const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
  ASSERT_TRUE(WritePng(root / "img/a.png", rgb.data(), 4, 4, 3));
  for (int load = 0; load < 40; ++load) {
    Assets fresh;  // nothing cached, so every load has a job
    fresh.SetRoot(root);
    std::function<float()> progress;
    for (int i = 0; i < 5; ++i) {
      // Each load has to report 1 before the next one starts, otherwise several workers could
      // rightly be alive at the count below.
      progress = fresh.Preload({"img/a"});
      while (progress() < 1.0f) std::this_thread::yield();
    }
    // Each finished thread was joined when the next load started.
    EXPECT_LE(fresh.workerCount(), 1u);
  }
}

TEST(SpriteMetadataTest, MalformedEntriesAreSkippedAndTheRestApplied) {
  struct Case {
    const char* json;
    // What ReadSpriteMetadata returns: whether the text is a JSON object at all. It stays true
    // when the fields inside are unusable.
    bool object;
    // The expected values when a field isn't applied are those of a new Sprite: border 0 and pivot
    // 0.5.
    float border0, pivotX;
  };
  // A pair or list with one bad element isn't taken in part: for the pivot [0.1, "x"] the x stays
  // 0.5 and doesn't become 0.1.
  const Case cases[] = {
      {R"({"border": [4, 5, 6, 7], "pivot": [0.25, 0.75]})", true, 4, 0.25f},
      {R"({"border": [-3, 5, 6, 7]})", true, 0, 0.5f},  // negative: clamped to 0
      {R"({"border": [4, 5, 6]})", true, 0, 0.5f},      // wrong length
      {R"({"border": ["4", 5, 6, 7], "pivot": [1]})", true, 0, 0.5f},
      {R"({"border": [1e300, 5, 6, 7], "pivot": [1e300, 0]})", true, 0, 0.5f},
      {R"({"pivot": [0.1, "x"]})", true, 0, 0.5f},
      {R"([1, 2])", false, 0, 0.5f},
      {"", false, 0, 0.5f},
      {"{\"border\": [1, 2", false, 0, 0.5f},
  };
  for (const Case& c : cases) {
    Sprite s;
    EXPECT_EQ(Assets::ReadSpriteMetadata(c.json, s), c.object) << c.json;
    EXPECT_FLOAT_EQ(s.border[0], c.border0) << c.json;
    EXPECT_FLOAT_EQ(s.pivot.x, c.pivotX) << c.json;
  }
}

namespace engine {
namespace {

// A skeleton file naming its atlas, the atlas with one 4 x 4 page, and a picture named like
// the page (an atlas and its page may share a name).
void WriteRig(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "rig");
  std::ofstream(root / "rig/body_Atlas.json")
      << R"({"format":"princess-atlas","version":1,"pages":[{"file":"body_Atlas.png","width":4,"height":4}],)"
      << R"("regions":[{"name":"sq","page":0,"x":0,"y":0,"width":4,"height":4}]})";
  std::ofstream(root / "rig/body.json")
      << R"({"format":"princess-skeleton","version":1,"atlas":"rig/body_Atlas","bones":[{"name":"root"}],)"
      << R"("slots":[{"name":"s","bone":"root","attachment":"sq"}],)"
      << R"("skins":[{"name":"default","slots":[{"slot":"s","attachments":[{"name":"sq","width":4,"height":4}]}]}],)"
      << R"("animations":[]})";
  const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
  // ASSERT_TRUE leaves by a plain return, so this helper has to return void.
  ASSERT_TRUE(WritePng(root / "rig/body_Atlas.png", rgb.data(), 4, 4, 3));
  ASSERT_TRUE(WritePng(root / "rig/card.png", rgb.data(), 4, 4, 3));
}

TEST(ScenePreloadTest, ASkeletonBringsItsAtlasAndPagesAndKeepsThemWhileWanted) {
  const auto root = std::filesystem::temp_directory_path() / "assets-preload-rig";
  // The folder name is fixed, so remains of an interrupted run are cleared first.
  std::filesystem::remove_all(root);
  WriteRig(root);
  Assets assets;
  assets.SetRoot(root);
  std::function<float()> progress = assets.Preload({"rig/body", "rig/card"});
  // The wait is bounded: a preload that gets stuck fails the assertion below instead of hanging.
  for (int i = 0; i < 10000 && progress() < 1.0f; ++i) std::this_thread::yield();
  ASSERT_EQ(progress(), 1.0f);
  // Read and uploaded in the background: nothing is decoded here.
  auto data = assets.LoadSkeletonData("rig/body");
  ASSERT_TRUE(data);
  auto atlas = assets.LoadAtlas("rig/body_Atlas");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(assets.LoadSprite("rig/card"));
  EXPECT_TRUE(assets.TakeMainThreadDecodes().empty());
  // Asked for again by the next scene: the skeleton keeps its atlas's page with it.
  std::weak_ptr<const skeleton::SkeletonData> weakData = data;
  // With the test's own references gone, only what Assets holds can keep the skeleton alive, and
  // the weak pointer shows whether it does.
  data.reset();
  atlas.reset();
  // Only the skeleton is named as wanted. Its atlas isn't in the list, yet the next load must find
  // it without decoding again.
  assets.ReleaseUnused({"rig/body"});
  EXPECT_FALSE(weakData.expired());
  EXPECT_TRUE(assets.LoadSkeletonData("rig/body"));
  EXPECT_TRUE(assets.TakeMainThreadDecodes().empty());
  // Wanted no more: all of it goes, destroyed a little at a time.
  assets.ReleaseUnused({});
  // ReleaseUnused alone doesn't finish the job: FreeReleased is called until it returns 0, and
  // only then is the weak pointer checked.
  while (assets.FreeReleased(1) > 0) {
  }
  EXPECT_TRUE(weakData.expired());
  EXPECT_TRUE(assets.LoadSkeletonData("rig/body"));  // read again when asked for
  // Without a preload the page is decoded on the calling thread, and the list names the atlas
  // once.
  EXPECT_EQ(assets.TakeMainThreadDecodes(), std::vector<std::string>{"rig/body_Atlas"});
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine

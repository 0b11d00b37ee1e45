// Files that are no store are moved aside, never lost, and replaced by a working store.
#include <cctype>
#include <functional>
#include <random>

#include "prefs_fixture.hpp"

namespace prefs_test {
namespace {

using engine::PreferenceStore;

// The standard fixes the output of std::mt19937, so equal arguments give equal bytes on each run.
// A test can call this again to rebuild the expected contents, as the one with 5000 bytes and seed
// 4 does.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng() & 0xff);
  return out;
}

// A real store with enough data to span many pages, closed cleanly (no -wal left).
void MakeBigStore(const std::filesystem::path& file) {
  PreferenceStore store([](std::string_view) {});
  ASSERT_TRUE(store.Open(file));
  // 300 values of 1000 bytes come to over 300,000 bytes, more than 73 pages of 4096, so cutting or
  // overwriting part of the file hits real data.
  for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'v'));
}

// The connection closes on return, so the file is complete before the test reads it. A failing
// statement is reported by Exec itself.
void MakeForeignDb(const std::filesystem::path& file, const char* sql) {
  RawDb raw(file);
  raw.Exec(sql);
}

struct BadFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

const BadFile kBadFiles[] = {
    {"random bytes", [](const auto& f) { WriteFile(f, RandomBytes(8192, 1)); }},
    {"a text file", [](const auto& f) { WriteFile(f, "volume=3\nmusic=on\n"); }},
    {"a SQLite header then garbage",
     [](const auto& f) {
       // The explicit length 16 keeps the zero byte that ends SQLite's header string; without it
       // the literal would stop at 15 characters. 16 + 4080 makes 4096 bytes.
       WriteFile(f, std::string("SQLite format 3\0", 16) + RandomBytes(4080, 2));
     }},
    {"another program's database",
     [](const auto& f) {
       MakeForeignDb(f,
                     "CREATE TABLE scores(name TEXT, points INTEGER);"
                     "INSERT INTO scores VALUES('mia', 12);");
     }},
    {"a prefs table without our mark",
     [](const auto& f) {
       // The table has the store's own name and a key the test asks for, so a store that adopted
       // it would be caught by the HasKey check.
       MakeForeignDb(f,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value);"
                     "INSERT INTO prefs VALUES('bgmKey', 0, 1);");
     }},
    // A store of a newer version is not corrupt: prefs_lock_test checks it stays untouched.
    {"our mark but no prefs table",
     [](const auto& f) {
       MakeForeignDb(f,
                     "CREATE TABLE other(x); PRAGMA application_id = 1347568966;"
                     "PRAGMA user_version = 1;");
     }},
    {"a truncated store",
     [](const auto& f) {
       MakeBigStore(f);
       // The start of the file survives, header included, but half of the pages are gone.
       std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
    {"a store with a page overwritten",
     [](const auto& f) {
       MakeBigStore(f);
       std::string bytes = ReadFile(f);
       // Guards the replace below: bytes 4096 to 8191 must lie inside the file. The first 4096
       // bytes and the file's length stay as they were.
       ASSERT_GT(bytes.size(), 3u * 4096u);
       bytes.replace(4096, 4096, RandomBytes(4096, 3));
       WriteFile(f, bytes);
     }},
};

// googletest finds this by argument-dependent lookup and prints the case by name rather than as
// raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.name;
}

// PrefsTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsCorruptTest, IsMovedAsideAndAFreshStoreWorks) {
  GetParam().make(file_);
  // Read before Open, which moves the file away.
  const std::string original = ReadFile(file_);
  ASSERT_FALSE(original.empty());
  const auto aside = dir_ / "prefs.db.corrupt-1";
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(LogCount("moved it to " + aside.string()), 1);
    // bgmKey is in the unmarked prefs table and key1 in the two damaged stores, so neither may
    // show up in the fresh one.
    EXPECT_FALSE(store.HasKey("bgmKey"));
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("bgmKey", 1);
  }
  // Compared inside EXPECT_TRUE, so a failure doesn't print kilobytes of binary data.
  EXPECT_TRUE(ReadFile(aside) == original) << "the old file is kept byte for byte";

  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.GetInt("bgmKey"), 1);
  // A second copy would mean that the fresh store was itself rejected on reopening.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.db.corrupt-2"));
  RawDb raw(file_);
  EXPECT_EQ(raw.IntegrityCheck(), "ok");
}

// googletest accepts only letters, digits and underscores in these names, so the rest is dropped:
// "random bytes" becomes "randombytes". Names must still differ after that.
std::string CaseName(const ::testing::TestParamInfo<BadFile>& param) {
  std::string name;
  for (const char* c = param.param.name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PrefsCorruptTest, ::testing::ValuesIn(kBadFiles), CaseName);

TEST_F(PrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  WriteFile(dir_ / "prefs.db.corrupt-1", "first");
  // Number 2 is taken by a side file alone. The move must skip it as well and use 3, or the new
  // copy would be paired with a foreign log.
  WriteFile(dir_ / "prefs.db.corrupt-2-wal", "side file of the second");
  WriteFile(file_, RandomBytes(5000, 4));
  WriteFile(dir_ / "prefs.db-wal", "stale log");
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("k", 1);
  }
  EXPECT_EQ(ReadFile(dir_ / "prefs.db.corrupt-1"), "first");
  EXPECT_EQ(ReadFile(dir_ / "prefs.db.corrupt-2-wal"), "side file of the second");
  EXPECT_TRUE(ReadFile(dir_ / "prefs.db.corrupt-3") == RandomBytes(5000, 4));
  EXPECT_EQ(ReadFile(dir_ / "prefs.db.corrupt-3-wal"), "stale log")
      << "the log goes with its file, so it is not replayed into the fresh store";

  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.GetInt("k"), 1);
}

TEST_F(PrefsTest, AnEmptyFileBecomesAStoreWithoutBeingMoved) {
  // SQLite takes a file of zero length for a new, empty database, so there is nothing to keep
  // aside.
  WriteFile(file_, "");
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  store.SetInt("k", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.db.corrupt-1"));
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace prefs_test

// Values, keys and commits of the preference store.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "prefs_fixture.hpp"

namespace prefs_test {
namespace {

using engine::PreferenceStore;
using Value = std::variant<std::int32_t, float, std::string>;

// Compares the raw bytes, since == calls 0.0f and -0.0f equal and would hide a lost sign.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Checks that `key` holds exactly `want`, and that the getters of the other types give their
// defaults for it.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Value& want) {
  // A failed ASSERT here returns from this helper only; the calling test goes on with its next
  // key.
  ASSERT_TRUE(store.HasKey(key));
  if (const auto* i = std::get_if<std::int32_t>(&want)) {
    EXPECT_EQ(store.GetInt(key), *i);
  } else {
    // The default must differ from what a conversion could give: if the text "0" were read as a
    // number, the result would be 0 and not 77.
    EXPECT_EQ(store.GetInt(key, 77), 77);
  }
  if (const auto* f = std::get_if<float>(&want)) {
    const float got = store.GetFloat(key);
    // NaN compares unequal even to itself, so this case asks only that a NaN comes back, whatever
    // its bits.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_TRUE(SameBits(got, *f)) << got << " vs " << *f;
    }
  } else {
    EXPECT_EQ(store.GetFloat(key, 7.5f), 7.5f);
  }
  if (const auto* s = std::get_if<std::string>(&want)) {
    EXPECT_EQ(store.GetString(key), *s);
  } else {
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
  }
}

// The variant holds one alternative at a time, so exactly one of the three setters runs, and the
// stored type follows from how the case was written.
void Set(PreferenceStore& store, const std::string& key, const Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
  if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

TEST_F(PrefsTest, AbsentKeysGiveDefaults) {
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  EXPECT_FALSE(store.HasKey("raceIndex"));
  EXPECT_EQ(store.GetInt("raceIndex"), 0);
  EXPECT_EQ(store.GetFloat("raceIndex"), 0.0f);
  EXPECT_EQ(store.GetString("raceIndex"), "");
  EXPECT_EQ(store.GetInt("raceIndex", -1), -1);
  EXPECT_EQ(store.GetFloat("raceIndex", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("raceIndex", "none"), "none");
  // Asking for absent keys, with or without a default, must neither store the default nor leave
  // anything to commit.
  EXPECT_FALSE(store.IsDirty());
  EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, ValuesRoundTripInMemoryAndThroughTheFile) {
  // Each description doubles as the key. The text with a nul is built with an explicit length of
  // 3, because a plain literal would stop after "a".
  const std::vector<std::pair<std::string, Value>> cases = {
      {"int zero", 0},
      {"int minus one", -1},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"float half", 0.5f},
      {"float negative zero", -0.0f},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"float third", 1.0f / 3.0f},
      {"text empty", std::string()},
      {"text plain", std::string("dress7")},
      {"text chinese", std::string("设置的肤色id不对")},
      {"text quotes", std::string("it's \"quoted\"; DROP TABLE prefs; --")},
      {"text nul inside", std::string("a\0b", 3)},
      {"text not utf8", std::string("\xff\xfe\x80")},
      {"text long", std::string(200000, 'x')},
  };
  {
    // This store lives in its own block, so it is gone before the file is opened again and the
    // second round can only see what was saved.
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    for (const auto& [key, value] : cases) Set(store, key, value);
    for (const auto& [key, value] : cases) {
      SCOPED_TRACE("in memory: " + key);
      ExpectHolds(store, key, value);
    }
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore reopened(Sink());
  ASSERT_TRUE(reopened.Open(file_));
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE("after reopening: " + key);
    ExpectHolds(reopened, key, value);
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(PrefsTest, AwkwardKeysAreDistinctAndPersist) {
  // Pairs that careless handling would merge: upper and lower case, with and without a trailing
  // space, and two keys that are alike up to an embedded nul. The lengths 10 and 9 count that nul,
  // as in 3 + 1 + 6.
  const std::vector<std::string> keys = {
      "",
      "it's",
      "say \"hi\"",
      "'); DELETE FROM prefs; --",
      "x' OR '1'='1",
      "钥匙",
      "钥匙 ",
      "Key",
      "key",
      std::string("nul\0inside", 10),
      std::string("nul\0other", 9),
      "%_*?",
      std::string(5000, 'k'),
  };
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    // Numbering from 1 keeps every expected value apart from 0, which an absent key would give.
    // Two merged keys would show as the later one's number under the earlier key.
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
  }  // the destructor commits
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 1);
  }
  // Would be found if a key were cut at its first nul.
  EXPECT_FALSE(store.HasKey("nul"));
  RawDb raw(file_);
  // One row for each key: a merged pair, or a quote that ended the SQL text early, would change
  // the count.
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(keys.size()));
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    // The type changes twice: from integer to text before any commit, then from text to float over
    // a row already in the file.
    store.SetInt("isFairy", 0);
    store.SetString("isFairy", "0");
    ExpectHolds(store, "isFairy", std::string("0"));
    ASSERT_TRUE(store.CommitIfDirty());
    store.SetFloat("isFairy", 1.5f);
  }
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  ExpectHolds(store, "isFairy", 1.5f);
  RawDb raw(file_);
  // The new type has to replace the old row; a second row for the same key would leave two
  // competing values.
  EXPECT_EQ(raw.RowsFor("isFairy"), 1);
}

TEST_F(PrefsTest, DeletesReachTheFile) {
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    store.SetString("dressId", "6");
    store.SetString("shoesId", "3");
    store.SetInt("bgmKey", 1);
    // Committed first, so the deletes below have real rows to remove and aren't just cancelling
    // pending writes.
    ASSERT_TRUE(store.CommitIfDirty());

    store.DeleteKey("shoesId");
    EXPECT_FALSE(store.HasKey("shoesId"));
    EXPECT_EQ(store.GetString("shoesId", "gone"), "gone");
    store.DeleteKey("never there");
    ASSERT_TRUE(store.CommitIfDirty());
  }
  {
    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    EXPECT_FALSE(store.HasKey("shoesId"));
    EXPECT_EQ(store.GetString("dressId"), "6");

    // Everything goes, then one key comes back before the commit.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("dressId"));
    // Set after the wipe, so it must survive it. A commit that wrote this key first and cleared
    // the table afterwards would lose it.
    store.SetInt("bgmKey", 0);
    // Deleted and set again within one frame.
    store.SetInt("hairType", 3);
    // The last call decides: set 3, delete, set "4" must end as the text "4", with neither the
    // delete nor the older integer winning.
    store.DeleteKey("hairType");
    store.SetString("hairType", "4");
  }
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  EXPECT_FALSE(store.HasKey("dressId"));
  EXPECT_FALSE(store.HasKey("shoesId"));
  ExpectHolds(store, "bgmKey", 0);
  ExpectHolds(store, "hairType", std::string("4"));
  RawDb raw(file_);
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "2");
  // The keys listed are the ones held, after deletes, pending or committed.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"bgmKey", "hairType"}));
  // Not committed, yet it must be listed. It is set last but expected first, and comparing vectors
  // makes that order count.
  store.SetInt("a_lock", 1);
  store.DeleteKey("bgmKey");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a_lock", "hairType"}));
}

TEST_F(PrefsTest, RewritingTheSameValueDoesNotDirtyTheStore) {
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  store.SetInt("shortClipKey", 1);
  store.SetFloat("volume", 0.0f);
  ASSERT_TRUE(store.CommitIfDirty());
  EXPECT_FALSE(store.IsDirty());

  store.SetInt("shortClipKey", 1);
  store.SetFloat("volume", 0.0f);
  EXPECT_FALSE(store.IsDirty());

  // Same number, another type or another bit pattern: a real change.
  store.SetFloat("volume", -0.0f);
  // 0.0f == -0.0f is true, so a store comparing floats by value would miss this change.
  EXPECT_TRUE(store.IsDirty());
  // Clears the dirty state, so the next check can only be met by the change from the integer 1 to
  // the text "1".
  ASSERT_TRUE(store.CommitIfDirty());
  store.SetString("shortClipKey", "1");
  EXPECT_TRUE(store.IsDirty());
}

TEST_F(PrefsTest, OtherConnectionsSeeOnlyCommittedWrites) {
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  store.SetString("nowBgType", "12");
  EXPECT_EQ(store.GetString("nowBgType"), "12");

  RawDb raw(file_);
  // The store already returns "12" from memory, while a separate connection must still find no
  // row.
  EXPECT_EQ(raw.RowsFor("nowBgType"), 0);
  {
    PreferenceStore other(Sink());
    ASSERT_TRUE(other.Open(file_));
    EXPECT_FALSE(other.HasKey("nowBgType"));
  }
  ASSERT_TRUE(store.CommitIfDirty());
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'nowBgType'"), "12");
  PreferenceStore other(Sink());
  ASSERT_TRUE(other.Open(file_));
  EXPECT_EQ(other.GetString("nowBgType"), "12");
}

TEST_F(PrefsTest, ACommitBlockedByAnotherWriterStaysPendingAndSucceedsLater) {
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(file_));
  RawDb raw(file_);
  // IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the store
  // can't commit until this transaction ends.
  ASSERT_TRUE(raw.Exec("BEGIN IMMEDIATE"));  // another process holds the write lock

  store.SetInt("start_counter", 3);
  EXPECT_FALSE(store.CommitIfDirty());
  // The second try shows that a failed commit keeps the change pending; had the first one dropped
  // it, there would be nothing left to fail.
  EXPECT_FALSE(store.CommitIfDirty());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("start_counter"), 3);
  EXPECT_EQ(LogCount("commit to"), 1) << "a failing run is logged once";

  // The raw connection wrote nothing, so this only frees the lock, and the 3 found below must come
  // from the store's retry.
  ASSERT_TRUE(raw.Exec("ROLLBACK"));
  EXPECT_TRUE(store.CommitIfDirty());
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(LogCount("work again"), 1);
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'start_counter'"), "3");
}

TEST_F(PrefsTest, OpenCreatesMissingFolders) {
  const auto nested = dir_ / "a" / "b" / "c" / "prefs.db";
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(nested));
  EXPECT_TRUE(store.IsOpen());
  EXPECT_EQ(store.path(), nested);
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
  // The durability promise rests on the write-ahead log.
  RawDb raw(nested);
  // SQLite records WAL mode in the database file itself, so a fresh connection can tell which mode
  // the store chose.
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

TEST_F(PrefsTest, APathThatLooksLikeAUriIsAPlainFile) {
  struct InFolder {
    // Initialised before the constructor body changes the folder, so it holds the old one. The
    // destructor restores it even when an ASSERT leaves the test early, and runs after the later
    // store is destroyed.
    std::filesystem::path previous = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& p) { std::filesystem::current_path(p); }
    ~InFolder() { std::filesystem::current_path(previous); }
  } in_folder(dir_);
  {
    PreferenceStore store(Sink());
    // Read as an SQLite URI, this name would mean a database in memory: the open would succeed,
    // but the 5 would be gone with the first store.
    ASSERT_TRUE(store.Open("file:prefs.db?mode=memory"));
    store.SetInt("k", 5);
  }
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open("file:prefs.db?mode=memory"));
  EXPECT_EQ(store.GetInt("k"), 5);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "file:prefs.db?mode=memory"));
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedKeepsValuesInMemoryAndSaysSo) {
  // A regular file stands where the store needs a folder, so creating the path has to fail.
  WriteFile(dir_ / "plain-file", "x");
  PreferenceStore store(Sink());
  EXPECT_FALSE(store.Open(dir_ / "plain-file" / "prefs.db"));
  EXPECT_FALSE(store.IsOpen());
  EXPECT_GE(LogCount("cannot open store"), 1);

  store.SetString("hairColor", "BL");
  EXPECT_EQ(store.GetString("hairColor"), "BL");
  EXPECT_FALSE(store.Save());
  // Both saves must report failure, but the log line for it is expected once.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(LogCount("commit to"), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "plain-file"));
}

TEST_F(PrefsTest, ReopeningAnotherFileCommitsTheFirst) {
  PreferenceStore store(Sink());
  ASSERT_TRUE(store.Open(dir_ / "one.db"));
  store.SetInt("a", 1);
  // Opened without a Close in between: the pending "a" must reach one.db, and its value must not
  // carry over into the second store.
  ASSERT_TRUE(store.Open(dir_ / "two.db"));
  EXPECT_FALSE(store.HasKey("a"));
  store.SetInt("b", 2);
  store.Close();
  EXPECT_EQ(store.GetInt("b"), 2) << "values stay readable after Close";

  RawDb one(dir_ / "one.db");
  EXPECT_EQ(one.RowsFor("a"), 1);
  RawDb two(dir_ / "two.db");
  EXPECT_EQ(two.RowsFor("b"), 1);
}

}  // namespace
}  // namespace prefs_test

// A store another program holds locked at start-up, and a store written by a newer version
// of the game: the saved values are not lost, this session's writes are not lost, and a
// newer file is never moved or changed.
#include <chrono>
#include <thread>

#include "prefs_fixture.hpp"

namespace prefs_test {
namespace {

using namespace std::chrono_literals;

void SaveLook(const std::filesystem::path& file) {
  engine::PreferenceStore store([](std::string_view) {});
  ASSERT_TRUE(store.Open(file));
  store.SetInt("raceIndex", 2);
  store.SetString("hairType", "12");
  store.Close();
}

// Holds the file with an exclusive lock, as another process would, until released.
class ExclusiveHolder {
 public:
  explicit ExclusiveHolder(const std::filesystem::path& file) : db_(file) {
    db_.Exec("PRAGMA locking_mode = EXCLUSIVE");
    db_.Exec("BEGIN EXCLUSIVE");
  }
  void Release() { db_.Exec("COMMIT"); }  // the exclusive mode keeps the lock; closing ends it
 private:
  RawDb db_;
};

TEST_F(PrefsTest, AStoreLockedForAMomentAtStartIsWaitedForAndLoaded) {
  SaveLook(file_);
  auto holder = std::make_unique<ExclusiveHolder>(file_);
  std::thread release([&] {
    std::this_thread::sleep_for(1500ms);
    holder.reset();
  });
  engine::PreferenceStore store(Sink());
  const bool opened = store.Open(file_);
  release.join();
  ASSERT_TRUE(opened);
  EXPECT_EQ(store.GetInt("raceIndex"), 2);
  EXPECT_EQ(store.GetString("hairType"), "12");
  store.SetInt("faceIndex", 4);
  EXPECT_TRUE(store.CommitIfDirty());
  store.Close();
  RawDb db(file_);
  EXPECT_EQ(db.Text("SELECT value FROM prefs WHERE key = 'faceIndex'"), "4");
}

TEST_F(PrefsTest, AStoreLockedLongerIsOpenedLaterWithTheSessionsWritesOnTop) {
  SaveLook(file_);
  auto holder = std::make_unique<ExclusiveHolder>(file_);
  engine::PreferenceStore store(Sink());
  EXPECT_FALSE(store.Open(file_));
  EXPECT_TRUE(store.ReopenPending());
  EXPECT_EQ(LogCount("locked by another program"), 1);
  // The session plays on meanwhile.
  store.SetString("hairType", "30");
  store.SetInt("dressId", 7);
  EXPECT_FALSE(store.CommitIfDirty());
  holder.reset();
  std::this_thread::sleep_for(1100ms);
  EXPECT_TRUE(store.CommitIfDirty());
  EXPECT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetInt("raceIndex"), 2);       // saved before, loaded now
  EXPECT_EQ(store.GetString("hairType"), "30");  // the session's write wins
  store.Close();
  RawDb db(file_);
  EXPECT_EQ(db.Text("SELECT value FROM prefs WHERE key = 'hairType'"), "30");
  EXPECT_EQ(db.Text("SELECT value FROM prefs WHERE key = 'dressId'"), "7");
  EXPECT_EQ(db.Text("SELECT value FROM prefs WHERE key = 'raceIndex'"), "2");
}

TEST_F(PrefsTest, AStoreOfANewerVersionIsReadButNeverMovedOrChanged) {
  SaveLook(file_);
  {
    RawDb db(file_);
    db.Exec("PRAGMA user_version = 2");
  }
  const std::string before = ReadFile(file_);
  engine::PreferenceStore store(Sink());
  EXPECT_FALSE(store.Open(file_));
  EXPECT_FALSE(store.ReopenPending());
  EXPECT_EQ(LogCount("newer version"), 1);
  EXPECT_EQ(store.GetInt("raceIndex"), 2);
  store.SetInt("raceIndex", 3);
  EXPECT_EQ(store.GetInt("raceIndex"), 3);
  store.CommitIfDirty();
  store.Close();
  EXPECT_EQ(ReadFile(file_), before);
  for (const auto& e : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(e.path().string().find("corrupt"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace prefs_test

namespace prefs_test {
namespace {

TEST_F(PrefsTest, TheJournalDescribesEachCommitBeforeItAndMarksItsEnd) {
  engine::PreferenceStore store(Sink());
  std::vector<std::string> lines;
  store.SetJournal([&](std::string_view l) { lines.emplace_back(l); });
  ASSERT_TRUE(store.Open(file_));
  store.SetInt("a", 5);
  store.SetString("b\n", "x y");
  ASSERT_TRUE(store.CommitIfDirty());
  store.DeleteKey("a");
  ASSERT_TRUE(store.CommitIfDirty());
  // Keys and text in hex, so a key or value with spaces or new lines stays one field.
  EXPECT_EQ(lines, (std::vector<std::string>{"begin", "set 61 0 35", "set 620a 2 782079", "end",
                                             "begin", "del 61", "end"}));
}

}  // namespace
}  // namespace prefs_test

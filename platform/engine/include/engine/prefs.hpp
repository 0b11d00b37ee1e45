#pragma once
// The key-value preference store: typed values (32-bit integer, float, text) in one SQLite file.
//
// Every value lives in memory; reads and writes never touch the disk. Changed keys are written
// to the file in one transaction by CommitIfDirty() (the engine calls it at the end of a frame
// that changed something), by Save() and by the destructor, so a killed process loses at most
// the writes since the last commit, and the file always holds a whole commit, never half of one.
//
// Durability: the file runs in write-ahead-log mode with synchronous=NORMAL. A commit that has
// returned is in the operating system's hands and survives the process being killed (SIGKILL);
// after a power loss the file is still consistent but may miss the last commits. That trade
// keeps a per-frame commit free of fsync stalls.
//
// One flat name space: a key holds one value of one type. Setting a key with another type
// replaces its value and type; reading a key with the wrong type returns the default, as for an
// absent key (HasKey() still says true). Any byte string is a valid key, the empty one included.
//
// A file that cannot be opened as a store (not SQLite, another schema, corrupt) is renamed to
// "<name>.corrupt-<n>" (the first n that is free; its -wal/-shm/-journal files go along as
// "<name>.corrupt-<n>-wal" and so on), logged, and replaced by a fresh store. It is never
// deleted or overwritten.
//
// Not thread-safe: use one store from one thread (the main thread).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  // Receives one line per call (no trailing newline). An empty sink writes to stderr.
  using LogSink = std::function<void(std::string_view)>;

  explicit PreferenceStore(LogSink log = {});

  // For crash tests: each commit is described to `journal` line by line before it starts
  // ("begin", "clear", "set <key hex> <kind> <value hex>", "del <key hex>") and "end" after
  // it has returned, or "abort". Kinds: 0 integer, 1 float, 2 text; a float's value is its
  // decimal text. Empty turns it off.
  void SetJournal(LogSink journal);
  // Commits pending writes, then closes the file.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Opens (or creates, with its folders) the store file and loads every value. An open store is
  // committed and closed first. Returns false if no file could be opened or created; the store
  // then keeps working in memory only, and commits fail (and log) until a later Open succeeds.
  bool Open(const std::filesystem::path& path);
  // Commits and closes the file; values stay readable in memory.
  void Close();
  bool IsOpen() const;
  // The store was locked by another program when it was opened; CommitIfDirty tries again
  // (at most once a second) and then loads what it holds under this session's writes.
  bool ReopenPending() const;
  // The path given to the last Open(); empty before.
  const std::filesystem::path& path() const;

  bool HasKey(std::string_view key) const;
  // What kind of value a key holds; kNone when it holds none.
  enum class ValueKind { kNone, kInt, kFloat, kText };
  ValueKind KindOf(std::string_view key) const;
  std::int32_t GetInt(std::string_view key) const { return GetInt(key, 0); }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
  float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key) const { return GetString(key, {}); }
  std::string GetString(std::string_view key, std::string_view fallback) const;

  // Writing the value a key already holds (same type) changes nothing and dirties nothing.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  // Every key the store holds, sorted.
  std::vector<std::string> Keys() const;
  void DeleteAll();

  // True while there are writes that are not yet in the file.
  bool IsDirty() const;
  // Commits pending writes in one transaction. Returns true when there was nothing to do or the
  // commit succeeded; false when it failed (logged; the writes stay pending for the next try).
  bool CommitIfDirty();
  // Commits now; the same as CommitIfDirty(), named for callers that want an explicit save.
  bool Save() { return CommitIfDirty(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

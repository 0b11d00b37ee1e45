#include "engine/prefs.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "engine/log.hpp"

namespace engine {
namespace {

// Marks our files in the SQLite header ("PREF"), so another program's database is not taken
// for a store. Keep in step with the schema text below.
constexpr std::int64_t kApplicationId = 0x50524546;
constexpr std::int64_t kSchemaVersion = 1;
// A second process holding the write lock makes a commit wait this long before it fails and
// is retried on the next frame.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    "PRAGMA application_id = 1347568966;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// The stored kind of a value; equal to the index of its alternative in Value.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
using Value = std::variant<std::int32_t, float, std::string>;

bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    // Bit equality: -0.0 differs from 0.0 and a NaN equals itself.
    return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
  }
  return a == b;
}

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// How an attempt to open a file as a store ended.
enum class OpenResult {
  kOk,
  kInvalid,      // the file is there but is no store of ours: move it aside
  kUnavailable,  // could not be opened at all (folder, permissions, locks): leave it alone
  kNewer,        // ours, but written by a newer version of the game: read it, never write it
};

bool IsLocked(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A store another process holds locked at start-up is waited for this long, then tried
// again now and then while the game runs, so neither the saved look nor this session's
// writes are lost to a moment's lock.
constexpr auto kOpenWait = std::chrono::milliseconds(3000);
constexpr auto kReopenEvery = std::chrono::milliseconds(1000);

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += std::string(suffix);
  return out;
}

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// Renames without ever replacing an existing file: a hard link fails if the target exists.
// Returns 0 or an errno value (EEXIST when the target name is taken).
int MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return 0;
    const int err = errno;
    ::unlink(to.c_str());
    return err;
  }
  const int err = errno;
  if (err == EEXIST) return EEXIST;
  // Some file systems have no hard links; fall back to a checked rename.
  if (Exists(to)) return EEXIST;
  if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
  return errno;
}

// Reads the start of the file ourselves: SQLite, handed a file that is no database, may still
// delete a -wal file beside it while it probes, and that file must go aside untouched.
bool LooksLikeSqlite(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return true;  // absent or empty: SQLite makes it a database
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                      'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[sizeof kMagic] = {};
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return true;  // let SQLite report why it cannot be read
  const std::size_t got = std::fread(head, 1, sizeof head, in);
  std::fclose(in);
  return got == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out.empty() ? "-" : out;
}

std::string JournalLine(const std::string& key, const Value* value) {
  if (!value) return "del " + Hex(key);
  std::string text;
  if (const auto* i = std::get_if<std::int32_t>(value))
    text = std::to_string(*i);
  else if (const auto* f = std::get_if<float>(value))
    text = std::to_string(*f);
  else
    text = std::get<std::string>(*value);
  return "set " + Hex(key) + " " + std::to_string(value->index()) + " " + Hex(text);
}

}  // namespace

struct PreferenceStore::Impl {
  LogSink log;
  LogSink journal;
  std::filesystem::path path;
  sqlite3* db = nullptr;
  Statement upsert, erase, erase_all, begin, commit, rollback;

  // Every value, as the file holds it plus the pending writes.
  std::map<std::string, Value, std::less<>> values;
  // Keys written or deleted since the last commit, and whether everything was deleted first.
  std::set<std::string, std::less<>> dirty;
  bool cleared = false;
  // Logs a run of failing commits once, not once per frame.
  bool commit_failing = false;
  // The store was locked when it was opened: opening is tried again before a commit.
  bool reopen_pending = false;
  std::chrono::steady_clock::time_point last_reopen{};
  // The file was written by a newer version: its values are read, nothing is written back.
  bool read_only = false;
  int last_rc = SQLITE_OK;

  void Log(std::string_view text) const { LogThrough(log, text); }

  std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

  void CloseDb() {
    upsert.reset();
    erase.reset();
    erase_all.reset();
    begin.reset();
    commit.reset();
    rollback.reset();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  int Prepare(const char* sql, Statement* out) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    out->reset(s);
    return rc;
  }

  // Runs a statement that returns at most one integer, such as a pragma.
  int QueryInt(const char* sql, std::int64_t* out) {
    Statement s;
    int rc = Prepare(sql, &s);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
      *out = sqlite3_column_int64(s.get(), 0);
      return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Runs a pragma that returns one text row, such as journal_mode.
  int QueryText(const char* sql, std::string* out) {
    Statement s;
    int rc = Prepare(sql, &s);
    if (rc != SQLITE_OK) return rc;
    out->clear();
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(s.get(), 0);
      if (!out->empty()) out->push_back('\n');
      if (text) out->append(reinterpret_cast<const char*>(text));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Steps a statement that returns no rows and resets it for the next use.
  bool Run(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  }

  OpenResult Fail(int rc, std::string* why) {
    *why = Error();
    last_rc = rc;
    CloseDb();
    return IsCorruption(rc) ? OpenResult::kInvalid : OpenResult::kUnavailable;
  }

  OpenResult Invalid(std::string text, std::string* why) {
    *why = std::move(text);
    CloseDb();
    return OpenResult::kInvalid;
  }

  // Opens the file as a store and loads its values into `loaded`.
  OpenResult TryOpen(const std::filesystem::path& file,
                     std::map<std::string, Value, std::less<>>* loaded, std::string* why) {
    if (!LooksLikeSqlite(file)) return Invalid("file is not a database", why);
    const int open_rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (open_rc != SQLITE_OK) return Fail(open_rc, why);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The first read of the header tells a database from any other file.
    std::int64_t app_id = 0, version = 0, objects = 0;
    int rc = QueryInt("PRAGMA application_id", &app_id);
    if (rc == SQLITE_OK) rc = QueryInt("PRAGMA user_version", &version);
    if (rc == SQLITE_OK) rc = QueryInt("SELECT count(*) FROM sqlite_master", &objects);
    if (rc != SQLITE_OK) return Fail(rc, why);

    if (app_id == 0 && version == 0 && objects == 0) {
      // An empty or new file: nothing to lose, make it a store.
      rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return Fail(rc, why);
    } else if (app_id == kApplicationId && version > kSchemaVersion) {
      // A newer game knows this file; an older one must not move or change it. What it can
      // read of it is used for this session.
      Statement newer;
      if (Prepare("SELECT key, kind, value FROM prefs", &newer) == SQLITE_OK) {
        loaded->clear();
        while (sqlite3_step(newer.get()) == SQLITE_ROW) LoadRow(newer.get(), loaded);
      }
      newer.reset();
      *why = "written by a newer version of the game (schema " + std::to_string(version) + ")";
      CloseDb();
      return OpenResult::kNewer;
    } else if (app_id != kApplicationId || version != kSchemaVersion) {
      return Invalid("not a preference store (application id " + std::to_string(app_id) +
                         ", version " + std::to_string(version) + ")",
                     why);
    }

    std::string check;
    rc = QueryText("PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (check != "ok") return Invalid("integrity check failed: " + check, why);

    Statement select;
    rc = Prepare("SELECT key, kind, value FROM prefs", &select);
    if (rc != SQLITE_OK) {
      if (IsCorruption(rc)) return Fail(rc, why);
      return Invalid("unexpected schema: " + Error(), why);
    }
    loaded->clear();
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get(), loaded);
    if (rc != SQLITE_DONE) return Fail(rc, why);
    select.reset();

    // Only now, with the file known to be ours, may anything be written to it.
    // WAL with synchronous=NORMAL: a returned commit survives a killed process without an
    // fsync per frame. Where WAL is not possible the rollback journal is just as safe for that.
    std::string mode;
    rc = QueryText("PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (mode != "wal") Log("prefs: write-ahead log unavailable, using journal mode " + mode);
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);

    if ((rc = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
                      &upsert)) != SQLITE_OK ||
        (rc = Prepare("DELETE FROM prefs WHERE key = ?1", &erase)) != SQLITE_OK ||
        (rc = Prepare("DELETE FROM prefs", &erase_all)) != SQLITE_OK ||
        (rc = Prepare("BEGIN IMMEDIATE", &begin)) != SQLITE_OK ||
        (rc = Prepare("COMMIT", &commit)) != SQLITE_OK ||
        (rc = Prepare("ROLLBACK", &rollback)) != SQLITE_OK) {
      return Fail(rc, why);
    }
    return OpenResult::kOk;
  }

  void LoadRow(sqlite3_stmt* s, std::map<std::string, Value, std::less<>>* loaded) {
    const auto* key_bytes = static_cast<const char*>(sqlite3_column_blob(s, 0));
    std::string key;
    if (key_bytes) key.assign(key_bytes, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    const int kind = sqlite3_column_int(s, 1);
    const int type = sqlite3_column_type(s, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
      const std::int64_t v = sqlite3_column_int64(s, 2);
      if (v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max()) {
        loaded->emplace(std::move(key), static_cast<std::int32_t>(v));
        return;
      }
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      loaded->emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 2)));
      return;
    } else if (kind == kFloat && type == SQLITE_NULL) {
      // SQLite stores a NaN as NULL.
      loaded->emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
      return;
    } else if (kind == kText && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      std::string value;
      if (text) value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
      loaded->emplace(std::move(key), std::move(value));
      return;
    }
    Log("prefs: skipped a stored value of unknown form under key \"" + key + "\"");
  }

  // Renames a file that is no store (and its SQLite side files) to the first free
  // "<name>.corrupt-<n>". Returns the new name, or empty if it could not be moved.
  std::filesystem::path MoveAside(const std::filesystem::path& file) {
    for (int n = 1; n < 100000; ++n) {
      const auto target = WithSuffix(file, ".corrupt-" + std::to_string(n));
      bool taken = Exists(target);
      for (const char* side : kSidecars) taken = taken || Exists(WithSuffix(target, side));
      if (taken) continue;
      const int err = MoveNoReplace(file, target);
      if (err == EEXIST) continue;
      if (err != 0) {
        Log("prefs: cannot move " + file.string() + " aside: " + std::strerror(err));
        return {};
      }
      // A stale log left beside a fresh file would be replayed into it: it goes too.
      for (const char* side : kSidecars) {
        const auto from = WithSuffix(file, side);
        if (!Exists(from)) continue;
        const int side_err = MoveNoReplace(from, WithSuffix(target, side));
        if (side_err != 0) {
          Log("prefs: cannot move " + from.string() + " aside: " + std::strerror(side_err));
          return {};
        }
      }
      return target;
    }
    Log("prefs: no free name to move " + file.string() + " aside");
    return {};
  }

  bool Open(const std::filesystem::path& file) {
    path = file;
    values.clear();
    dirty.clear();
    cleared = false;
    commit_failing = false;
    reopen_pending = false;
    read_only = false;

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      Log("prefs: cannot create folder " + file.parent_path().string() + ": " + ec.message());
    }

    // SQLite reads a name that starts with "file:" as a URI ("file:x?mode=memory" would be a
    // store that never reaches the disk); an absolute path never does.
    std::filesystem::path target = std::filesystem::absolute(file, ec);
    if (ec) target = file;

    std::string why;
    last_rc = SQLITE_OK;
    OpenResult r = TryOpen(target, &values, &why);
    for (auto start = std::chrono::steady_clock::now();
         r == OpenResult::kUnavailable && IsLocked(last_rc) &&
         std::chrono::steady_clock::now() - start < kOpenWait;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      last_rc = SQLITE_OK;
      r = TryOpen(target, &values, &why);
    }
    if (r == OpenResult::kNewer) {
      read_only = true;
      Log("prefs: store " + file.string() + " was " + why +
          "; it is left as it is and this "
          "session's changes are kept in memory only");
      return false;
    }
    if (r == OpenResult::kInvalid) {
      const auto moved = MoveAside(target);
      if (moved.empty()) {
        values.clear();
        Log("prefs: store " + file.string() + " is unreadable (" + why +
            ") and could not be moved aside; values are kept in memory only");
        return false;
      }
      Log("prefs: store " + file.string() + " is unreadable (" + why + "); moved it to " +
          moved.string() + " and started a fresh store");
      r = TryOpen(target, &values, &why);
    }
    if (r != OpenResult::kOk) {
      values.clear();
      if (IsLocked(last_rc)) {
        reopen_pending = true;
        last_reopen = std::chrono::steady_clock::now();
        Log("prefs: store " + file.string() + " is locked by another program (" + why +
            "); values are kept in memory and opening is tried again");
        return false;
      }
      Log("prefs: cannot open store " + file.string() + " (" + why +
          "); values are kept in memory only");
      return false;
    }
    return true;
  }

  // Opens a store that was locked at start-up. What it holds is loaded under this session's
  // writes, which win; deletions of the session stay deleted.
  void Reopen() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_reopen < kReopenEvery) return;
    last_reopen = now;
    std::error_code ec;
    std::filesystem::path target = std::filesystem::absolute(path, ec);
    if (ec) target = path;
    std::map<std::string, Value, std::less<>> stored;
    std::string why;
    last_rc = SQLITE_OK;
    const OpenResult r = TryOpen(target, &stored, &why);
    if (r != OpenResult::kOk) {
      if (!IsLocked(last_rc)) {
        reopen_pending = false;
        Log("prefs: store " + path.string() + " still cannot be opened (" + why +
            "); values are kept in memory only");
      }
      return;
    }
    reopen_pending = false;
    if (!cleared)
      for (auto& [key, value] : stored)
        if (dirty.find(key) == dirty.end()) values.emplace(key, std::move(value));
    Log("prefs: store " + path.string() + " is open now; " + std::to_string(stored.size()) +
        " saved values loaded");
  }

  bool BindAndRun(const std::string& key, const Value* value) {
    sqlite3_stmt* s = value ? upsert.get() : erase.get();
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
      sqlite3_bind_int(s, 2, static_cast<int>(value->index()));
      if (const auto* i = std::get_if<std::int32_t>(value)) {
        sqlite3_bind_int(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(value)) {
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
      } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    return Run(s);
  }

  void CommitFailed(std::string_view what) {
    if (!commit_failing) {
      Log("prefs: commit to " + path.string() + " failed (" + std::string(what) +
          "); the writes stay pending and are retried");
    }
    commit_failing = true;
  }

  bool Commit() {
    if (!db && reopen_pending) Reopen();
    if (!cleared && dirty.empty()) return true;
    if (!db && read_only) return false;  // said once, when it was opened
    if (!db) {
      CommitFailed("store not open");
      return false;
    }
    if (journal) {
      journal("begin");
      if (cleared) journal("clear");
      for (const std::string& key : dirty) {
        const auto found = values.find(key);
        journal(JournalLine(key, found == values.end() ? nullptr : &found->second));
      }
    }
    if (!Run(begin.get())) {
      if (journal) journal("abort");
      CommitFailed(Error());
      return false;
    }
    bool ok = !cleared || Run(erase_all.get());
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
      const auto found = values.find(*it);
      ok = BindAndRun(*it, found == values.end() ? nullptr : &found->second);
    }
    if (ok) ok = Run(commit.get());
    if (journal) journal(ok ? "end" : "abort");
    if (!ok) {
      const std::string error = Error();
      if (!sqlite3_get_autocommit(db)) Run(rollback.get());
      CommitFailed(error);
      return false;
    }
    dirty.clear();
    cleared = false;
    if (commit_failing) Log("prefs: commits to " + path.string() + " work again");
    commit_failing = false;
    return true;
  }

  void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end()) {
      if (SameValue(found->second, value)) return;
      found->second = std::move(value);
    } else {
      values.emplace(std::string(key), std::move(value));
    }
    if (dirty.find(key) == dirty.end()) dirty.emplace(key);
  }

  template <typename T>
  const T* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
};

PreferenceStore::PreferenceStore(LogSink log) : impl_(std::make_unique<Impl>()) {
  impl_->log = std::move(log);
}

void PreferenceStore::SetJournal(LogSink journal) {
  impl_->journal = std::move(journal);
}

PreferenceStore::~PreferenceStore() {
  Close();
}

bool PreferenceStore::Open(const std::filesystem::path& path) {
  Close();
  return impl_->Open(path);
}

void PreferenceStore::Close() {
  if (!impl_->db) {
    if (impl_->cleared || !impl_->dirty.empty()) {
      impl_->Log("prefs: " + std::to_string(impl_->dirty.size()) +
                 " writes were never saved: no store file is open");
      impl_->dirty.clear();
      impl_->cleared = false;
    }
    return;
  }
  if (!impl_->Commit()) {
    impl_->Log("prefs: closing " + impl_->path.string() + " with " +
               std::to_string(impl_->dirty.size()) + " unsaved writes");
  }
  impl_->CloseDb();
}

bool PreferenceStore::IsOpen() const {
  return impl_->db != nullptr;
}

bool PreferenceStore::ReopenPending() const {
  return impl_->reopen_pending;
}

const std::filesystem::path& PreferenceStore::path() const {
  return impl_->path;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return impl_->values.contains(key);
}

PreferenceStore::ValueKind PreferenceStore::KindOf(std::string_view key) const {
  const auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return ValueKind::kNone;
  if (std::holds_alternative<std::int32_t>(it->second)) return ValueKind::kInt;
  if (std::holds_alternative<float>(it->second)) return ValueKind::kFloat;
  return ValueKind::kText;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* v = impl_->Find<std::int32_t>(key);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* v = impl_->Find<float>(key);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* v = impl_->Find<std::string>(key);
  return v ? *v : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  impl_->Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  impl_->Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return;
  impl_->values.erase(found);
  if (impl_->dirty.find(key) == impl_->dirty.end()) impl_->dirty.emplace(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size());
  for (const auto& [key, value] : impl_->values) keys.push_back(key);
  return keys;
}

void PreferenceStore::DeleteAll() {
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->cleared = true;
}

bool PreferenceStore::IsDirty() const {
  return impl_->cleared || !impl_->dirty.empty();
}

bool PreferenceStore::CommitIfDirty() {
  return impl_->Commit();
}

}  // namespace engine

#pragma once
// Shared by the preference store tests: a fresh folder per test, captured log lines, and a
// SQLite connection of the test's own to look at the file apart from the store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.hpp"

namespace prefs_test {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "prefs.db";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  engine::PreferenceStore::LogSink Sink() {
    return [this](std::string_view line) { log_.emplace_back(line); };
  }
  int LogCount(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : log_) n += line.find(fragment) != std::string::npos;
    return n;
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::vector<std::string> log_;
};

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A plain connection to the file, as another process would have.
class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& p) {
    if (sqlite3_open_v2(p.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << p;
    }
    sqlite3_busy_timeout(db_, 2000);
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  bool Exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (message ? message : "?");
    sqlite3_free(message);
    return rc == SQLITE_OK;
  }

  // The first column of the first row as text, or nullopt for no row or an error.
  std::optional<std::string> Text(const char* sql, std::string_view bound = {}, bool bind = false) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) return std::nullopt;
    if (bind) sqlite3_bind_text64(s, 1, bound.data(), bound.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::optional<std::string> out;
    if (sqlite3_step(s) == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      out = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
    return out;
  }

  // How many rows the file holds for `key`, committed ones only.
  int RowsFor(std::string_view key) {
    return std::stoi(Text("SELECT count(*) FROM prefs WHERE key = ?1", key, true).value_or("-1"));
  }
  std::string IntegrityCheck() { return Text("PRAGMA integrity_check").value_or("error"); }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace prefs_test

// Kill test: runs the game headless through a script while killing it with SIGKILL at random
// moments, and checks after every kill that the preference store is whole and holds every
// value committed before the kill.
//
// The game describes each commit in a journal (PRINCESS_COMMIT_JOURNAL) before it starts and
// marks it "end" once it has returned. Replaying the journal gives what the store must hold;
// a commit begun but not marked may or may not have reached the file when the kill came.
//
//   kill_test [--game build/default/princess] [--script docs/examples/chain.script]
//             [--kills 300] [--max-seconds 15] [--jobs 4] [--seed 1] [--work DIR]
//
// The game and the script default to the ones of the build it came from, wherever it runs.
// It fails when fewer kills landed than asked: runs that all end early prove nothing.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string game = PRINCESS_KILL_TEST_GAME;
  std::string script = PRINCESS_KILL_TEST_SCRIPT;
  int kills = 300;
  double maxSeconds = 15;
  int jobs = 4;
  unsigned seed = 1;
  fs::path work = fs::temp_directory_path() / "princess-kill-test";
};

// kind and value text, as the journal writes them
using Row = std::pair<int, std::string>;
using State = std::map<std::string, Row>;

std::optional<std::string> Unhex(const std::string& h) {
  if (h == "-") return std::string();
  if (h.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < h.size(); i += 2) {
    auto nibble = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      return -1;
    };
    int a = nibble(h[i]), b = nibble(h[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    out += static_cast<char>(a * 16 + b);
  }
  return out;
}

// A transaction of the journal: the lines between "begin" and its end.
struct Txn {
  bool clear = false;
  std::vector<std::pair<std::string, std::optional<Row>>> writes;
};

void Apply(State& s, const Txn& t) {
  if (t.clear) s.clear();
  for (const auto& [key, row] : t.writes) {
    if (row)
      s[key] = *row;
    else
      s.erase(key);
  }
}

// What the store must hold after the journal, and the commit that was cut short, if any.
struct Expected {
  State committed;
  int commits = 0;
  std::optional<Txn> inFlight;
};

Expected Replay(const fs::path& journal) {
  Expected e;
  std::ifstream in(journal);
  std::string line;
  std::optional<Txn> open;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string verb;
    ls >> verb;
    if (verb == "begin") {
      open = Txn{};
    } else if (!open) {
      continue;
    } else if (verb == "clear") {
      open->clear = true;
    } else if (verb == "set" || verb == "del") {
      std::string key, value;
      int kind = 0;
      ls >> key;
      if (verb == "set") ls >> kind >> value;
      auto k = Unhex(key);
      auto v = verb == "set" ? Unhex(value) : std::optional<std::string>();
      if (!k) continue;
      if (verb == "set")
        open->writes.push_back({*k, Row{kind, v.value_or("")}});
      else
        open->writes.push_back({*k, std::nullopt});
    } else if (verb == "end") {
      Apply(e.committed, *open);
      ++e.commits;
      open.reset();
    } else if (verb == "abort") {
      open.reset();
    }
  }
  // A process killed mid-commit leaves an unmarked "begin"; the next run starts a new one.
  e.inFlight = open;
  return e;
}

std::string ValueText(sqlite3_stmt* s, int kind) {
  if (kind == 1) return std::to_string(static_cast<float>(sqlite3_column_double(s, 2)));
  if (kind == 0) return std::to_string(sqlite3_column_int64(s, 2));
  const auto* t = static_cast<const char*>(sqlite3_column_blob(s, 2));
  return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, 2))) : std::string();
}

// The store's rows, or nothing if it fails SQLite's integrity check.
std::optional<State> ReadStore(const fs::path& file) {
  State s;
  if (!fs::exists(file)) return s;
  sqlite3* db = nullptr;
  // Read-write: a killed writer's log is replayed on open, as the game's next start would.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return std::nullopt;
  }
  sqlite3_busy_timeout(db, 5000);
  bool ok = false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    const auto* t = sqlite3_column_text(st, 0);
    ok = t && std::string(reinterpret_cast<const char*>(t)) == "ok";
  }
  sqlite3_finalize(st);
  if (ok &&
      sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* k = static_cast<const char*>(sqlite3_column_blob(st, 0));
      std::string key = k ? std::string(k, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : "";
      const int kind = sqlite3_column_int(st, 1);
      s[key] = {kind, ValueText(st, kind)};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  if (!ok) return std::nullopt;
  return s;
}

// Keys whose stored value differs from `want` (missing, extra or changed).
int Differences(const State& want, const State& got) {
  int n = 0;
  for (const auto& [k, v] : want) {
    auto it = got.find(k);
    if (it == got.end() || it->second != v) ++n;
  }
  for (const auto& [k, v] : got)
    if (!want.count(k)) ++n;
  return n;
}

struct Totals {
  std::atomic<int> kills{0}, finished{0}, failedRuns{0}, damaged{0}, lost{0}, movedAside{0},
      commits{0};
};

pid_t Start(const Options& o, const fs::path& dir) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setenv("PRINCESS_COMMIT_JOURNAL", (dir / "journal").c_str(), 1);
  const int devnull = open("/dev/null", O_WRONLY);
  if (devnull >= 0) {
    dup2(devnull, 1);
    dup2(devnull, 2);
  }
  const std::string data = (dir / "data").string();
  execl(o.game.c_str(), o.game.c_str(), "--headless", "--fixed-dt", "--ads", "on", "--video",
        "ready", "--data-dir", data.c_str(), "--script", o.script.c_str(), "--frames", "4000",
        static_cast<char*>(nullptr));
  _exit(127);
}

void Lane(const Options& o, int lane, int kills, Totals& t, std::mutex& out) {
  const fs::path dir = o.work / ("lane" + std::to_string(lane));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::mt19937 rng(o.seed * 7919u + static_cast<unsigned>(lane));
  std::uniform_int_distribution<int> after(0, static_cast<int>(o.maxSeconds * 1000));
  int laneCommits = 0, landed = 0;
  // A run that ends before its kill doesn't count as one; a few of those are tried again,
  // but a game that ends at once every time gives up soon.
  for (int i = 0; landed < kills && i < 2 * kills + 2; ++i) {
    const pid_t pid = Start(o, dir);
    if (pid < 0) break;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(after(rng));
    int status = 0;
    bool exited = false;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!exited) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ++t.kills;
      ++landed;
    } else {
      ++t.finished;
      // A crash fails the test; an exit code is only told (a busy machine may make a
      // script's promise about a frame come late).
      if (!WIFEXITED(status)) ++t.failedRuns;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::lock_guard lock(out);
        std::printf("lane %d run %d: the game ended on its own with %s %d\n", lane, i,
                    WIFEXITED(status) ? "exit code" : "signal",
                    WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
      }
    }
    for (const auto& e : fs::directory_iterator(dir / "data"))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
        ++t.movedAside;
        std::lock_guard lock(out);
        std::printf("lane %d run %d: the game moved a damaged store aside: %s\n", lane, i,
                    e.path().c_str());
        fs::remove(e.path());
      }
    std::optional<State> got = ReadStore(dir / "data" / "prefs.sqlite");
    if (!got) {
      ++t.damaged;
      std::lock_guard lock(out);
      std::printf("lane %d run %d: the store fails its integrity check\n", lane, i);
      continue;
    }
    Expected want = Replay(dir / "journal");
    laneCommits = want.commits;
    int diff = Differences(want.committed, *got);
    if (diff && want.inFlight) {
      State withCut = want.committed;
      Apply(withCut, *want.inFlight);
      if (Differences(withCut, *got) == 0) diff = 0;  // the cut commit had reached the file
    }
    if (diff) {
      t.lost += diff;
      std::lock_guard lock(out);
      std::printf("lane %d run %d: %d stored values differ from what was committed\n", lane, i,
                  diff);
    }
  }
  t.commits += laneCommits;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--game" && (v = next()))
      o.game = v;
    else if (a == "--script" && (v = next()))
      o.script = v;
    else if (a == "--kills" && (v = next()))
      o.kills = std::atoi(v);
    else if (a == "--max-seconds" && (v = next()))
      o.maxSeconds = std::atof(v);
    else if (a == "--jobs" && (v = next()))
      o.jobs = std::atoi(v);
    else if (a == "--seed" && (v = next()))
      o.seed = static_cast<unsigned>(std::atol(v));
    else if (a == "--work" && (v = next()))
      o.work = v;
    else
      return false;
  }
  return o.kills > 0 && o.jobs > 0 && o.maxSeconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: kill_test [--game PATH] [--script FILE] [--kills N] [--max-seconds S]\n"
                 "                 [--jobs N] [--seed N] [--work DIR]\n");
    return 2;
  }
  if (access(o.game.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "kill_test: no game at %s\n", o.game.c_str());
    return 2;
  }
  std::error_code ec;
  if (!fs::is_regular_file(o.script, ec)) {
    std::fprintf(stderr, "kill_test: no script at %s\n", o.script.c_str());
    return 2;
  }

  Totals t;
  std::mutex out;
  std::vector<std::thread> lanes;
  const int jobs = std::min(o.jobs, o.kills);
  for (int l = 0; l < jobs; ++l) {
    const int share = o.kills / jobs + (l < o.kills % jobs ? 1 : 0);
    lanes.emplace_back([&, l, share] { Lane(o, l, share, t, out); });
  }
  for (auto& l : lanes) l.join();
  std::printf("kills: %d (runs that ended before their kill: %d)\n", t.kills.load(),
              t.finished.load());
  std::printf("stores damaged: %d (moved aside by the game: %d)\n", t.damaged.load(),
              t.movedAside.load());
  std::printf("values lost: %d (commits checked: %d)\n", t.lost.load(), t.commits.load());
  const bool tooFew = t.kills < o.kills;
  if (tooFew)
    std::printf("fewer kills landed than asked (%d of %d): the runs ended before their kill\n",
                t.kills.load(), o.kills);
  if (t.failedRuns) std::printf("runs that crashed on their own: %d\n", t.failedRuns.load());
  fs::remove_all(o.work);
  return t.damaged || t.lost || t.movedAside || tooFew || t.failedRuns ? 1 : 0;
}

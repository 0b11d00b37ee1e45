#pragma once
// Running the art generator from a test: a child process, a scratch folder, the files of a
// generated tree, and the two-run check that the output does not depend on the run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace artgentest {

namespace fs = std::filesystem;

// Runs the generator with `args` (args[0] is its path); the exit code, or -1.
inline int RunArtgen(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file below `root` by its relative path, with its bytes.
inline std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    files[fs::relative(e.path(), root).string()] = s.str();
  }
  return files;
}

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "artgen") {
    std::random_device rd;
    path_ = fs::temp_directory_path() /
            (tag + "_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs `families` twice into `dir`, with 3 workers and with 1 (the output may not depend on
// which worker ran what), expects byte-identical trees and returns the first one.
inline std::map<std::string, std::string> RunTwiceAndCompare(const std::string& artgen,
                                                             const std::string& families,
                                                             const fs::path& dir) {
  const fs::path a = dir / "a", b = dir / "b";
  EXPECT_EQ(RunArtgen({artgen, "--out", a.string(), "--sheets", (dir / "sa").string(), "--only",
                       families, "--jobs", "3"}),
            0);
  EXPECT_EQ(RunArtgen({artgen, "--out", b.string(), "--sheets", (dir / "sb").string(), "--only",
                       families, "--jobs", "1"}),
            0);
  auto first = ReadTree(a);
  const auto second = ReadTree(b);
  EXPECT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto it = second.find(name);
    if (it == second.end()) {
      ADD_FAILURE() << name << " is missing from the second run";
      continue;
    }
    EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
  }
  return first;
}

}  // namespace artgentest

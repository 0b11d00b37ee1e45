// Two runs of the outfit families give byte-identical files, whatever the number of workers:
// the assets are generated at build time and must not change between runs or machines.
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

namespace {

namespace fs = std::filesystem;

int RunArtgen(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> ReadTree(const fs::path& root) {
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

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() /
            ("artgen_wear_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(WearDeterminism, TwoRunsGiveTheSameBytes) {
  TempDir dir;
  // The shoes are skins of the body skeleton, which the Princess family writes.
  const std::string families = "Dress,Shoes,Wings,Bag,Pose,Princess";
  const fs::path a = dir.path() / "a", b = dir.path() / "b";
  ASSERT_EQ(RunArtgen({ARTGEN_EXE, "--out", a.string(), "--sheets", (dir.path() / "sa").string(),
                       "--only", families, "--jobs", "3"}),
            0);
  ASSERT_EQ(RunArtgen({ARTGEN_EXE, "--out", b.string(), "--sheets", (dir.path() / "sb").string(),
                       "--only", families, "--jobs", "1"}),
            0);
  const auto first = ReadTree(a), second = ReadTree(b);
  // 40 + 30 + 25 + 25 + 25 + 10 cards, five skeletons, four atlases and the princess's own.
  ASSERT_GT(first.size(), 170u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto it = second.find(name);
    ASSERT_NE(it, second.end()) << name;
    EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
  }
  for (const char* must :
       {"Sprites/Princess/dress_SkeletonData.json", "Sprites/Princess/wing_SkeletonData.json",
        "Sprites/Princess/glove_SkeletonData.json", "NewImage/Pose/p10.png"}) {
    EXPECT_EQ(first.count(must), 1u) << must;
  }
}

}  // namespace

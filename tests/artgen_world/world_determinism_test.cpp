// Two runs of the world families give byte-identical files, whatever the number of workers.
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

namespace world_test {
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
            ("artgen_world_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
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

TEST(WorldDeterminism, TwoRunsGiveTheSameBytes) {
  TempDir dir;
  const std::string families = "Background,Photo,Jewel,Pony";
  const fs::path a = dir.path() / "a", b = dir.path() / "b";
  ASSERT_EQ(RunArtgen({ARTGEN_EXE, "--out", a.string(), "--sheets", (dir.path() / "sa").string(),
                       "--only", families, "--jobs", "3"}),
            0);
  ASSERT_EQ(RunArtgen({ARTGEN_EXE, "--out", b.string(), "--sheets", (dir.path() / "sb").string(),
                       "--only", families, "--jobs", "1"}),
            0);
  const auto first = ReadTree(a), second = ReadTree(b);
  // 31 backgrounds, 8 photo files, 71 jewellery images, 23 pony files and 138 option images.
  ASSERT_GT(first.size(), 250u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto it = second.find(name);
    ASSERT_NE(it, second.end()) << name;
    EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
  }
  // The same set the build makes: nothing of these families goes missing in a partial run.
  for (const char* must : {"NewImage/BgChoose/bg30.png", "UI/Photo/frame.sprite.json",
                           "Sprites/Diamond/Diamon/gem35.png", "Sprites/PonyRes/boot/boot23.png",
                           "Sprites/PonyRes/Spine/wing_up_SkeletonData.json"}) {
    EXPECT_EQ(first.count(must), 1u) << must;
  }
}

}  // namespace
}  // namespace world_test

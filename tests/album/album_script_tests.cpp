// The album's example script, run with the command in its header: two photos on two looks,
// the album, the older photo's look worn, and the dress scene wearing it (the store says).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs.hpp"
#include "game/dressup/album_library.hpp"
#include "game/shell/app.hpp"
#include "game/shell/launch_options.hpp"

namespace {

namespace fs = std::filesystem;

// The words of the "princess ..." command in the script's header, without the program.
std::vector<std::string> HeaderCommand(const fs::path& script) {
  std::ifstream in(script);
  std::string line, joined;
  bool inCommand = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) != 0) break;
    std::string body = line.substr(1);
    if (!inCommand && body.find(" princess ") == std::string::npos) continue;
    inCommand = true;
    const bool more = !body.empty() && body.back() == '\\';
    if (more) body.pop_back();
    joined += " " + body;
    if (!more) break;
  }
  std::istringstream words(joined);
  std::vector<std::string> out;
  for (std::string w; words >> w;)
    if (w != "princess") out.push_back(w);
  return out;
}

TEST(AlbumScript, TheOlderPhotosLookIsWornInTheDressScene) {
  const fs::path script = fs::path(PRINCESS_DOCS_DIR) / "examples" / "album.script";
  std::vector<std::string> args = HeaderCommand(script);
  ASSERT_FALSE(args.empty());
  const fs::path data = fs::temp_directory_path() / "album-script";
  fs::remove_all(data);
  // The header's command, on a fresh data folder of the test's own and without screenshots.
  std::vector<std::string> run;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shots" || args[i] == "--shot-at") {
      ++i;
      continue;
    }
    if (args[i] == "--data-dir") {
      run.push_back(args[i]);
      run.push_back(data.string());
      ++i;
      continue;
    }
    run.push_back(args[i] == "docs/examples/album.script" ? script.string() : args[i]);
  }
  game::LaunchOptions o;
  std::string error;
  ASSERT_TRUE(game::ParseLaunchOptions(run, o, error)) << error;
  ASSERT_EQ(game::Run(o), 0);

  EXPECT_EQ(game::album::ListPhotos(data / "Screenshot").photos.size(), 2u);
  engine::PreferenceStore store;
  ASSERT_TRUE(store.Open(data / "prefs.sqlite"));
  EXPECT_EQ(store.GetString("dressId"), "2");
  EXPECT_EQ(store.GetString("nowBgType"), "2");
  std::ifstream log(data / "princess.log");
  const std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(text.find("Album: look worn (3 values, 0 left out)"), std::string::npos);
  store.Close();
  fs::remove_all(data);
}

}  // namespace

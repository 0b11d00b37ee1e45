#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/app.hpp"

int main(int argc, char** argv) {
  // A file-size limit fails the one write that passes it (EFBIG) instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  game::LaunchOptions options;
  std::string error;
  if (!game::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "princess: %s\n%s", error.c_str(), game::LaunchUsage());
    return 2;
  }
  if (options.help) {
    game::RegisterScenes();
    std::fputs(game::LaunchUsage(), stdout);
    std::printf("Scenes for --scene: %s\n", game::SceneNameList().c_str());
    return 0;
  }
  return game::Run(options);
}

/*
 * Parses the arguments after the program name, then returns 2 for bad options, 0 after printing
 * help, or the result of the game's run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/app.hpp"

int main(int argc, char** argv) {
  game::LaunchOptions options;
  std::string error;
  if (!game::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "princess: %s\n%s", error.c_str(), game::LaunchUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(game::LaunchUsage(), stdout);
    return 0;
  }
  return game::Run(options);
}

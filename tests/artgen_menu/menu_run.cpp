/*
 * Runs the jobs whose name is exactly "Menu" into two separate scratch folders, and holds the
 * table of images and sizes that the tests compare the results with.
 */
#include "menu_run.hpp"

#include <string_view>

namespace artgen_menu_test {

namespace fs = std::filesystem;

std::vector<artgen::Job> MenuJobs() {
  // The string_view makes == compare characters; two plain char pointers would compare addresses.
  return artgentest::CollectJobs([](const char* name) { return std::string_view(name) == "Menu"; });
}

void RunMenu(const fs::path& root) {
  artgentest::RunJobs(MenuJobs(), root);
}

const fs::path& First() {
  // Static, so the returned reference outlives the call and later callers share this one run.
  static const artgentest::ScratchRun run("artgen_menu_a", RunMenu);
  return run.dir;
}

const fs::path& Second() {
  static const artgentest::ScratchRun run("artgen_menu_b", RunMenu);
  return run.dir;
}

const std::vector<Promised>& PromisedImages() {
  // Paths omit ".png", which the tests append; an image missing here fails the exact file-set
  // comparison.
  static const std::vector<Promised> list = {
      {"Menu/bgMain", 752, 1336},      {"Menu/bgLoading", 752, 1336},
      {"Menu/iconPrincess", 220, 220}, {"Menu/iconFairy", 220, 220},
      {"Menu/iconCrown", 220, 220},    {"Menu/iconNecklace", 220, 220},
      {"Menu/iconEarrings", 220, 220}, {"Menu/iconPony", 220, 220},
      {"Menu/iconPrivacy", 120, 120},  {"Menu/entryCard", 300, 300},
      {"Menu/ribbon", 600, 140},
  };
  return list;
}

}  // namespace artgen_menu_test

// The menu family: everything the menu ("Main") and the loading screen show.
#include <utility>

#include "menu_draw.hpp"

namespace artgen::menu {
namespace {

std::vector<Job> MenuJobs() {
  std::vector<Job> jobs;
  for (auto part : {BackgroundJobs, IconJobs, PanelJobs}) {
    for (Job& j : part()) jobs.push_back(std::move(j));
  }
  return jobs;
}

static const bool registered = RegisterFamily(kFamily, &MenuJobs);

}  // namespace
}  // namespace artgen::menu

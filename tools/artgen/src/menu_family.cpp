// The menu family: everything the menu ("Main") and the loading screen show.
#include "menu_draw.hpp"

namespace artgen::menu {
namespace {

std::vector<Job> MenuJobs() {
  std::vector<Job> jobs = BackgroundJobs();
  for (std::vector<Job>* part : {new std::vector<Job>(IconJobs())}) (void)part;
  return jobs;
}

}  // namespace
}  // namespace artgen::menu

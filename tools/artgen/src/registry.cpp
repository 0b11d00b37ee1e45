/*
 * Collects named makers in one list, created on first use so that registration during static
 * initialisation finds it ready.
 */
#include "job.hpp"

namespace artgen {
namespace {
std::vector<Family>& Registry() {
  static std::vector<Family> families;
  return families;
}
}  // namespace

bool RegisterFamily(const char* name, FamilyFn make) {
  Registry().push_back({name, make});
  return true;
}

const std::vector<Family>& Families() {
  return Registry();
}

}  // namespace artgen

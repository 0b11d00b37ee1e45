#pragma once
// One unit of generator work: writes one or more files under the asset root.
// Jobs run in parallel on every core, so a job touches only its own outputs and
// draws its randomness from its own seeded generator (runs must be byte-identical).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Context {
  std::filesystem::path assetRoot;  // resource path "A/B" is assetRoot / "A/B.<ext>"
  std::filesystem::path sheetDir;   // contact sheets go here (build tree, not assets)
  // Workers the run may use (--jobs, else the cores this process may run on). Steps that
  // start threads of their own take this many at most: every worker holds its own copies.
  unsigned threads = 1;
};

// An image that belongs on a family's contact sheet.
struct SheetEntry {
  std::string family;  // e.g. "Dress", "UI", "Hair"
  std::string label;   // short caption under the thumbnail
  std::string path;    // resource path of a PNG, relative to the asset root, without ".png"
};

struct Job {
  std::string name;                         // for logs and timing
  std::function<void(const Context&)> run;  // must be thread-safe w.r.t. other jobs
  std::vector<SheetEntry> sheet;            // thumbnails this job contributes
  // A long job that cannot be split (the music) starts before the others, so it does not run
  // on alone at the end while the other workers wait.
  bool early = false;
};

}  // namespace artgen

namespace artgen {

// Families register themselves from their own source file:
//   static const bool registered = artgen::RegisterFamily("UI", &UiJobs);
// The generator compiles every source into one executable, so nothing is dropped.
using FamilyFn = std::vector<Job> (*)();
bool RegisterFamily(const char* name, FamilyFn make);
struct Family {
  const char* name;
  FamilyFn make;
};
const std::vector<Family>& Families();

}  // namespace artgen

#pragma once
// The one way tests bring up an engine: headless, with fixed steps, in a data folder of the
// test's own, without a store file or sound unless the test asks for them. What a test
// leaves out keeps the engine's own default.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace test {

struct HeadlessDef {
  std::filesystem::path dataDir;
  std::filesystem::path assetRoot{};  // empty: the test program's asset root
  int width = engine::EngineOptions{}.width;
  int height = engine::EngineOptions{}.height;
  std::string renderer{};  // empty: the environment chooses
  bool prefs = false;      // open the preference store in the data folder
  bool audio = false;      // open the mixer (on the dummy driver)
  bool plainDrawing = false;
};

inline engine::EngineOptions HeadlessOptions(const HeadlessDef& d) {
  engine::EngineOptions o;
  o.headless = true;
  o.fixedDt = true;
  o.dataDir = d.dataDir;
  o.assetRoot = d.assetRoot;
  o.width = d.width;
  o.height = d.height;
  o.renderer = d.renderer;
  o.openPrefs = d.prefs;
  o.audio = d.audio;
  o.plainDrawing = d.plainDrawing;
  return o;
}

// The caller checks ok(): a test that can't start says so where it starts.
inline std::unique_ptr<engine::Engine> StartHeadless(const HeadlessDef& d) {
  return std::make_unique<engine::Engine>(HeadlessOptions(d));
}

}  // namespace test

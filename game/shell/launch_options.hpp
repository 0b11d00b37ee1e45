#pragma once
// The program's command line.
#include <string>
#include <vector>

namespace game {

struct LaunchOptions {
  bool help = false;
  bool headless = false;
  long frames = -1;  // quit after this many frames; -1 runs until closed
  bool fixedDt = false;
  bool unpaced = false;
  bool plainDrawing = false;  // blend everything and hide nothing (to compare the look)
  std::string frameLog;     // one line per frame: what it cost and drew    // a window draws as fast as it can (for measuring)
  long seed = -1;          // random seed; -1: the clock, or a fixed one with --fixed-dt
  std::string scene;       // start here instead of the first scene
  std::string script;      // input script file
  std::string shotsDir;    // where --shot-at frames are written
  std::vector<long> shotAt;
  std::string dataDir;
  std::string renderer = "gles2";
  bool adsOn = true;       // desktop host: ads reported as on
  bool videoReady = true;  // desktop host: a rewarded video is ready
  float videoSeconds = 5;  // desktop host: length of the simulated video
  int width = 752, height = 1336;
};

// Fills `out` from argv; false with a message in `error` for a bad command line.
bool ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out,
                        std::string& error);
const char* LaunchUsage();

}  // namespace game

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
  bool unpaced = false;        // a window draws as fast as it can (for measuring)
  bool plainDrawing = false;   // blend everything and hide nothing (to compare the look)
  std::string frameLog;        // one line per frame: what it cost and drew
  bool replayDrawing = false;  // every other frame drawn again by bare SDL calls, timed
  long monkeyEvents = 0;       // > 0: random input of this many events, then quit (--monkey)
  long seed = -1;              // random seed; -1: the clock, or a fixed one with --fixed-dt
  std::string scene;           // start here instead of the first scene
  std::string script;          // input script file
  std::string shotsDir;        // where --shot-at frames are written
  std::vector<long> shotAt;
  std::string layoutDir;  // where --layout-at frames' layout reports are written
  std::vector<long> layoutAt;
  int upright = -1;  // --upright on (1) or off (0), stored; -1 keeps the stored one
  std::string dataDir;
  std::string renderer;    // empty: SDL_RENDER_DRIVER, else the fastest that draws correctly
  bool adsOn = true;       // desktop host: ads reported as on
  bool videoReady = true;  // desktop host: a rewarded video is ready
  float videoSeconds = 5;  // desktop host: length of the simulated video
  int width = 752, height = 1336;
  bool sizeGiven = false;     // --size given: the window opens at it, not at the remembered size
  std::string fetchAdConfig;  // fetch the remote ad configuration from this address
  bool adConfigLoopbackHttp = false;  // ... and allow plain http to a loopback address
  bool adConfigDebug = false;         // log the ad ids and the unscrambled second document
  bool adNetworkFail = false;         // in-game ad network: every load fails
  bool adNetworkNeverFinish = false;  // in-game ad network: a shown ad never reports its end
};

// Fills `out` from argv; false with a message in `error` for a bad command line.
bool ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out,
                        std::string& error);
const char* LaunchUsage();

}  // namespace game

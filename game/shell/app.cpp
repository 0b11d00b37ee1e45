/*
 * Runs one session of the game from a filled LaunchOptions. Run seeds the random generator, starts
 * the engine, hands the host, the ad network and the generator to the world's services, then
 * registers the scenes and loads the first one. Its loop feeds input, runs a frame, measures it
 * and lets the script check it, until a quit, a limit or a failed check. Scenes must be registered
 * before one is looked up by name. The exit code is 2 for an unknown scene and 1 for the other
 * failures found here.
 */
#include "game/shell/app.hpp"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "adnetwork/ad_network.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/replay.hpp"
#include "engine/script.hpp"
#include "game/ads/ad_config.hpp"
#include "game/base/random.hpp"
#include "game/shell/monkey.hpp"
#include "game/shell/screen_report.hpp"
#include "host/desktop_host.hpp"

namespace game {

namespace {
// Starts from the settings in force, so without --fetch-ad-config the address and fetchOnStart
// stay as they were. The two flags are written either way, off included.
void ConfigureAdControl(const LaunchOptions& o) {
  AdControlSettings ac = CurrentAdControlSettings();
  if (!o.fetchAdConfig.empty()) {
    ac.defaultUrl = o.fetchAdConfig;
    ac.fetchOnStart = true;
  }
  ac.allowLoopbackHttp = o.adConfigLoopbackHttp;
  ac.debugLog = o.adConfigDebug;
  SetAdControlSettings(ac);
}

// Resident memory of this process in MB (what the system counts, GL driver included).
double ResidentMb() {
  // The first two numbers in statm are the total and the resident size, both in pages: 25600
  // resident pages of 4096 bytes come out as 100 MB.
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long long size = 0, resident = 0;
  const int got = std::fscanf(f, "%llu %llu", &size, &resident);
  std::fclose(f);
  // The page size can't change while the process runs, so it is asked for once.
  static const long page = sysconf(_SC_PAGESIZE);
  // A short read gives 0, the same as a file that can't be opened; the frame log then shows 0.0.
  return got == 2 ? static_cast<double>(resident) * static_cast<double>(page) / (1 << 20) : 0;
}

// Failures go to the log, which shows them on stderr too, where a person running the
// command sees them.
void Fail(const std::string& line) {
  engine::Log("princess: " + line);
}
}  // namespace

std::string SceneNameList() {
  std::string out;
  // The separator goes in front of a name once `out` holds something, so no comma leads or trails,
  // and an empty registry gives an empty string.
  for (const std::string& name : engine::SceneRegistry::Get().Names())
    out += (out.empty() ? "" : ", ") + name;
  return out;
}

int Run(const LaunchOptions& o) {
  engine::EngineOptions eo;
  eo.headless = o.headless;
  eo.fixedDt = o.fixedDt;
  eo.unpaced = o.unpaced;
  eo.plainDrawing = o.plainDrawing;
  eo.renderer = o.renderer;
  eo.dataDir = o.dataDir;
  eo.width = o.width;
  eo.height = o.height;
  eo.rememberSize = !o.sizeGiven;
  // Scripted runs with fixed steps must repeat exactly, so they never take the clock's seed.
  if (o.seed >= 0)
    rng::Seed(static_cast<std::uint32_t>(o.seed));
  else if (o.fixedDt)
    rng::Seed(rng::kFixedSeed);
  else
    rng::SeedFromClock();
  engine::Engine eng(eo);
  if (!eng.ok()) {
    if (o.headless)
      std::fprintf(stderr, "princess: the engine couldn't start (see the log above)\n");
    else
      std::fprintf(stderr,
                   "princess: no window could be opened (see the log above). Without a display, "
                   "run it headless, e.g.\n  princess --headless --fixed-dt --frames 600 "
                   "--shots out --shot-at 300,599\n");
    return 1;
  }
  if (o.upright >= 0)
    screen::SetUpright(eng, o.upright == 1);
  else
    screen::ApplyStoredUpright(eng);
  // The desktop stands in for a phone's native host.
  host::DesktopHostSettings hs;
  hs.adsOn = o.adsOn;
  hs.videoReady = o.videoReady;
  hs.videoSeconds = o.videoSeconds;
  host::DesktopHost desktop(eng, hs);
  adnetwork::Settings ns;
  ns.failLoads = o.adNetworkFail;
  ns.neverFinish = o.adNetworkNeverFinish;
  adnetwork::Network network(eng, ns);
  // What the game's objects reach beyond the engine. The host and the network go before the
  // engine's world does: whatever its objects call while they go finds none.
  struct HandedIn {
    // A reference, so the destructor clears the world's own services and not a copy of them.
    engine::Services& services;
    // handedIn is declared after the host and the network, so C++ destroys it before them: both
    // pointers are null by the time their targets go. Keep that order of declarations.
    ~HandedIn() {
      services.host = nullptr;
      services.adNetwork = nullptr;
    }
  } handedIn{eng.world().services()};
  handedIn.services.host = &desktop;
  handedIn.services.adNetwork = &network;
  handedIn.services.random = &rng::Generator();
  ConfigureAdControl(o);
  RegisterScenes();
  engine::InputScript script;
  // Without --script the script stays as constructed, and the loop still feeds and checks it.
  if (!o.script.empty() && !engine::InputScript::Load(o.script, script)) return 1;
  std::string first = o.scene.empty() ? FirstSceneName() : o.scene;
  // Needs RegisterScenes to have run. Nothing has been built in the world by this function yet
  // when a wrong name ends the run.
  if (!engine::SceneRegistry::Get().Has(first)) {
    std::fprintf(stderr, "princess: there is no scene named %s; the scenes are %s\n", first.c_str(),
                 SceneNameList().c_str());
    return 2;
  }
  if (!o.scene.empty()) {
    // The scope closes with this block, before the first scene is loaded.
    engine::World::BuildScope scope(eng.world());
    BuildStartupObjects(eng.world());
  }
  // The first scene's pictures are decoded off this thread too; start-up waits for them.
  const std::vector<std::string> firstAssets =
      engine::SceneRegistry::Get().AssetsOf(first, eng.world());
  // none_of is true for an empty list, so without the first test a scene that lists no assets
  // would be reported as a missing folder. One file found, picture or json, is enough, and the
  // message doesn't stop the run.
  if (!firstAssets.empty() &&
      std::none_of(firstAssets.begin(), firstAssets.end(), [&](const std::string& path) {
        return eng.assets().Exists(path, ".png") || eng.assets().Exists(path, ".json");
      }))
    Fail("the asset folder " + eng.assets().root().string() +
         " holds none of the game's pictures; set PRINCESS_ASSET_ROOT to the folder that "
         "does (a build makes it as build/default/assets)");
  eng.assets().PreloadNow(firstAssets);
  eng.world().LoadSceneNow(first);
  // A log that can't be opened costs only the log: the pointer stays null, each later use tests
  // it, and the game runs on.
  std::FILE* frameLog = o.frameLog.empty() ? nullptr : std::fopen(o.frameLog.c_str(), "w");
  if (!o.frameLog.empty() && !frameLog)
    engine::Log("Frame log " + o.frameLog + " couldn't be opened");
  if (frameLog)
    std::fprintf(frameLog,
                 "frame\tscene\twork_ms\tdraw_ms\tdraw_calls\ttriangles\tscreens\tepoch_ms\treplay_"
                 "ms\trss_mb\ttextures_mb\tfloor_ms\n");
  // --replay-drawing records and replays the even frames; the odd ones time the engine's
  // drawing without the recording's copies.
  std::vector<engine::DrawList::SentBatch> sent;
  engine::FloorFrame floor;

  // Without --seed the monkey takes the fixed seed even when the game's own choices were seeded
  // from the clock.
  std::unique_ptr<Monkey> monkey;
  if (o.monkeyEvents > 0)
    monkey = std::make_unique<Monkey>(
        o.seed >= 0 ? static_cast<std::uint32_t>(o.seed) : rng::kFixedSeed, o.monkeyEvents);

  // The script's promises about the log hold for lines logged from here on.
  engine::LogWatch logWatch(script.LogFragments());
  int exitCode = 0;
  long framesRun = 0;
  size_t shotsAsked = 0;
  for (long frame = 0; !eng.quitRequested(); ++frame) {
    // Frames count from 0, so --frames 600 runs 0 to 599 and --frames 0 runs none. A negative
    // limit never ends the loop.
    if (o.frames >= 0 && frame >= o.frames) break;
    if (monkey && !monkey->Feed(eng)) break;
    script.Feed(eng, frame);
    // A screenshot is queued before its frame is drawn, while a layout report is written after it,
    // once the frame has run.
    if (std::find(o.shotAt.begin(), o.shotAt.end(), frame) != o.shotAt.end()) {
      eng.QueueScreenshot(std::filesystem::path(o.shotsDir) /
                          ("frame-" + std::to_string(frame) + ".png"));
      ++shotsAsked;
    }
    const bool replay = o.replayDrawing && frame % 2 == 0;
    // Set on every frame, because the null on the others is what turns the recording off again.
    eng.RecordSubmits(replay ? &sent : nullptr);
    eng.Frame();
    // A count, not an index: after frame 599 it is 600. It stays right whichever way the loop
    // ends, and Unreached relies on it below.
    framesRun = frame + 1;
    if (std::find(o.layoutAt.begin(), o.layoutAt.end(), frame) != o.layoutAt.end())
      screen::WriteLayoutReport(eng, o.layoutDir, frame);
    // Taken before the replay and the floor drawing, so epoch_ms leaves out the time they add.
    const auto frameEnd = std::chrono::system_clock::now();
    // The dashes keep the number of columns the same on frames that aren't replayed.
    std::string replayMs = "-", floorMs = "-";
    if (replay) {
      replayMs = std::to_string(engine::ReplaySubmits(eng, sent) * 1000);
      // Emptied so that no batch of this frame is left over for the next replay.
      sent.clear();
      floorMs = std::to_string(floor.Draw(eng) * 1000);
    }
    if (frameLog) {
      const auto& c = eng.lastFrame();
      std::fprintf(
          frameLog, "%ld\t%s\t%.3f\t%.3f\t%d\t%d\t%.3f\t%llu\t%s\t%.1f\t%.1f\t%s\n", frame,
          c.scene.c_str(), c.work * 1000, c.draw * 1000, c.drawCalls, c.triangles, c.screens,
          static_cast<unsigned long long>(
              std::chrono::duration_cast<std::chrono::milliseconds>(frameEnd.time_since_epoch())
                  .count()),
          replayMs.c_str(), ResidentMb(),
          static_cast<double>(engine::Texture::LiveBytes()) / (1 << 20), floorMs.c_str());
    }
    if (monkey) monkey->FrameDone(eng);
    // Every failure of this frame is logged before the loop stops.
    const std::vector<std::string> failed = script.Check(eng, frame, &logWatch);
    for (const std::string& f : failed) Fail(f);
    if (!failed.empty()) {
      exitCode = 1;
      break;
    }
  }
  if (frameLog) std::fclose(frameLog);
  if (monkey) std::printf("%s\n", monkey->Summary().c_str());
  // Asked only after a run without failures: one stopped early by a failed check leaves later
  // script steps unreached as a matter of course, and listing them would bury the real cause.
  if (exitCode == 0)
    for (const std::string& f : script.Unreached(framesRun)) {
      Fail(f);
      exitCode = 1;
    }
  // shotsAsked counts only frames that were reached, so --shot-at 900 with --frames 600 asks for
  // nothing and doesn't fail here.
  if (shotsAsked > 0 && eng.screenshotsWritten() == 0) {
    Fail("none of the " + std::to_string(shotsAsked) + " screenshots asked for could be written");
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace game

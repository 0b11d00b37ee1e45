// 100,000 monkey events (or as many as asked) on the grown-ups' gate; prints the figures and
// fails if the gate was ever passed or its question ever reached.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/shell/app.hpp"
#include "host/native_host.hpp"
#include "tests/family/gate_monkey.hpp"

namespace {
// Answers each Call with false and does not pass it on to NativeHost, so nothing the monkey sets
// off reaches the platform that way.
class QuietHost : public host::NativeHost {
 public:
  host::Value Call(std::string_view, const std::vector<host::Value>&) override { return false; }
};
}  // namespace

int main(int argc, char** argv) {
  const long events = argc > 1 ? std::atol(argv[1]) : 100000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 5);
  const auto data = std::filesystem::temp_directory_path() / "gate-monkey-bench";
  // Saved data from an earlier run would give this one a different start.
  std::filesystem::remove_all(data);
  // Declared before the engine so that it is destroyed after it: the engine's services keep a
  // pointer to it.
  QuietHost quiet;
  engine::EngineOptions o;
  o.headless = true;
  o.fixedDt = true;
  o.width = 188;
  o.height = 334;
  o.dataDir = data;
  o.assetRoot = GATE_ASSET_ROOT;
  engine::Engine eng(o);
  // Status 2 tells a failed start from status 1, a gate that gave way.
  if (!eng.ok()) return 2;
  eng.world().services().host = &quiet;
  engine::SetLogToStderr(false);
  game::RegisterScenes();
  {
    // The inner braces close the build scope before the first event is sent.
    engine::World::BuildScope scope(eng.world());
    game::BuildStartupObjects(eng.world());
  }
  const auto t0 = std::chrono::steady_clock::now();
  const gatemonkey::Result r = gatemonkey::Run(eng, seed, events);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%s\ngates opened %d, passed %d, frames on the question %ld, %.1f s\n",
              r.summary.c_str(), r.opened, r.passed, r.askFrames, s);
  std::filesystem::remove_all(data);
  // Opening the gate is no failure; only passing it or reaching its question is.
  return r.passed == 0 && r.askFrames == 0 ? 0 : 1;
}

#pragma once
// The input monkey against the grown-ups' gate alone: a scene with nothing but the gate,
// opened again whenever it closes. Shared by the gate's test and the longer bench run.
#include <cstdint>
#include <string>

#include "engine/engine.hpp"
#include "game/base/random.hpp"
#include "game/family/parental_gate.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/monkey.hpp"

namespace gatemonkey {

struct Result {
  int passed = 0;      // right answers typed
  int opened = 0;      // gates opened (the first and one after each close)
  long askFrames = 0;  // frames spent on the question step
  std::string summary;
};

inline game::ParentalGate* OpenGate(engine::World& w) {
  for (engine::GameObject* o : w.FindGameObjectsWithTag(game::ParentalGate::kTag))
    if (auto* g = o->GetComponent<game::ParentalGate>();
        g && g->step() != game::ParentalGate::Step::Closing)
      return g;
  return nullptr;
}

// Needs the game's scenes registered (game::RegisterScenes) on a running engine.
inline Result Run(engine::Engine& eng, std::uint32_t seed, long events) {
  engine::SceneRegistry::Get().Register("GateOnly", [](engine::World& w) {
    game::kit::MakeEventSystem(w);
    game::kit::MakeCanvas(w);
  });
  eng.world().LoadSceneNow("GateOnly");
  game::rng::Seed(seed);
  Result r;
  game::Monkey monkey(seed, events);
  while (monkey.Feed(eng)) {
    game::ParentalGate* g = OpenGate(eng.world());
    if (!g && eng.world().FindGameObjectsWithTag(game::ParentalGate::kTag).empty()) {
      game::ParentalGate::Open(eng.world(), [&r] { ++r.passed; });
      ++r.opened;
    } else if (g && g->step() == game::ParentalGate::Step::Ask) {
      ++r.askFrames;
    }
    eng.Frame();
    monkey.FrameDone(eng);
  }
  r.summary = monkey.Summary();
  return r;
}

}  // namespace gatemonkey

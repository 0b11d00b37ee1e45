/*
 * Runs effects in reverse by simulating each system afresh at an ever earlier time. OnEnable fills
 * two parallel lists, systems and their clocks, and Update moves each clock back and rebuilds its
 * system there.
 */
#include "game/ui/particle_reverse.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace game {

void ParticleSystemReverseSimulationSuperSimple::OnEnable() {
  if (!collected_) {
    collected_ = true;
    for (engine::ParticleSystem* ps :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>())
      particleSystems.emplace_back(ps);
    simulationTimes.assign(particleSystems.size(), 0);
  }
  std::fill(simulationTimes.begin(), simulationTimes.end(), 0.0f);
  if (!particleSystems.empty() && particleSystems[0])
    particleSystems[0]->Simulate(startTime, true, false);
}

void ParticleSystemReverseSimulationSuperSimple::Update() {
  if (particleSystems.empty()) return;
  if (engine::ParticleSystem* head = particleSystems[0].get()) head->Stop(true, true);
  const engine::Time& clock = gameObject().world().time;
  for (size_t i = particleSystems.size(); i-- > 0;) {
    engine::ParticleSystem* ps = particleSystems[i].get();
    // A destroyed system keeps its slot, so the indices of both lists still match.
    if (!ps) continue;
    engine::ParticleSettings& s = ps->settings();
    // A fixed seed, so every frame rebuilds the same particles.
    const bool autoSeed = s.autoRandomSeed;
    // Restored after Simulate, so the system's own setting survives the frame.
    s.autoRandomSeed = false;
    ps->Play(false);
    float dt = s.useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    simulationTimes[i] -= dt * s.simulationSpeed * simulationSpeedScale;
    // With startTime 2 and 0.1 s frames at speed 1, five frames give 2 - 0.5 = 1.5.
    float t = startTime + simulationTimes[i];
    ps->Simulate(t, false, false);
    s.autoRandomSeed = autoSeed;
    if (t < 0) {
      ps->Play(false);
      ps->Stop(false, true);
    }
  }
}

}  // namespace game

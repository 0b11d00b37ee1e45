#pragma once
// Plays the particle effects of its object backwards: from `startTime` seconds into the
// effect down to its start, after which it stays empty. Every frame each system is rebuilt
// from a fixed seed at a time that shrinks by the frame time (times its own simulation speed
// and `simulationSpeedScale`). Systems are collected once, on the first enable, from the
// object and its active descendants; the first one heads the effect. Each enable rewinds
// from `startTime` again.
#include <vector>

#include "engine/object.hpp"
#include "engine/particle_system.hpp"

namespace game {

class ParticleSystemReverseSimulationSuperSimple
    : public engine::Behaviour<ParticleSystemReverseSimulationSuperSimple> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<float> simulationTimes;  // seconds rewound so far, 0 or negative
  float startTime = 2;                 // scene
  float simulationSpeedScale = 1;      // scene

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool collected_ = false;
};

}  // namespace game

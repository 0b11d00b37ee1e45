// Cost of one frame of a busy effect: 2,000 live particles with gravity, spin and curves.
#include <benchmark/benchmark.h>

#include "engine/particles.hpp"

namespace {

engine::ParticleSettings Busy(int particles) {
  engine::ParticleSettings s;
  s.maxParticles = particles;
  s.startLifetime = {1.5f, 2.5f};
  s.emissionRate = static_cast<float>(particles) / 1.5f;  // keeps the pool full
  s.startSpeed = {50, 150};
  s.startSize = {4, 12};
  s.angularSpeed = {-180, 180};
  s.sizeOverLife = {{0, 0.2f}, {0.2f, 1}, {1, 0}};
  s.colorOverLife = {{0, {1, 1, 1, 0}}, {0.1f, {1, 0.9f, 0.6f, 1}}, {1, {1, 0.5f, 1, 0}}};
  s.shape = engine::EmitterShape::Circle;
  s.radius = 40;
  s.gravity = {0, -60};
  s.autoRandomSeed = false;
  return s;
}

void BM_FrameUpdate(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  engine::ParticleEmitter emitter(Busy(count));
  emitter.Simulate(3.0f, true);
  emitter.Play();
  for (auto _ : state) {
    emitter.Update(1.0f / 60.0f);
    benchmark::DoNotOptimize(emitter.particles().data());
  }
  state.counters["particles"] = emitter.particleCount();
}
BENCHMARK(BM_FrameUpdate)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FastForward(benchmark::State& state) {
  // What a rewinding effect pays every frame: a fresh 2 s fast-forward.
  engine::ParticleEmitter emitter(Busy(2000));
  for (auto _ : state) {
    emitter.Simulate(2.0f, true);
    benchmark::DoNotOptimize(emitter.particles().data());
  }
}
BENCHMARK(BM_FastForward)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of one frame's Update with many running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "tween/tween.hpp"

namespace {

// N float tweens, long enough that none ends during the measurement.
void BM_UpdateFloatTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  tween::Manager manager;
  std::vector<float> values(count, 0.f);
  for (std::size_t i = 0; i < count; ++i) {
    float* value = &values[i];
    tween::To(
        manager, [value] { return *value; }, [value](float v) { *value = v; }, 100.f, 1e6f);
  }
  manager.Update(0);  // start them all
  for (auto _ : state) {
    manager.Update(1 / 60.f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1000)->Arg(10000);

// The same count with an ease that does more work, in endless short loops (restarts included).
void BM_UpdateLoopingElasticTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  tween::Manager manager;
  std::vector<float> values(count, 0.f);
  for (std::size_t i = 0; i < count; ++i) {
    float* value = &values[i];
    tween::To(
        manager, [value] { return *value; }, [value](float v) { *value = v; }, 100.f, 0.5f)
        .SetEase(tween::Ease::kOutElastic)
        .SetLoops(-1);
  }
  manager.Update(0);
  for (auto _ : state) {
    manager.Update(1 / 60.f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateLoopingElasticTweens)->Arg(1000)->Arg(10000);

// Sequences of three steps each, as the interface's pop-ins and bounces use them.
void BM_UpdateSequences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  tween::Manager manager;
  std::vector<float> values(count, 0.f);
  for (std::size_t i = 0; i < count; ++i) {
    float* value = &values[i];
    auto get = [value] { return *value; };
    auto set = [value](float v) { *value = v; };
    tween::NewSequence(manager)
        .Append(tween::To(manager, get, set, 1.f, 0.4f))
        .Append(tween::To(manager, get, set, 2.f, 0.4f))
        .AppendCallback([] {})
        .Append(tween::To(manager, get, set, 0.f, 0.2f))
        .SetLoops(-1);
  }
  manager.Update(0);
  for (auto _ : state) {
    manager.Update(1 / 60.f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateSequences)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

// Cost of preference writes and of the per-frame commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs.hpp"

namespace {

// Gives each benchmark a store in a new folder of its own, so no keys are left over from an
// earlier run.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path
    // afterwards.
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_.Open(dir_ / "prefs.db");
  }
  // The store closes before its folder goes. The error_code form of remove_all reports failure
  // without throwing, which a destructor must not do.
  ~TempStore() {
    store_.Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::PreferenceStore& store() { return store_; }

 private:
  std::filesystem::path dir_;
  engine::PreferenceStore store_{[](std::string_view) {}};
};

// Keys run from dressBtn_0_lock upwards. BM_OpenThousandKeys reads dressBtn_7_lock by name, so a
// change of pattern must be made there too.
std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("dressBtn_" + std::to_string(i) + "_lock");
  return keys;
}

// 1,000 writes (integers, floats and texts over 1,000 keys) and the one commit that saves them.
void BM_ThousandWritesAndOneCommit(benchmark::State& state) {
  TempStore temp;
  auto& store = temp.store();
  const auto keys = Keys(1000);
  // The round number makes the values differ from those of the pass before, so the writes are real
  // changes.
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 1000; ++i) {
      // The type depends on the index alone, so a key keeps its type in all passes: 334 integers,
      // 333 floats and 333 texts.
      switch (i % 3) {
        case 0:
          store.SetInt(keys[i], round);
          break;
        case 1:
          store.SetFloat(keys[i], static_cast<float>(round) * 0.25f);
          break;
        default:
          store.SetString(keys[i], std::to_string(round));
          break;
      }
    }
    if (!store.CommitIfDirty()) state.SkipWithError("commit failed");
  }
  // Items are single writes, so the rate reads as writes per second, with the commit's cost spread
  // over them.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandWritesAndOneCommit)->Unit(benchmark::kMillisecond);

// The same 1,000 writes without the commit: the in-memory part alone.
void BM_ThousandWritesInMemory(benchmark::State& state) {
  TempStore temp;
  auto& store = temp.store();
  const auto keys = Keys(1000);
  int round = 0;
  for (auto _ : state) {
    ++round;
    // These are all integers, where the benchmark above mixes three types, so the two times differ
    // by more than the commit.
    for (int i = 0; i < 1000; ++i) store.SetInt(keys[i], round);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandWritesInMemory)->Unit(benchmark::kMicrosecond);

// A typical frame: one changed key in a store of 1,000, committed.
void BM_OneWriteCommitted(benchmark::State& state) {
  TempStore temp;
  auto& store = temp.store();
  for (const auto& key : Keys(1000)) store.SetInt(key, 1);
  // Saves the 1,000 keys before timing, so the timed commits don't carry them.
  store.CommitIfDirty();
  int round = 0;
  for (auto _ : state) {
    // This key is not among the 1,000: the first pass adds it and later passes change it.
    store.SetInt("start_counter", ++round);
    if (!store.CommitIfDirty()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_OneWriteCommitted)->Unit(benchmark::kMicrosecond);

// Opening a store of 1,000 keys (check and load), as at start-up.
void BM_OpenThousandKeys(benchmark::State& state) {
  TempStore temp;
  for (const auto& key : Keys(1000)) temp.store().SetString(key, "some value");
  temp.store().Close();
  const auto path = temp.store().path();
  for (auto _ : state) {
    // A new store in each pass makes Open start from nothing. Its destruction at the end of the
    // pass is timed too.
    engine::PreferenceStore store([](std::string_view) {});
    if (!store.Open(path)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(store.GetString("dressBtn_7_lock"));
  }
}
BENCHMARK(BM_OpenThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

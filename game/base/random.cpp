#include "game/base/random.hpp"

#include <chrono>

namespace game::rng {

std::mt19937& Generator() {
  static std::mt19937 generator(kFixedSeed);
  return generator;
}

void Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

void SeedFromClock() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Range(int a, int b) {
  if (a >= b) return a;
  // The span is counted in 64 bits: b - a may not fit an int.
  const std::int64_t span = static_cast<std::int64_t>(b) - a;
  std::uniform_int_distribution<std::int64_t> pick(0, span - 1);
  return static_cast<int>(a + pick(Generator()));
}

float RangeF(float a, float b) {
  if (!(a < b)) return a;
  std::uniform_real_distribution<float> pick(a, b);
  return pick(Generator());
}

}  // namespace game::rng

/*
 * Keeps one Mersenne Twister for the whole process and draws from it, or from a generator the
 * caller passes.
 */
#include "game/base/random.hpp"

#include <chrono>

namespace game::rng {

std::mt19937& Generator() {
  static std::mt19937 generator(kFixedSeed);
  return generator;
}

std::mt19937& Of(const engine::Services& services) {
  return services.random ? *services.random : Generator();
}

void Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

void SeedFromClock() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Range(int a, int b) {
  return Range(Generator(), a, b);
}

int Range(std::mt19937& generator, int a, int b) {
  if (a >= b) return a;
  // The span is counted in 64 bits: b - a may not fit an int.
  const std::int64_t span = static_cast<std::int64_t>(b) - a;
  // Both ends of this distribution are included, so the 1 taken off keeps b out: bounds 3 and 6
  // give 3, 4 or 5.
  std::uniform_int_distribution<std::int64_t> pick(0, span - 1);
  return static_cast<int>(a + pick(generator));
}

float RangeF(float a, float b) {
  return RangeF(Generator(), a, b);
}

float RangeF(std::mt19937& generator, float a, float b) {
  // Written as a negation so that a NaN bound also returns a.
  if (!(a < b)) return a;
  std::uniform_real_distribution<float> pick(a, b);
  return pick(generator);
}

}  // namespace game::rng

#pragma once
// The one random generator of the game: shuffles, random animations and every other random
// choice draw from it, so a scripted run with fixed steps repeats exactly. Normal play seeds
// it from the clock; `--fixed-dt` seeds it with kFixedSeed unless `--seed` gives another;
// tests seed it themselves.
#include <cstdint>
#include <random>

#include "engine/services.hpp"

namespace game::rng {

inline constexpr std::uint32_t kFixedSeed = 20261226;

std::mt19937& Generator();
// The generator handed to a world (the program hands in Generator()); Generator() when none
// was.
std::mt19937& Of(const engine::Services& services);
void Seed(std::uint32_t seed);
// Seeds from the clock (what normal play does at start-up).
void SeedFromClock();
// An integer in [a, b), like the engine's integer random range; a >= b gives a. Never
// overflows, whatever the bounds.
int Range(int a, int b);
int Range(std::mt19937& generator, int a, int b);
// A float in [a, b]; a > b gives a.
float RangeF(float a, float b);
float RangeF(std::mt19937& generator, float a, float b);

}  // namespace game::rng

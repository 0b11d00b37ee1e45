/*
 * Runs seeded noise through a two-state filter with a moving centre, shapes it with the caller's
 * envelope and mixes it into the buffer.
 */
#pragma once
// Template part of sound_synth.hpp.
#include <cmath>
#include <numbers>

namespace artgen::sound {

template <class Env>
void AddFilteredNoise(Buffer& out, double startSec, double lengthSec, double hz0, double hz1,
                      double q, double gain, double pan, std::uint64_t seed, Env env) {
  Rng rng(seed);
  const auto start = static_cast<std::size_t>(startSec * kRate);
  const auto n = static_cast<std::size_t>(lengthSec * kRate);
  // State-variable filter (Chamberlin), stable for the frequencies used here.
  double low = 0, band = 0;
  const double damp = 1.0 / q;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Equal times give equal ratios: from 200 to 800 Hz the midpoint is 400. Both ends must be
    // above zero.
    const double hz = hz0 * std::pow(hz1 / hz0, t / lengthSec);
    const double f = 2 * std::sin(std::numbers::pi * hz / kRate);
    const double x = rng.Bipolar();
    low += f * band;
    const double high = x - low - damp * band;
    band += f * high;
    out.Add(start + i, band * gain * env(t), pan);
  }
}

}  // namespace artgen::sound

/*
 * Simulates the particles of one emitter in small time steps. Update cuts a frame into equal
 * steps, while Simulate runs fixed steps and then pauses; both go through Step, which moves the
 * living, drops the dead, emits new ones and refreshes size and colour. BeginRun checks the
 * settings and seeds random_, from which all of a particle's draws come, so the same seed,
 * settings and steps repeat a run. Emission has its own flag, emitting_, because a run stays
 * Playing after its last birth until the particles are gone.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "engine/log.hpp"

namespace engine {
namespace {

constexpr float kMinDuration = 0.01f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// One bit for each kind of problem, so that warned_ can remember them all in a single number.
enum Problem : unsigned {
  kBadDuration = 1u << 0,
  kBadRate = 1u << 1,
  kBadMax = 1u << 2,
  kBadSpeed = 1u << 3,
  kUnsortedKeys = 1u << 4,
  kBadTime = 1u << 5,
};

std::atomic<std::uint64_t>& SeedCounter() {
  // Created on first use. It is atomic so that emitters on different threads draw different
  // counter values.
  static std::atomic<std::uint64_t> counter{
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
  return counter;
}

// Seeds for autoRandomSeed: different on every play and in every run of the program.
std::uint32_t FreshSeed() {
  // A SplitMix64 step. fetch_add returns the old value, so the increment is added again to get the
  // new one; the mixing below makes neighbouring counts give unlike seeds.
  std::uint64_t z = SeedCounter().fetch_add(0x9e3779b97f4a7c15ULL) + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// With u from 0 up to 1, a range of 2 to 6 and u = 0.25 gives 3.
float Draw(const ParticleRange& r, float u) {
  return r.min + (r.max - r.min) * u;
}

// Linear between keys and flat outside them: keys (0, 1) and (1, 0) give 0.75 at t = 0.25. No keys
// give 1, which leaves the start size unchanged.
float Evaluate(const std::vector<CurveKey>& keys, float t) {
  if (keys.empty()) return 1;
  if (t <= keys.front().t) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const CurveKey& b = keys[i];
    // With sorted keys this strict test means a.t <= t < b.t, so the division below never has a
    // zero divisor, even when two keys share a time.
    if (t < b.t) {
      const CurveKey& a = keys[i - 1];
      float f = (t - a.t) / (b.t - a.t);
      return a.value + (b.value - a.value) * f;
    }
  }
  return keys.back().value;
}

Color Evaluate(const std::vector<GradientKey>& keys, float t) {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().t) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const GradientKey& b = keys[i];
    if (t < b.t) {
      const GradientKey& a = keys[i - 1];
      float f = (t - a.t) / (b.t - a.t);
      return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
              a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
    }
  }
  return keys.back().color;
}

template <typename Key>
bool Sorted(const std::vector<Key>& keys) {
  // Equal times count as sorted; two keys at one time make a jump.
  return std::is_sorted(keys.begin(), keys.end(),
                        [](const Key& a, const Key& b) { return a.t < b.t; });
}

void Move(Particle& p, Vec2 gravity, float h) {
  // Velocity changes first and the position uses the new one, so the path depends slightly on the
  // step length.
  p.velocity += gravity * h;
  p.position += p.velocity * h;
  p.rotation += p.angularSpeed * h;
}

}  // namespace

void SeedFreshParticleSeeds(std::uint64_t seed) {
  // Fixes the start of the seed series, so the automatic seeds that follow can be repeated.
  SeedCounter().store(seed);
}

// PCG32 (O'Neill): small, fast and the same on every platform, unlike the standard
// library's distributions.
void ParticleEmitter::Random::Seed(std::uint32_t seed) {
  state = 0;
  // The increment must be odd for the generator to reach its full period.
  inc = (0xda3e39cb94b95bdbULL << 1u) | 1u;
  Next();
  state += seed;
  Next();
}

std::uint32_t ParticleEmitter::Random::Next() {
  std::uint64_t old = state;
  state = old * 6364136223846793005ULL + inc;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // Rotates right by rot. The mask turns a left shift of 32, undefined for this type, into 0 when
  // rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float ParticleEmitter::Random::Unit() {
  // The top 24 bits fit a float exactly, so the result can be 0 but never rounds up to 1.
  return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, ParticleLogSink sink)
    : settings_(std::move(settings)), sink_(std::move(sink)) {}

void ParticleEmitter::Warn(unsigned bit, std::string_view line) {
  if (warned_ & bit) return;
  warned_ |= bit;
  LogThrough(sink_, line);
}

// Bad values are used in their nearest sound form; each kind is logged once per emitter.
void ParticleEmitter::CheckSettings() {
  const ParticleSettings& s = settings_;
  // Written as a negated comparison so that a NaN is reported too.
  if (!(s.duration >= kMinDuration))
    Warn(kBadDuration,
         "particles: duration " + std::to_string(s.duration) + " is too short; using 0.01 s");
  if (!(s.emissionRate >= 0))
    Warn(kBadRate, "particles: negative emission rate; emitting none over time");
  if (s.maxParticles < 0) Warn(kBadMax, "particles: negative max particles; making none");
  if (!(s.simulationSpeed >= 0))
    Warn(kBadSpeed, "particles: negative simulation speed; standing still");
  if (!Sorted(s.sizeOverLife) || !Sorted(s.colorOverLife))
    Warn(kUnsortedKeys, "particles: over-life keys are not in order of t");
}

// Leaves living particles alone: Play after Stop starts a new run among the old ones, while
// Restart clears them first.
void ParticleEmitter::BeginRun() {
  CheckSettings();
  seed_ = settings_.autoRandomSeed ? FreshSeed() : settings_.randomSeed;
  random_.Seed(seed_);
  time_ = 0;
  pending_ = 0;
  emitting_ = true;
  state_ = State::Playing;
  // The cap limits only the memory taken up front; the vector can still grow past it.
  particles_.reserve(static_cast<std::size_t>(std::clamp(settings_.maxParticles, 0, 10000)));
}

void ParticleEmitter::Play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Paused) {
    // Resuming keeps the clock, the carried fraction and the random state.
    state_ = State::Playing;
    return;
  }
  BeginRun();
}

void ParticleEmitter::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

// Ends emission but keeps the particles; Update goes on moving them until they die.
void ParticleEmitter::Stop() {
  state_ = State::Stopped;
  emitting_ = false;
  time_ = 0;
  pending_ = 0;
}

void ParticleEmitter::Clear() {
  particles_.clear();
  // With emission over and nothing left alive, the run is finished at once.
  if (state_ == State::Playing && !emitting_) state_ = State::Stopped;
}

void ParticleEmitter::Restart() {
  particles_.clear();
  BeginRun();
}

void ParticleEmitter::Simulate(float seconds, bool restart) {
  if (restart) {
    Restart();
  } else if (state_ == State::Stopped) {
    BeginRun();
  }
  state_ = State::Playing;
  if (std::isfinite(seconds) && seconds > 0) {
    // Whole fixed steps, then what is left, so that Simulate(k * kFixedStep) matches k
    // frames of kFixedStep.
    auto whole = static_cast<long>(std::floor(seconds / kFixedStep + 1e-4f));
    for (long i = 0; i < whole; ++i) Step(kFixedStep);
    float rest = seconds - static_cast<float>(whole) * kFixedStep;
    if (rest > kFixedStep * 1e-3f) Step(rest);
  } else if (!std::isfinite(seconds)) {
    Warn(kBadTime, "particles: simulate time is not a number; not advancing");
  }
  // Step may already have ended the run, and that state is kept.
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleEmitter::Update(float dt) {
  if (state_ == State::Paused) return;
  float total = dt * std::max(settings_.simulationSpeed, 0.0f);
  if (!std::isfinite(total)) {
    Warn(kBadTime, "particles: frame time is not a number; not advancing");
    return;
  }
  if (total <= 0) return;
  // A frame of 2.5 fixed steps becomes 3 equal ones. The small subtraction keeps a frame a hair
  // over one step from being split in two.
  auto steps = static_cast<long>(std::ceil(total / kFixedStep - 1e-4f));
  steps = std::max(steps, 1L);
  float h = total / static_cast<float>(steps);
  for (long i = 0; i < steps; ++i) Step(h);
}

void ParticleEmitter::Step(float h) {
  const Vec2 gravity = settings_.gravity;
  // The living move before Emit, since Spawn already moves newborns through their share of the
  // step. The dead go first as well, to free places under maxParticles.
  for (Particle& p : particles_) {
    p.age += h;
    if (p.age < p.lifetime) Move(p, gravity, h);
  }
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });
  if (state_ == State::Playing && emitting_) Emit(h);
  for (Particle& p : particles_) Refresh(p);
  // A finished run stops by itself once its last particle has gone.
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

// Emission over one step, cycle by cycle: a step may cross the end of a cycle. Particles
// born inside the step are aged by the part of the step after their birth.
void ParticleEmitter::Emit(float h) {
  const float duration = std::max(settings_.duration, kMinDuration);
  const double rate = std::max(static_cast<double>(settings_.emissionRate), 0.0);
  float remaining = h;
  for (int guard = 0; remaining > 0 && emitting_ && guard < 1000; ++guard) {
    const float start = time_;
    const bool reachesEnd = remaining >= duration - start;
    const float span = reachesEnd ? duration - start : remaining;
    const float end = start + span;

    if (rate > 0 && span > 0) {
      // pending_ carries the fraction of a particle between steps. With rate 10, 0.5 pending and a
      // span of 0.1 it reaches 1.5: one is born, 0.5 stays, and the birth lies (1 - 0.5) / 10 =
      // 0.05 after start.
      double before = pending_;
      pending_ += rate * span;
      auto count = static_cast<long>(std::floor(pending_));
      pending_ -= static_cast<double>(count);
      for (long k = 1; k <= count; ++k) {
        auto born = static_cast<float>((static_cast<double>(k) - before) / rate);  // after start
        Spawn(remaining - std::min(born, span));
      }
    }
    for (const ParticleBurst& burst : settings_.bursts) {
      // The end is excluded, so a burst on the border of two steps fires once, in the later one.
      if (burst.time >= start && burst.time < end) {
        for (int i = 0; i < burst.count; ++i) Spawn(remaining - (burst.time - start));
      }
    }

    remaining -= span;
    if (reachesEnd) {
      if (settings_.looping) {
        time_ = 0;
      } else {
        time_ = duration;
        emitting_ = false;
      }
    } else {
      time_ = end;
    }
  }
}

void ParticleEmitter::Spawn(float preAge) {
  // Every particle takes the same seven draws, whatever the shape, so that one setting
  // does not shift the random numbers of the others.
  const ParticleSettings& s = settings_;
  float uLife = random_.Unit(), uSpeed = random_.Unit(), uSize = random_.Unit();
  float uRot = random_.Unit(), uSpin = random_.Unit(), u1 = random_.Unit(), u2 = random_.Unit();
  // Tested after the draws, so a full emitter uses up random numbers just as one with room does.
  if (static_cast<int>(particles_.size()) >= s.maxParticles) return;

  Particle p;
  p.lifetime = std::max(Draw(s.startLifetime, uLife), 0.0f);
  p.startSize = Draw(s.startSize, uSize);
  p.rotation = Draw(s.startRotation, uRot);
  p.angularSpeed = Draw(s.angularSpeed, uSpin);
  float speed = Draw(s.startSpeed, uSpeed);
  float heading = 0;  // degrees
  Vec2 offset;
  switch (s.shape) {
    case EmitterShape::Point:
      heading = 360.0f * u1;
      break;
    case EmitterShape::Circle: {
      heading = 360.0f * u1;
      float r = s.radius * std::sqrt(u2);  // even over the disc's area
      // The offset points along the heading, so a positive speed carries the particle away from
      // the centre.
      offset = {std::cos(heading * kDegToRad) * r, std::sin(heading * kDegToRad) * r};
      break;
    }
    case EmitterShape::Cone: {
      // Spreads evenly to both sides: direction 30, angle 10 and u1 = 0.75 give 35 degrees. The
      // birthplace lies on a line across the direction, up to radius either way.
      heading = s.direction + s.angle * (2 * u1 - 1);
      float across = s.radius * (2 * u2 - 1);
      float d = s.direction * kDegToRad;
      offset = {-std::sin(d) * across, std::cos(d) * across};
      break;
    }
  }
  p.position = origin_ + offset;
  p.velocity = {std::cos(heading * kDegToRad) * speed, std::sin(heading * kDegToRad) * speed};

  if (preAge > 0) {
    p.age = preAge;
    // A particle whose life ended within the step it was born in is never stored.
    if (!(p.age < p.lifetime)) return;
    Move(p, s.gravity, preAge);
  } else if (!(p.lifetime > 0)) {
    return;
  }
  Refresh(p);
  particles_.push_back(p);
}

void ParticleEmitter::Refresh(Particle& p) const {
  float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
  // Worked out from the start values each time, so nothing builds up from step to step.
  p.size = p.startSize * Evaluate(settings_.sizeOverLife, t);
  p.color = settings_.startColor * Evaluate(settings_.colorOverLife, t);
}

}  // namespace engine

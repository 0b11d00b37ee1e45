#pragma once
// A 2D particle emitter: a deterministic simulation that knows nothing of drawing. It
// advances in fixed steps of at most kFixedStep seconds, so a seed and a sequence of
// frame times always give the same particles, and Simulate(t) lands where a play advanced
// frame by frame for t seconds would. Positions are in canvas units, y up, angles in
// degrees, times in seconds. Main thread only.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

// Receives one line per problem. An empty sink writes the line to stderr.
using ParticleLogSink = std::function<void(std::string_view)>;

// A value drawn uniformly between min and max for every new particle.
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: implicit on purpose
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// `count` particles at `time` seconds into every cycle, time in [0, duration).
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// Keys over a particle's life, t from 0 (born) to 1 (dies), in increasing t; between keys
// values are interpolated linearly, outside them the nearest key holds.
struct CurveKey {
  float t = 0;
  float value = 1;
};
struct GradientKey {
  float t = 0;
  Color color;
};

enum class EmitterShape {
  Point,   // from the origin in every direction
  Circle,  // from anywhere inside `radius`, moving away from the centre
  Cone,    // from a base 2 * `radius` wide, within `angle` either side of `direction`
};

// Everything an effect is made of. May be changed between frames; changes count from the
// next step (curves and colours also for the particles already alive).
struct ParticleSettings {
  float duration = 5;       // one emission cycle, seconds
  bool looping = true;      // cycles repeat; otherwise emission ends after one
  float emissionRate = 10;  // particles per second of emitter time
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;       // new particles beyond this are not made
  float simulationSpeed = 1;     // multiplies the frame time given to Update
  bool useUnscaledTime = false;  // for the owner, which picks the frame time it passes

  std::uint32_t randomSeed = 0;
  bool autoRandomSeed = true;  // every fresh play picks a new seed instead of randomSeed

  ParticleRange startLifetime{5};
  ParticleRange startSpeed{5};     // units per second
  ParticleRange startSize{1};      // units
  ParticleRange startRotation{0};  // degrees
  ParticleRange angularSpeed{0};   // degrees per second
  Color startColor;

  std::vector<CurveKey> sizeOverLife;      // multiplies the start size; empty: 1
  std::vector<GradientKey> colorOverLife;  // multiplies startColor; empty: white

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;      // circle radius, or half the cone's base
  float angle = 25;      // cone: spread either side of direction, degrees
  float direction = 90;  // cone: degrees, 90 is up
  Vec2 gravity;          // units per second squared, added to every particle's velocity
};

struct Particle {
  Vec2 position;       // emitter space (see ParticleEmitter::SetOrigin)
  Vec2 velocity;       // units per second
  float size = 1;      // units, with the size curve applied
  float rotation = 0;  // degrees
  Color color;         // with the gradient applied
  float age = 0;       // seconds
  float lifetime = 1;  // seconds; the particle goes when age reaches it
  float startSize = 1;
  float angularSpeed = 0;
};

class ParticleEmitter {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit ParticleEmitter(ParticleSettings settings = {}, ParticleLogSink sink = {});

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // Where new particles start (plus the shape's offset). Left at (0, 0), particles live in
  // the owner's local space; set every frame to the owner's world position, they stay put
  // in the world while the owner moves.
  void SetOrigin(Vec2 origin) { origin_ = origin; }
  Vec2 origin() const { return origin_; }

  // Starts emitting. Paused: resumes. Playing: nothing. Stopped: a fresh run from cycle
  // time 0 with a new seed (autoRandomSeed) or randomSeed; live particles are kept.
  void Play();
  // Holds everything as it is; Update does nothing until Play.
  void Pause();
  // Ends emission; the particles alive go on moving and die of age. The next Play is fresh.
  void Stop();
  // Removes every particle; emission state is unchanged.
  void Clear();
  // Clear, then a fresh run (as Play after Stop).
  void Restart();
  // Advances by `seconds` of emitter time (simulationSpeed is not applied) in steps of
  // kFixedStep, starting a fresh run first when `restart` or when stopped, and leaves the
  // emitter paused there: the state is what was asked for until Play resumes it.
  // seconds <= 0 only restarts and pauses.
  void Simulate(float seconds, bool restart = true);
  // One frame: advances by dt * simulationSpeed (unless paused), split in equal steps of at
  // most kFixedStep. The owner passes scaled or unscaled frame time per useUnscaledTime.
  void Update(float dt);

  // Playing or living out a finished non-looping run; false once stopped or paused.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  // Making new particles now (playing, within the run).
  bool IsEmitting() const { return state_ == State::Playing && emitting_; }
  // Has particles, or will make more.
  bool IsAlive() const { return !particles_.empty() || (state_ != State::Stopped && emitting_); }

  // Seconds into the current cycle.
  float time() const { return time_; }
  // The seed of the current run.
  std::uint32_t seed() const { return seed_; }

  // The live particles, oldest first; valid until the next call that changes the emitter.
  std::span<const Particle> particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

 private:
  enum class State { Stopped, Playing, Paused };
  struct Random {
    std::uint64_t state = 0, inc = 1;
    void Seed(std::uint32_t seed);
    std::uint32_t Next();
    float Unit();  // [0, 1)
  };

  void BeginRun();
  void Step(float h);
  void Emit(float h);
  void Spawn(float preAge);
  void Refresh(Particle& p) const;
  void CheckSettings();
  void Warn(unsigned bit, std::string_view line);

  ParticleSettings settings_;
  ParticleLogSink sink_;
  unsigned warned_ = 0;  // problems already logged, one bit each
  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0;
  double pending_ = 0;  // fraction of a particle owed by the emission rate
  std::uint32_t seed_ = 0;
  Random random_;
  Vec2 origin_;
  std::vector<Particle> particles_;
};

// Fresh seeds (autoRandomSeed) follow from this value from now on: runs with fixed steps
// seed it with a constant so that every effect repeats exactly.
void SeedFreshParticleSeeds(std::uint64_t seed);

}  // namespace engine

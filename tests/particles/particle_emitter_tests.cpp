// The particle emitter as a pure simulation: counts, ages, seeds and time handling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/particles.hpp"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Nothing random unless a test asks: long lives, no rate, fixed seed.
ParticleSettings Quiet() {
  // A life of 100 s outlasts the runs that keep it, so the particle count there equals the number
  // emitted.
  ParticleSettings s;
  s.emissionRate = 0;
  s.startLifetime = 100;
  s.autoRandomSeed = false;
  s.randomSeed = 7;
  return s;
}

// Everything that draws random numbers or moves, for the determinism checks.
ParticleSettings Busy() {
  ParticleSettings s;
  s.duration = 1.5f;
  s.emissionRate = 40;
  s.bursts = {{0, 12}, {0.7f, 5}};
  s.startLifetime = {0.5f, 2};
  s.startSpeed = {20, 80};
  s.startSize = {4, 12};
  s.startRotation = {0, 360};
  s.angularSpeed = {-90, 90};
  s.sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0}};
  s.colorOverLife = {{0, {1, 1, 0, 1}}, {1, {1, 0, 1, 0}}};
  s.shape = EmitterShape::Cone;
  s.radius = 10;
  s.angle = 30;
  s.gravity = {0, -50};
  s.autoRandomSeed = false;
  s.randomSeed = 1234;
  return s;
}

// Calls Update once per frame. That differs from one call with the summed time, and the tests
// compare the two ways.
void Frames(ParticleEmitter& e, int frames, float dt = kFrame) {
  for (int i = 0; i < frames; ++i) e.Update(dt);
}

// Compares with == and no tolerance. Runs count as the same only if they did the same arithmetic
// in the same steps and drew the same random numbers.
bool Same(const Particle& a, const Particle& b) {
  return a.position == b.position && a.velocity == b.velocity && a.size == b.size &&
         a.rotation == b.rotation && a.color == b.color && a.age == b.age &&
         a.lifetime == b.lifetime;
}

::testing::AssertionResult SameParticles(const ParticleEmitter& a, const ParticleEmitter& b) {
  // Particles are compared by index, so their order has to match too. The size check comes first
  // because the loop uses one index for both lists.
  auto pa = a.particles(), pb = b.particles();
  if (pa.size() != pb.size())
    return ::testing::AssertionFailure() << pa.size() << " particles against " << pb.size();
  for (std::size_t i = 0; i < pa.size(); ++i) {
    if (!Same(pa[i], pb[i])) {
      return ::testing::AssertionFailure()
             << "particle " << i << " differs: (" << pa[i].position.x << ", " << pa[i].position.y
             << ") age " << pa[i].age << " against (" << pb[i].position.x << ", "
             << pb[i].position.y << ") age " << pb[i].age;
    }
  }
  return ::testing::AssertionSuccess();
}

// ---- determinism ----

TEST(ParticleDeterminismTest, FixedSeedGivesTheSameParticles) {
  ParticleEmitter a(Busy()), b(Busy());
  a.Play();
  b.Play();
  Frames(a, 100);
  Frames(b, 100);
  // Two empty emitters would also compare equal, so the test first makes sure there is something
  // to compare.
  ASSERT_GT(a.particleCount(), 20);
  EXPECT_TRUE(SameParticles(a, b));

  // The same emitter restarted repeats its first run.
  ParticleEmitter c(Busy());
  c.Play();
  Frames(c, 37);
  // The 37 frames have used up random numbers and moved the clock. Restart has to reset both along
  // with the particles, or the next 100 frames would drift from the first run.
  c.Restart();
  Frames(c, 100);
  EXPECT_TRUE(SameParticles(a, c));
}

TEST(ParticleDeterminismTest, AnotherSeedGivesOtherParticles) {
  ParticleSettings other = Busy();
  other.randomSeed = 1235;
  ParticleEmitter a(Busy()), b(other);
  a.Play();
  b.Play();
  Frames(a, 30);
  Frames(b, 30);
  EXPECT_FALSE(SameParticles(a, b));
}

// Two emitters played one right after the other must already differ, and so must two plays of one
// emitter. The seed in use is read from seed(), while settings().randomSeed keeps the configured
// 1234.
TEST(ParticleDeterminismTest, NewSeedPerPlayGivesOtherParticlesEachPlay) {
  ParticleSettings s = Busy();
  s.autoRandomSeed = true;
  ParticleEmitter a(s), b(s);
  a.Play();
  b.Play();
  EXPECT_NE(a.seed(), b.seed());
  Frames(a, 30);
  Frames(b, 30);
  EXPECT_FALSE(SameParticles(a, b));

  std::uint32_t first = a.seed();
  a.Restart();
  EXPECT_NE(a.seed(), first);
  EXPECT_EQ(a.settings().randomSeed, 1234u) << "the fixed seed setting is left alone";
}

TEST(ParticleDeterminismTest, ALongFrameIsSteppedLikeShortOnes) {
  // A hitch of a quarter second is cut into steps no longer than the fixed step, so it
  // lands (up to rounding) where fifteen short frames do.
  ParticleEmitter a(Busy()), b(Busy());
  a.Play();
  b.Play();
  a.Update(15 * kFrame);
  Frames(b, 15);
  // Must stop the test on a mismatch, since the loop reads both lists up to the count of the
  // first.
  ASSERT_EQ(a.particleCount(), b.particleCount());
  for (int i = 0; i < a.particleCount(); ++i) {
    const Particle &pa = a.particles()[i], &pb = b.particles()[i];
    EXPECT_NEAR(pa.position.x, pb.position.x, 1e-3f) << i;
    EXPECT_NEAR(pa.position.y, pb.position.y, 1e-3f) << i;
    EXPECT_NEAR(pa.age, pb.age, 1e-5f) << i;
  }
}

// ---- emission counts ----

TEST(ParticleEmissionTest, BurstsFireOncePerCycle) {
  ParticleSettings s = Quiet();
  s.duration = 1;
  // The frame counts below end a quarter second away from the nearest burst, so rounding in the
  // summed time cannot move a burst across a check.
  s.bursts = {{0, 5}, {0.5f, 10}};
  struct Case {
    bool looping;
    int frames;
    int expected;
  } cases[] = {
      {true, 15, 5},     // 0.25 s: the first burst
      {true, 45, 15},    // 0.75 s: both
      {true, 75, 20},    // 1.25 s: the first again in the second cycle
      {true, 105, 30},   // 1.75 s: both twice
      {false, 150, 15},  // 2.5 s: one cycle only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "looping " << c.looping << ", frames " << c.frames);
    s.looping = c.looping;
    ParticleEmitter e(s);
    e.Play();
    Frames(e, c.frames);
    EXPECT_EQ(e.particleCount(), c.expected);
  }
}

// With lives of 100 s no place becomes free during the ten frames, so the count shows the cap
// itself: 20 of the 50.
TEST(ParticleEmissionTest, BurstsAreCappedByMaxParticles) {
  ParticleSettings s = Quiet();
  s.bursts = {{0, 50}};
  s.maxParticles = 20;
  ParticleEmitter e(s);
  e.Play();
  Frames(e, 10);
  EXPECT_EQ(e.particleCount(), 20);
}

// A frame often earns only part of a particle: at 2.5 per second it is 1/24. That fraction has to
// be carried over, or four seconds would give none instead of 10. The tolerance of one allows for
// the fraction still open at the end.
TEST(ParticleEmissionTest, RateTimesTimeParticles) {
  struct Case {
    float rate;
    float seconds;
  } cases[] = {{10, 1.5f}, {30, 2}, {60, 1}, {7, 3}, {200, 0.5f}, {2.5f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << "/s over " << c.seconds << " s");
    ParticleSettings s = Quiet();
    s.emissionRate = c.rate;
    ParticleEmitter byFrames(s), bySimulate(s);
    byFrames.Play();
    Frames(byFrames, static_cast<int>(std::lround(c.seconds / kFrame)));
    bySimulate.Simulate(c.seconds);
    float expected = c.rate * c.seconds;
    EXPECT_NEAR(byFrames.particleCount(), expected, 1.0f);
    EXPECT_NEAR(bySimulate.particleCount(), expected, 1.0f);
  }
}

TEST(ParticleEmissionTest, ParticlesBornInsideAStepAreSpreadOverIt) {
  // 600 per second over a single 1/60 s frame: ten particles aged from 0 to one frame.
  ParticleSettings s = Quiet();
  s.emissionRate = 600;
  ParticleEmitter e(s);
  e.Play();
  e.Update(kFrame);
  ASSERT_EQ(e.particleCount(), 10);
  for (int i = 0; i < 10; ++i) {
    // Index 0 is the oldest. The ten births lie a tenth of a frame apart, so the first has aged
    // 9/10 of a frame, or 0.015 s, and the last has just been born.
    EXPECT_NEAR(e.particles()[i].age, kFrame * (9 - i) / 10.0f, 1e-5f) << i;
  }
}

// ---- life and state ----

TEST(ParticleLifeTest, ParticlesDieOfAge) {
  ParticleSettings s = Quiet();
  s.startLifetime = 0.5f;
  s.bursts = {{0, 10}};
  s.duration = 0.2f;
  s.looping = false;
  ParticleEmitter e(s);
  e.Play();
  Frames(e, 24);  // 0.4 s
  EXPECT_EQ(e.particleCount(), 10);
  EXPECT_FALSE(e.IsEmitting()) << "a 0.2 s run has ended";
  EXPECT_TRUE(e.IsPlaying()) << "but lives on in its particles";
  EXPECT_TRUE(e.IsAlive());
  Frames(e, 12);  // 0.6 s
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsPlaying());
  EXPECT_TRUE(e.IsStopped());
  EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleLifeTest, NoParticleOutlivesItsLifetime) {
  ParticleEmitter e(Busy());
  e.Play();
  for (int i = 0; i < 200; ++i) {
    e.Update(kFrame);
    // Strictly less: a particle that reaches its lifetime is removed in the same update, so age
    // divided by lifetime stays below 1. The 200 frames last 3.3 s, longer than the longest life
    // of 2 s, so many particles do die on the way.
    for (const Particle& p : e.particles()) ASSERT_LT(p.age, p.lifetime);
  }
}

TEST(ParticleLifeTest, StopLetsParticlesLiveOutClearRemovesThem) {
  ParticleSettings s = Quiet();
  s.emissionRate = 20;
  s.startLifetime = 1;
  ParticleEmitter e(s);
  e.Play();
  Frames(e, 60);
  int alive = e.particleCount();
  // At 20 per second and a life of 1 s, about 20 are alive after one second. One less is accepted
  // because the oldest may just have died.
  ASSERT_GE(alive, 19);

  e.Stop();
  EXPECT_FALSE(e.IsPlaying());
  EXPECT_FALSE(e.IsEmitting());
  EXPECT_TRUE(e.IsAlive());
  EXPECT_EQ(e.particleCount(), alive) << "stop keeps the particles";
  Frames(e, 15);
  EXPECT_GT(e.particleCount(), 0);
  EXPECT_LT(e.particleCount(), alive);
  // Stop was a quarter second ago, so a younger particle could only have been born after it.
  for (const Particle& p : e.particles()) EXPECT_GE(p.age, 0.25f - 1e-4f) << "nothing new";
  Frames(e, 60);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsAlive());

  // Clear empties at once and leaves a playing emitter emitting.
  e.Play();
  Frames(e, 30);
  ASSERT_GT(e.particleCount(), 0);
  e.Clear();
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_TRUE(e.IsPlaying());
  Frames(e, 30);
  EXPECT_GT(e.particleCount(), 0);

  // Stop and clear together: empty and dead.
  e.Stop();
  e.Clear();
  EXPECT_FALSE(e.IsAlive());
  Frames(e, 30);
  EXPECT_EQ(e.particleCount(), 0);
}

TEST(ParticleLifeTest, PauseHoldsEverythingAndPlayResumes) {
  ParticleEmitter a(Busy()), b(Busy());
  a.Play();
  b.Play();
  Frames(a, 40);
  Frames(b, 40);
  a.Pause();
  EXPECT_TRUE(a.IsPaused());
  EXPECT_FALSE(a.IsPlaying());
  Frames(a, 25);
  // The other emitter has not moved either, so equality means that the 25 paused frames changed
  // nothing.
  EXPECT_TRUE(SameParticles(a, b));
  a.Play();
  Frames(a, 20);
  Frames(b, 20);
  // Both have now run 60 frames of play. The match shows that Play after a pause goes on with the
  // same random sequence and does not start over.
  EXPECT_TRUE(SameParticles(a, b));
}

TEST(ParticleLifeTest, StoppedEmitterDoesNothingUntilPlay) {
  ParticleSettings s = Quiet();
  s.emissionRate = 50;
  s.bursts = {{0, 3}};
  ParticleEmitter e(s);
  Frames(e, 30);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsAlive());
  e.Play();
  e.Play();  // a second Play changes nothing
  e.Update(kFrame);
  // One frame at 50 per second earns less than one particle, so only the burst of 3 shows. Had the
  // second Play restarted or repeated the burst, the count could be 6.
  EXPECT_EQ(e.particleCount(), 3);
}

// ---- time: simulate and speed ----

TEST(ParticleTimeTest, SimulateWithRestartEqualsAFreshPlayAdvancedAsLong) {
  ParticleEmitter fresh(Busy());
  fresh.Play();
  Frames(fresh, 90);

  ParticleEmitter used(Busy());
  used.Play();
  Frames(used, 53);
  // The 53 frames played before are thrown away. For an exact match, the 1.5 s must also be cut
  // into the same 90 steps that the other emitter took as frames.
  used.Simulate(1.5f, true);
  EXPECT_TRUE(SameParticles(fresh, used));

  // Simulate leaves it paused where it was asked to be; Play goes on from there.
  EXPECT_TRUE(used.IsPaused());
  Frames(used, 10);
  EXPECT_TRUE(SameParticles(fresh, used));
  used.Play();
  Frames(used, 30);
  Frames(fresh, 30);
  EXPECT_TRUE(SameParticles(fresh, used));
}

TEST(ParticleTimeTest, SimulateWithoutRestartContinues) {
  ParticleEmitter a(Busy()), b(Busy());
  a.Play();
  Frames(a, 30);
  // Half a second adds 30 steps to the 30 frames already run, which equals the 60 frames of the
  // other emitter.
  a.Simulate(0.5f, false);
  b.Play();
  Frames(b, 60);
  EXPECT_TRUE(SameParticles(a, b));

  // On a stopped emitter it starts a run, as Play would.
  ParticleEmitter c(Busy());
  c.Simulate(1.0f, false);
  EXPECT_TRUE(SameParticles(b, c));
}

TEST(ParticleTimeTest, SimulateOfNothingOrNonsense) {
  std::vector<std::string> lines;
  ParticleEmitter e(Busy(), [&](std::string_view l) { lines.emplace_back(l); });
  // Zero seconds means no step at all, so not even the burst at time 0 fires, but the emitter
  // still ends up paused.
  e.Simulate(0, true);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_TRUE(e.IsPaused());
  // Neither a NaN nor an infinite time may advance anything, as it would spoil every age and
  // position. The two bad calls share a single log line.
  e.Simulate(std::nanf(""), false);
  e.Update(std::numeric_limits<float>::infinity());
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_EQ(lines.size(), 1u) << "logged once";
}

// The speed scales the time before it is cut into steps. A frame of 1/60 s becomes 1/30 s and so
// two steps, and 45 frames match the other's 90 exactly.
TEST(ParticleTimeTest, DoubleSimulationSpeedRunsTwiceAsFast) {
  ParticleSettings fast = Busy();
  fast.simulationSpeed = 2;
  ParticleEmitter a(fast), b(Busy());
  a.Play();
  b.Play();
  Frames(a, 45);
  Frames(b, 90);
  EXPECT_TRUE(SameParticles(a, b));
  EXPECT_FLOAT_EQ(a.time(), b.time());
}

TEST(ParticleTimeTest, ZeroSimulationSpeedStandsStill) {
  ParticleSettings s = Busy();
  s.simulationSpeed = 0;
  ParticleEmitter e(s);
  e.Play();
  Frames(e, 30);
  // The burst at time 0 needs time to pass before it fires, so even that stays out.
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_EQ(e.time(), 0.0f);
}

TEST(ParticleTimeTest, RewindByRebuildingEachFrameEndsEmpty) {
  // The reverse playback of an effect: every frame stop, clear, play with a fixed seed and
  // fast-forward to a shrinking time. Each frame shows the forward state at that time.
  const float startTime = 2;
  ParticleSettings s = Busy();
  s.looping = false;
  s.duration = 1;
  ParticleEmitter rewind(s), forward(s);
  float rewound = 0;
  for (int frame = 1; frame <= 130; ++frame) {
    // Simulate left the emitter paused in the previous round, and Play alone would resume that
    // state. Stop and Clear make Play begin a new run, which is why Simulate is then called
    // without a restart.
    rewind.Stop();
    rewind.Clear();
    rewind.Play();
    rewound -= kFrame;
    float t = startTime + rewound;
    rewind.Simulate(t, false);
    // The time passes zero at about frame 120 of 130, so the last rounds end here. Stop and Clear
    // come after Play, leaving nothing alive or running.
    if (t < 0) {
      rewind.Play();
      rewind.Stop();
      rewind.Clear();
    }
    // Compares frames 20 to 100, where the time falls from 1.67 s to 0.33 s. At frame 120 it is
    // about zero and rounding decides whether the check runs.
    if (frame % 20 == 0 && t > 0) {
      forward.Simulate(t, true);
      ASSERT_TRUE(SameParticles(rewind, forward)) << "frame " << frame;
    }
  }
  EXPECT_EQ(rewind.particleCount(), 0);
  EXPECT_FALSE(rewind.IsAlive());
}

// ---- shape, motion and looks ----

TEST(ParticleLookTest, ShapesPlaceAndAimNewParticles) {
  ParticleSettings s = Quiet();
  s.bursts = {{0, 200}};
  s.maxParticles = 200;
  s.startSpeed = 10;

  s.shape = EmitterShape::Circle;
  s.radius = 30;
  ParticleEmitter circle(s);
  // Set before the first step, because the origin applies only to particles born after it.
  circle.SetOrigin({100, 50});
  circle.Simulate(1e-3f);
  for (const Particle& p : circle.particles()) {
    Vec2 off = p.position - Vec2{100, 50};
    // In one millisecond at speed 10 a particle moves at most 0.01, so the limit hardly exceeds
    // the radius of 30.
    ASSERT_LE(off.Length(), 30.1f);
    // Moving away from the centre.
    ASSERT_GT(off.x * p.velocity.x + off.y * p.velocity.y, -1e-3f);
  }

  s.shape = EmitterShape::Cone;
  s.radius = 5;
  s.angle = 20;
  s.direction = 0;  // to the right
  ParticleEmitter cone(s);
  cone.Simulate(1e-3f);
  for (const Particle& p : cone.particles()) {
    float heading = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.14159265f;
    // The angle opens to either side of the direction, so headings run from -20 to 20 degrees.
    // With the aim to the right, the radius spreads the births along y.
    ASSERT_LE(std::fabs(heading), 20.01f);
    ASSERT_LE(std::fabs(p.position.y), 5.01f);
    ASSERT_NEAR(p.velocity.Length(), 10, 1e-3f);
  }

  s.shape = EmitterShape::Point;
  ParticleEmitter point(s);
  point.Simulate(1e-3f);
  int left = 0;
  // Counts the particles flying left, each true adding 1. Even aim would give about 100 of 200,
  // and the wide band from 50 to 150 only rules out a lopsided one.
  for (const Particle& p : point.particles()) left += p.velocity.x < 0;
  EXPECT_GT(left, 50) << "a point emits all around";
  EXPECT_LT(left, 150);
}

TEST(ParticleLookTest, GravityAndSpinMoveParticles) {
  ParticleSettings s = Quiet();
  s.bursts = {{0, 1}};
  s.shape = EmitterShape::Cone;
  s.angle = 0;
  s.direction = 90;
  s.startSpeed = 100;
  s.gravity = {0, -100};
  s.startRotation = 10;
  s.angularSpeed = 90;
  ParticleEmitter e(s);
  // After one second the speed is 100 - 100 = 0, the height 100 - 50 = 50 and the rotation 10 + 90
  // = 100. Moving in steps of 1/60 s can shift the height by about 0.83, hence its tolerance of 1.
  e.Simulate(1.0f);
  ASSERT_EQ(e.particleCount(), 1);
  const Particle& p = e.particles()[0];
  EXPECT_NEAR(p.velocity.y, 0, 1e-3f);
  EXPECT_NEAR(p.position.y, 50, 1.0f);  // about v t - g t^2 / 2, stepped
  EXPECT_NEAR(p.rotation, 100, 1e-3f);
}

TEST(ParticleLookTest, SizeAndColourFollowTheLife) {
  ParticleSettings s = Quiet();
  s.bursts = {{0, 1}};
  s.startLifetime = 2;
  s.startSize = 10;
  s.startColor = {1, 0.5f, 1, 1};
  s.sizeOverLife = {{0, 1}, {1, 0}};
  // Keys are at fractions of the life and multiply the start values. At 0.5 s of 2 s the fraction
  // is 0.25: size 10 x 0.75 = 7.5, blue half way from 1 to 0, alpha half way from 1 to 0.5. At 1.5
  // s green is 0.5 x 0.5 = 0.25.
  s.colorOverLife = {{0, {1, 1, 1, 1}}, {0.5f, {1, 1, 0, 0.5f}}, {1, {0, 0, 0, 0}}};
  struct Case {
    float at, size, g, b, a;
  } cases[] = {
      {0.5f, 7.5f, 0.5f, 0.5f, 0.75f}, {1.0f, 5, 0.5f, 0, 0.5f}, {1.5f, 2.5f, 0.25f, 0, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ParticleEmitter e(s);
    e.Simulate(c.at);
    ASSERT_EQ(e.particleCount(), 1);
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.size, c.size, 1e-3f);
    EXPECT_NEAR(p.color.g, c.g, 1e-3f);
    EXPECT_NEAR(p.color.b, c.b, 1e-3f);
    EXPECT_NEAR(p.color.a, c.a, 1e-3f);
  }
}

TEST(ParticleLookTest, OriginMovesOnlyNewParticles) {
  ParticleSettings s = Quiet();
  s.emissionRate = 60;
  s.startSpeed = 0;
  s.shape = EmitterShape::Point;
  ParticleEmitter e(s);
  e.Play();
  Frames(e, 10);
  e.SetOrigin({500, 0});
  Frames(e, 10);
  // 60 per second gives one particle a frame, ten at each origin. The list runs from oldest to
  // newest, and with speed 0 each stays exactly where it was born.
  ASSERT_EQ(e.particleCount(), 20);
  EXPECT_EQ(e.particles().front().position, (Vec2{0, 0}));
  EXPECT_EQ(e.particles().back().position, (Vec2{500, 0}));
}

// Four settings are bad and each is logged once, although the emitter restarts three times. A
// negative maximum counts as no room at all, so the valid burst of 3 leaves no particle.
TEST(ParticleSettingsTest, BadValuesAreLoggedOnceAndMadeSafe) {
  std::vector<std::string> lines;
  ParticleSettings s = Quiet();
  s.duration = 0;
  s.emissionRate = -5;
  s.maxParticles = -1;
  s.bursts = {{0, 3}};
  s.sizeOverLife = {{1, 0}, {0, 1}};
  ParticleEmitter e(s, [&](std::string_view l) { lines.emplace_back(l); });
  for (int i = 0; i < 3; ++i) {
    e.Restart();
    Frames(e, 10);
  }
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_EQ(lines.size(), 4u);  // duration, rate, max particles, key order
}

}  // namespace
}  // namespace engine

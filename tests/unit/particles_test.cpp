/*
 * Checks the particle system's emission, motion and appearance in a headless engine. Tests take a
 * silenced emitter from system(), set its fields, start it with Play or Emit, and read the live
 * particles back after advancing the engine or calling simulate directly. Counts are worked out
 * from burst, rate, lifetime and cap, so a test has to set those that matter before it emits.
 */
#include "platform/engine/particles.h"

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class ParticlesTest : public testing::PlatformTest {
 protected:
  // Returns an emitter that is stopped and has no rate, so that particles come only from what the
  // test itself sets up.
  ParticleSystem& system() {
    auto& p = engine().createObject("effect").addComponent<ParticleSystem>();
    p.Stop();
    p.rate = 0;
    return p;
  }
};

TEST_F(ParticlesTest, PlayBurstsThenEmitsAtTheRateUntilStopped) {
  ParticleSystem& p = system();
  p.burst = 5;
  p.rate = 10;
  // Outlives both counting phases, so nothing expires early: a burst of 5 plus 10 per second for
  // one second makes 15.
  p.lifetime = 10;
  p.Play();
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.particles().size(), 5u);
  advance(1.0f);
  EXPECT_NEAR(static_cast<double>(p.particles().size()), 15, 1);
  p.Stop();
  std::size_t stopped = p.particles().size();
  advance(1.0f);
  EXPECT_EQ(p.particles().size(), stopped);
  advance(10.0f);
  EXPECT_TRUE(p.particles().empty());
}

TEST_F(ParticlesTest, AOneShotEndsAfterItsDurationAndTheCapHolds) {
  ParticleSystem& p = system();
  p.loop = false;
  p.duration = 0.5f;
  p.rate = 1000;
  // The rate would give about 500 particles in half a second. Their lifetime of 5 s keeps the cap
  // full, so the later Emit(10) finds no room.
  p.maxParticles = 50;
  p.lifetime = 5;
  p.Play();
  advance(0.6f);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particles().size(), 50u);
  p.Emit(10);
  EXPECT_EQ(p.particles().size(), 50u);

  ParticleSystem& unseen = system();
  unseen.lifetime = 0;
  unseen.Emit(5);
  EXPECT_TRUE(unseen.particles().empty());
}

TEST_F(ParticlesTest, ParticlesLeaveAlongTheTurnedDirectionAndFall) {
  ParticleSystem& p = system();
  p.spread = 0;
  p.speed = 4;
  p.gravity = 10;
  p.direction = Vec3::forward();
  // A yaw of 90 degrees turns forward, +z, into +x. The launch speeds are expected between half of
  // speed and the full value, here 2 to 4.
  p.transform().setRotation(Quat::euler(0, 90, 0));
  p.Emit(20);
  for (const Particle& particle : p.particles()) {
    EXPECT_NEAR(particle.velocity.normalized().x, 1, 1e-4f);
    EXPECT_GE(particle.velocity.length(), 2 - 1e-4f);
    EXPECT_LE(particle.velocity.length(), 4 + 1e-4f);
  }
  // The launch is level, so half a second at gravity 10 leaves a vertical speed of -5.
  p.simulate(0.5f);
  for (const Particle& particle : p.particles())
    EXPECT_NEAR(particle.velocity.y, -5, 1e-4f);
}

TEST_F(ParticlesTest, TheConeHoldsEveryLaunchAndColourAndSizeFollowAge) {
  ParticleSystem& p = system();
  p.spread = 20;
  p.Emit(200);
  for (const Particle& particle : p.particles())
    EXPECT_LE(angleBetween(particle.velocity, Vec3::up()), 20 + 1e-3f);

  p.startColor = Color::red();
  p.endColor = Color::clear();
  p.startSize = 1;
  p.endSize = 3;
  // At half its life a particle is halfway between both ends: red fading to clear gives 0.5 red at
  // 0.5 alpha, and size 1 to 3 gives 2.
  Particle halfway{.age = 0.5f, .lifetime = 1};
  EXPECT_EQ(p.colorOf(halfway), (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(p.sizeOf(halfway), 2);
}

TEST_F(ParticlesTest, DeactivatingClearsAndReactivatingPlaysAgain) {
  ParticleSystem& p = system();
  p.burst = 3;
  p.Play();
  p.gameObject().setActive(false);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isPlaying());
  // No second Play call is made: switching the object on again is enough to give the burst of 3.
  p.gameObject().setActive(true);
  EXPECT_EQ(p.particles().size(), 3u);
}

}  // namespace
}  // namespace hs

/*
 * Simulates a particle emitter: each update ages and moves the particles, removes expired ones
 * and, while playing, emits new ones. Play() restarts the emission clock and fires the burst;
 * Stop() ends emission but lets existing particles live out their time, while disabling clears
 * them. Particles start with world-space positions and velocities, so they do not follow the
 * object afterwards.
 */
#include "platform/engine/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/runtime.h"

namespace hs {

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
  t.field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("loop", &ParticleSystem::loop)
      .field("duration", &ParticleSystem::duration)
      .field("rate", &ParticleSystem::rate)
      .field("burst", &ParticleSystem::burst)
      .field("lifetime", &ParticleSystem::lifetime)
      .field("speed", &ParticleSystem::speed)
      .field("spread", &ParticleSystem::spread)
      .field("direction", &ParticleSystem::direction)
      .field("gravity", &ParticleSystem::gravity)
      .field("drag", &ParticleSystem::drag)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSize", &ParticleSystem::endSize)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("additive", &ParticleSystem::additive)
      .op("Play", &ParticleSystem::Play)
      .op("Stop", &ParticleSystem::Stop)
      .op("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::onEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::onDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::update() {
  simulate(engine().time().deltaTime());
}

void ParticleSystem::Play() {
  playing_ = true;
  playedFor_ = 0;
  emitDebt_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Emit(int count) {
  if (lifetime <= 0) return;  // such particles would die before they are seen
  const Vec3 origin = transform().position();
  std::uniform_real_distribution<float> life(0.75f, 1.0f);
  // Particles beyond maxParticles are dropped, not postponed. Each lives 75 to 100% of lifetime,
  // so 2 seconds becomes 1.5 to 2.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({origin, launchVelocity(), 0, lifetime * life(random_)});
}

// A direction inside the cone, spread evenly over its solid angle.
Vec3 ParticleSystem::launchVelocity() {
  std::uniform_real_distribution<float> unit(0, 1);
  float cosSpread = std::cos(clamp(spread, 0, 180) * kDegToRad);
  // Drawing the cosine evenly spreads directions evenly over the cone; drawing the angle would
  // crowd its axis. With spread 60, a draw of 0.5 gives cosine 0.75, about 41 degrees.
  float cosAngle = 1 - unit(random_) * (1 - cosSpread);
  float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
  float around = unit(random_) * 2 * std::numbers::pi_v<float>;
  Vec3 axis = direction.sqrLength() > 0 ? direction.normalized() : Vec3::up();
  // The helper must not be nearly parallel to the axis, or the cross product would shrink towards
  // zero.
  Vec3 helper = std::abs(axis.y) < 0.99f ? Vec3::up() : Vec3::forward();
  Vec3 side = cross(helper, axis).normalized(), across = cross(axis, side);
  Vec3 local = axis * cosAngle + (side * std::cos(around) + across * std::sin(around)) * sinAngle;
  Vec3 launched = transform().rotation() * local;
  return launched * (speed * (0.5f + 0.5f * unit(random_)));
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0) return;
  // Exponential decay makes drag independent of frame rate: two steps of 0.1 s slow a particle as
  // much as one of 0.2 s.
  float keep = std::exp(-std::max(drag, 0.0f) * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = p.velocity * keep + Vec3{0, -gravity * seconds, 0};
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  // A one-shot emits only for what is left of duration: at 0.95 of 1 s, a 0.1 s step counts as
  // 0.05 s.
  float emitting = loop ? seconds : std::clamp(duration - playedFor_, 0.0f, seconds);
  playedFor_ += seconds;
  // Fractions carry over: rate 25 over 0.1 s is 2.5, so 2 are emitted now and 3 next time.
  emitDebt_ += std::max(rate, 0.0f) * emitting;
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (!loop && playedFor_ >= duration) playing_ = false;
}

Color ParticleSystem::colorOf(const Particle& p) const {
  // Emit refuses a lifetime of zero or less, so the divisor is positive.
  return lerp(startColor, endColor, clamp01(p.age / p.lifetime));
}

float ParticleSystem::sizeOf(const Particle& p) const {
  return lerp(startSize, endSize, clamp01(p.age / p.lifetime));
}

}  // namespace hs

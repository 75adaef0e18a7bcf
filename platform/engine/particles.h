// Particle effects: fireworks, dust and smoke, muzzle flashes, explosions.
// The component simulates its particles in world space on game time (headless
// too, so their state can be tested); the desktop front end draws them as
// camera-facing soft dots. Presets are in docs/rendering.md.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/reflection.h"

namespace hs {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  // Plays when the object becomes active.
  bool playOnAwake = true;
  // Emits at `rate` until stopped; otherwise for `duration` seconds per play.
  bool loop = true;
  float duration = 1;
  // Particles per second while playing.
  float rate = 10;
  // Particles emitted at once by each Play.
  int burst = 0;
  // Seconds a particle lives (each one 75-100 % of it); 0 or less emits none.
  float lifetime = 1;
  // Launch speed in m/s (each particle 50-100 % of it).
  float speed = 2;
  // Half-angle in degrees of the cone around `direction` particles leave in;
  // 180 sends them every way.
  float spread = 30;
  // Launch direction in the object's own space.
  Vec3 direction = Vec3::up();
  // Downward pull in m/s²; negative rises (smoke).
  float gravity = 0;
  // Share of its speed a particle loses per second (air drag).
  float drag = 0;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  // Diameters in metres at birth and at death.
  float startSize = 0.2f;
  float endSize = 0.2f;
  // Particles alive at most; further ones are not emitted.
  int maxParticles = 200;
  // Adds light instead of covering what is behind (flashes, sparks).
  bool additive = false;

  static void reflect(TypeBuilder<ParticleSystem>& t);

  void onEnable() override;
  void onDisable() override;
  void update() override;

  // Starts emitting, with a burst.
  void Play();
  // Stops emitting; the particles in the air live out their lives.
  void Stop();
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  std::span<const Particle> particles() const { return particles_; }
  // Colour and diameter of a particle at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  // Advances every particle by `seconds` and emits what is due.
  void simulate(float seconds);

 private:
  Vec3 launchVelocity();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playedFor_ = 0;
  float emitDebt_ = 0;
  std::minstd_rand random_{1};
};

}  // namespace hs

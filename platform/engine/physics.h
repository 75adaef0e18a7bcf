// Physics behind the engine boundary: stepped by the frame loop once per fixed
// step, after fixedUpdate.
#pragma once

namespace hs {

class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(engine) {}
  virtual ~Physics() = default;

  // Syncs transforms in, simulates one fixed step, writes bodies back and
  // delivers trigger and collision callbacks.
  virtual void step(float seconds);

 protected:
  Engine& engine_;
};

}  // namespace hs

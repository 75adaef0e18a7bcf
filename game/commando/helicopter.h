// The escape helicopter: reaching it completes a task, once.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class Helicopter : public Component {
 public:
  // The helicopter's own sound, taken at start.
  Ref<AudioSource> Heli;
  // The rotors; each carries a disabled spin behaviour (RotateAround).
  Ref<GameObject> LargePropelar;
  Ref<GameObject> SmallPropelar;
  // The arrow that points the player to the helicopter.
  Ref<GameObject> PointArrow;
  bool playonce = false;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  // Hides the arrow, spins the rotors, plays the sound and completes the task.
  void StartHeli();

  static void reflect(TypeBuilder<Helicopter>& t);
};

}  // namespace hs::game

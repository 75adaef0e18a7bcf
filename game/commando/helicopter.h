// The escape helicopter: reaching it completes a task, once. Then its rotors
// spin up, the hostage it waits for (if any) walks over and boards, and it lifts
// off.
#pragma once

#include "game/commando/hostage.h"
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
  // The hostage who boards before lift-off (may be empty), and the door it walks to.
  Ref<Hostage> passenger;
  Ref<GameObject> boardingPoint;
  // Seconds of rotor spin-up before lift-off; climb in metres per second, up to `liftHeight`.
  float liftDelay = 1.5f;
  float liftSpeed = 3;
  float liftHeight = 25;
  // Set once the helicopter has started; the lift-off follows.
  bool started = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // Hides the arrow, spins the rotors, plays the sound, calls the passenger aboard
  // and completes the task.
  void StartHeli();

  static void reflect(TypeBuilder<Helicopter>& t);

 private:
  bool passengerAboard() const;

  float spunUp_ = 0;
};

}  // namespace hs::game

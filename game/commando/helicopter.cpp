/*
 * Turns the player's arrival into a completed task and then flies the helicopter off by itself.
 * The trigger calls StartHeli, which starts rotors, sound and boarding; from then on update()
 * waits for the passenger, lets the spin-up time pass and climbs.
 */
#include "game/commando/helicopter.h"

#include <algorithm>

#include "game/commando/enemy_counter.h"
#include "game/commando/game_play_notification_controller.h"
#include "game/core/show_hide.h"
#include "game/visuals/spinners.h"

namespace hs::game {

namespace {
void enableSpin(const Ref<GameObject>& rotor) {
  if (auto* object = rotor.get())
    if (auto* spin = object->getComponent<RotateAround>()) spin->setEnabled(true);
}
}  // namespace

void Helicopter::reflect(TypeBuilder<Helicopter>& t) {
  t.field("Heli", &Helicopter::Heli)
      .field("LargePropelar", &Helicopter::LargePropelar)
      .field("SmallPropelar", &Helicopter::SmallPropelar)
      .field("PointArrow", &Helicopter::PointArrow)
      .field("playonce", &Helicopter::playonce)
      .field("passenger", &Helicopter::passenger)
      .field("boardingPoint", &Helicopter::boardingPoint)
      .field("liftDelay", &Helicopter::liftDelay)
      .field("liftSpeed", &Helicopter::liftSpeed)
      .field("liftHeight", &Helicopter::liftHeight)
      .field("started", &Helicopter::started)
      .op("StartHeli", &Helicopter::StartHeli);
}

void Helicopter::start() {
  Heli = getComponent<AudioSource>();
}

// Also true when there is nobody to wait for: with no passenger set, or with a hostage who is not
// following yet.
bool Helicopter::passengerAboard() const {
  const auto* hostage = passenger.get();
  return !hostage || hostage->boarded || !hostage->following;
}

void Helicopter::update() {
  if (!started || !passengerAboard()) return;
  float dt = engine().time().deltaTime();
  // This clock stands still until the passenger is aboard, so liftDelay counts from boarding and
  // not from StartHeli.
  spunUp_ += dt;
  if (spunUp_ < liftDelay) return;
  Vec3 at = transform().position();
  if (at.y >= liftHeight) return;
  // The clamp keeps a step from overshooting: from 24.9, a step of 0.3 ends at 25 and not at 25.2.
  at.y = std::min(liftHeight, at.y + liftSpeed * dt);
  transform().setPosition(at);
}

void Helicopter::onTriggerEnter(Collider& other) {
  // The latch keeps a player who leaves the trigger and enters it again from completing the task
  // twice.
  if (!other.gameObject().compareTag("Player") || playonce) return;
  playonce = true;
  StartHeli();
}

void Helicopter::StartHeli() {
  started = true;
  setShown(PointArrow, false);
  if (auto* hostage = passenger.get(); hostage && hostage->following) hostage->Board(boardingPoint);
  enableSpin(LargePropelar);
  enableSpin(SmallPropelar);
  if (auto* sound = Heli.get()) sound->play();
  auto* counter = EnemyCounter::_instance.get();
  if (!counter) return;
  counter->TaskDec();
  // While other tasks are open, the instruction panel stays as it is.
  if (counter->TaskLeft != 0) return;
  if (auto* notifications = GamePlayNotificationController::_instace.get())
    notifications->HideGamePlayNotification();
}

}  // namespace hs::game

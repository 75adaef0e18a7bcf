#include "game/commando/helicopter.h"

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
      .op("StartHeli", &Helicopter::StartHeli);
}

void Helicopter::start() {
  Heli = getComponent<AudioSource>();
}

void Helicopter::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || playonce) return;
  playonce = true;
  StartHeli();
}

void Helicopter::StartHeli() {
  setShown(PointArrow, false);
  enableSpin(LargePropelar);
  enableSpin(SmallPropelar);
  if (auto* sound = Heli.get()) sound->play();
  auto* counter = EnemyCounter::_instance.get();
  if (!counter) return;
  counter->TaskDec();
  if (counter->TaskLeft != 0) return;
  if (auto* notifications = GamePlayNotificationController::_instace.get())
    notifications->HideGamePlayNotification();
}

}  // namespace hs::game

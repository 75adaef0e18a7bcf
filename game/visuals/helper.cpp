/*
 * Aims a marker at the object tagged "ParkPlace", which is looked up once after a short delay;
 * until then update does nothing.
 */
#include "game/visuals/helper.h"

namespace hs::game {

void Helper::start() {
  startRoutine(begin());
}

Routine Helper::begin() {
  if (engine().scenes().activeScene().name() == "Garage") engine().destroy(gameObject());
  co_await waitSeconds(kStartDelay);
  Started = true;
  Target = engine().findWithTag("ParkPlace");
}

void Helper::update() {
  if (!Started) return;
  Transform& marker = transform();
  // Removes pitch and roll left by the previous lookAt and keeps the heading.
  marker.setEulerAngles(Vec3{0, marker.eulerAngles().y, 0});
  GameObject* target = Target.get();
  if (!target) return;
  Vec3 goal = target->transform().position();
  if (distance(marker.position(), goal) > DistanceToHide)
    marker.lookAt(goal);
  else
    hide();
}

void Helper::hide() {
  // Just the renderer is switched off; the object stays active.
  if (auto* renderer = gameObject().getComponentInChildren<MeshRenderer>())
    renderer->setEnabled(false);
}

}  // namespace hs::game

/*
 * Components whose callbacks write what they see into public fields, and whose reflect() lists
 * publish those fields and methods under string names. The engine drives them, through update()
 * for the counter, timer and probe and through contact callbacks for the trigger. State belongs to
 * each component, except the counter's static total and limit and the time scale that the timer
 * sets on the engine. registerFixtureComponents makes the types known to a registry by name.
 */
#include "app/scenario/fixture_components.h"

#include <cmath>

namespace hs::app::scenario {

// Leaves `total` alone: with step 2, three counting frames add 6 to count and nothing to total.
void ScenarioCounter::update() {
  if (counting) count += step;
}

// `total` counts calls, not amounts: with step 5, count grows by 5 and total by 1.
void ScenarioCounter::increment() {
  count += step;
  ++total;
}

void ScenarioCounter::add(int amount) {
  count += amount;
}

void ScenarioCounter::hideTarget() {
  if (target) target->setActive(false);
}

void ScenarioCounter::logCount() {
  engine().log().info("count is " + std::to_string(count));
}

void ScenarioCounter::reflect(TypeBuilder<ScenarioCounter>& t) {
  t.field("count", &ScenarioCounter::count)
      .field("step", &ScenarioCounter::step)
      .field("counting", &ScenarioCounter::counting)
      .field("speed", &ScenarioCounter::speed)
      .field("label", &ScenarioCounter::label)
      .field("target", &ScenarioCounter::target)
      .field("values", &ScenarioCounter::values)
      .op("increment", &ScenarioCounter::increment)
      .op("add", &ScenarioCounter::add)
      .op("setSpeed", &ScenarioCounter::setSpeed)
      .op("setLabel", &ScenarioCounter::setLabel)
      .op("setCounting", &ScenarioCounter::setCounting)
      .op("hideTarget", &ScenarioCounter::hideTarget)
      .op("logCount", &ScenarioCounter::logCount)
      .op("countPlus", &ScenarioCounter::countPlus)
      .op("isCounting", &ScenarioCounter::isCounting)
      .staticOp("addToTotal", &ScenarioCounter::addToTotal)
      .staticField("total", &ScenarioCounter::total)
      .staticField("limit", &ScenarioCounter::limit);
}

// Adds in one multiplication, so (3, 4) raises total by 12 and a negative amount lowers it.
int ScenarioCounter::addToTotal(int amount, int times) {
  total += amount * times;
  return total;
}

void ScenarioTrigger::onTriggerEnter(Collider&) {
  ++enters;
  engine().log().info("inside the triggerEnter");
}

void ScenarioTrigger::onTriggerStay(Collider&) {
  ++stays;
}

void ScenarioTrigger::onTriggerExit(Collider&) {
  ++exits;
  engine().log().info("inside the triggerExit");
}

void ScenarioTrigger::onCollisionEnter(Collision& collision) {
  ++collisions;
  engine().log().info("collision with " +
                      (collision.gameObject ? collision.gameObject->name() : std::string("?")));
}

void ScenarioTrigger::reflect(TypeBuilder<ScenarioTrigger>& t) {
  t.field("enters", &ScenarioTrigger::enters)
      .field("stays", &ScenarioTrigger::stays)
      .field("exits", &ScenarioTrigger::exits)
      .field("collisions", &ScenarioTrigger::collisions);
}

void ScenarioTimer::update() {
  // Lets the ending below run once. A timer that starts at 0 or less does nothing at all.
  if (remaining <= 0) return;
  remaining = std::max(0.0f, remaining - engine().time().deltaTime());
  if (remaining > 0) {
    // Rounding up shows "3" for 2.1 and "1" for 0.2, so the label goes from "1" straight to the
    // final text.
    if (label) label->text = std::to_string(static_cast<int>(std::ceil(remaining)));
    return;
  }
  if (label) label->text = "Time's UP";
  engine().time().setTimeScale(0);
}

void ScenarioTimer::reflect(TypeBuilder<ScenarioTimer>& t) {
  t.field("remaining", &ScenarioTimer::remaining).field("label", &ScenarioTimer::label);
}

// `downs` accumulates while the other results are overwritten each frame, so a press still shows
// after `held` is false again.
void ScenarioInputProbe::update() {
  const Input& input = engine().input();
  held = input.getKey(key);
  if (input.getKeyDown(key)) ++downs;
  mouseHeld = input.getMouseButton(0);
  axisValue = input.getAxis(axis);
  internet = engine().application().internetReachable();
}

void ScenarioInputProbe::reflect(TypeBuilder<ScenarioInputProbe>& t) {
  t.field("key", &ScenarioInputProbe::key)
      .field("axis", &ScenarioInputProbe::axis)
      .field("held", &ScenarioInputProbe::held)
      .field("downs", &ScenarioInputProbe::downs)
      .field("mouseHeld", &ScenarioInputProbe::mouseHeld)
      .field("axisValue", &ScenarioInputProbe::axisValue)
      .field("internet", &ScenarioInputProbe::internet);
}

void registerFixtureComponents(TypeRegistry& registry) {
  registry.component<ScenarioCounter>("ScenarioCounter");
  registry.component<ScenarioTrigger>("ScenarioTrigger");
  registry.component<ScenarioTimer>("ScenarioTimer");
  registry.component<ScenarioInputProbe>("ScenarioInputProbe");
}

}  // namespace hs::app::scenario

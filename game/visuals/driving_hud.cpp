/*
 * Refreshes the driving HUD late in each frame from the current player vehicle, goal and level, so
 * nothing is cached beyond the goal search and the last number shown. Parts with nothing to show
 * are hidden or fall back to zero. The goal search and the number's pop run on unscaled time and
 * so continue while the game is frozen.
 */
#include "game/visuals/driving_hud.h"

#include <algorithm>
#include <cmath>

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/driving/game_manager.h"
#include "game/driving/player_position_manager.h"
#include "game/visuals/pop.h"
#include "platform/vehicle.h"

namespace hs::game {

namespace {

void setTurn(GameObject& object, float degrees) {
  object.transform().setLocalEulerAngles({0, 0, degrees});
}

GameObject* playerVehicle() {
  auto* vehicle = VehicleController::activePlayerVehicle.get();
  return vehicle ? &vehicle->gameObject() : nullptr;
}

}  // namespace

void Speedometer::reflect(TypeBuilder<Speedometer>& t) {
  t.field("needle", &Speedometer::needle)
      .field("readout", &Speedometer::readout)
      .field("maxSpeed", &Speedometer::maxSpeed)
      .field("needleStart", &Speedometer::needleStart)
      .field("needleSweep", &Speedometer::needleSweep);
}

float Speedometer::needleAngle(float speed) const {
  // A maxSpeed of 0 leaves the needle at its start instead of dividing by zero. With the defaults,
  // 80 km/h is half the sweep: 135 - 0.5 * 270 = 0, straight up.
  float share = maxSpeed > 0 ? std::clamp(speed / maxSpeed, 0.0f, 1.0f) : 0.0f;
  return needleStart - share * needleSweep;
}

void Speedometer::lateUpdate() {
  const auto* vehicle = VehicleController::activePlayerVehicle.get();
  float speed = vehicle ? vehicle->speed() : 0.0f;
  if (auto* dial = needle.get()) setTurn(*dial, needleAngle(speed));
  // The digits are not clamped, so they go on rising when the needle is at its end.
  setLabel(readout, std::to_string(static_cast<int>(std::lround(speed))));
}

void GoalArrow::reflect(TypeBuilder<GoalArrow>& t) {
  t.field("arrow", &GoalArrow::arrow).field("distance", &GoalArrow::distance);
}

void GoalArrow::lateUpdate() {
  GameObject* goal = goals_.goal(engine(), engine().time().unscaledTime());
  GameObject* vehicle = playerVehicle();
  bool shown = goal && vehicle;
  setShown(arrow, shown);
  setShown(distance, shown);
  if (!shown) return;
  Vec3 to = goal->transform().position() - vehicle->transform().position();
  // Height is dropped, so both the heading and the metres are measured on the ground plane.
  to.y = 0;
  // Headings jump at 180 degrees. For a goal at -170 and a vehicle at 170 the difference is -340,
  // which wraps to 20: slightly to the right.
  float relative = wrapAngle(compassHeading(to) - compassHeading(vehicle->transform().forward()));
  // Positive z turns counter-clockwise, while headings grow clockwise, hence the minus sign.
  if (auto* pointer = arrow.get()) setTurn(*pointer, -relative);
  setLabel(distance, std::to_string(static_cast<int>(std::lround(to.length()))) + " m");
}

void ObjectiveLine::reflect(TypeBuilder<ObjectiveLine>& t) {
  t.field("line", &ObjectiveLine::line);
}

void ObjectiveLine::lateUpdate() {
  const auto* controller = GameManager::instance.get();
  const auto* almanac = controller ? controller->mlevelAlmanac.get() : nullptr;
  const std::string* objective =
      almanac ? at(almanac->levelObjectives, PlayerPositionManager::currentLevel) : nullptr;
  bool frozen = engine().time().timeScale() <= 0;
  // A non-null objective implies a non-null controller, so the order of these tests protects the
  // objecthide access.
  bool shown = objective && !objective->empty() && controller->objecthide && !frozen;
  setShown(line, shown);
  if (shown) setLabel(line, *objective);
}

void BayCountdown::reflect(TypeBuilder<BayCountdown>& t) {
  t.field("count", &BayCountdown::count)
      .field("popScale", &BayCountdown::popScale)
      .field("popSeconds", &BayCountdown::popSeconds);
}

void BayCountdown::onEnable() {
  // Forgetting the last number makes the first one after enabling pop, even if it is the same.
  shown_.clear();
}

void BayCountdown::lateUpdate() {
  auto* number = count.get();
  if (!number) return;
  if (number->text == "0") {
    gameObject().setActive(false);
    return;
  }
  double now = engine().time().unscaledTime();
  if (number->text != shown_) {
    shown_ = number->text;
    changedAt_ = now;
  }
  // The qualifier is needed because the member popScale hides the function of that name.
  float scale = game::popScale(static_cast<float>(now - changedAt_), popSeconds, popScale);
  number->transform().setLocalScale(Vec3::one() * scale);
}

}  // namespace hs::game

/*
 * Uses the store as the record of ownership: a vehicle counts as owned while the value under its
 * Name is not 0, and isLocked is recomputed from that. Waking grants the first vehicle and loads
 * the locks, start shows the vehicle at index, and every tenth frame done re-reads locks and cash
 * and redraws, so changes made elsewhere appear. Showing a vehicle copies its price to
 * currentCarPrice, which buyVehicle charges, so index and the display must move together.
 */
#include "game/frontend/vehicle_lock_manager.h"

#include <algorithm>
#include <set>

#include "game/ads/player_cash.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/game_links.h"
#include "game/frontend/ui_helpers.h"

namespace hs::game {

void vehicleLockManager::reflect(TypeBuilder<vehicleLockManager>& t) {
  t.field("outOfCash", &vehicleLockManager::outOfCash)
      .field("truckHolder", &vehicleLockManager::truckHolder)
      .field("loading", &vehicleLockManager::loading)
      .field("plyerCash", &vehicleLockManager::plyerCash)
      .field("priceText", &vehicleLockManager::priceText)
      .field("name", &vehicleLockManager::name)
      .field("buyBTN", &vehicleLockManager::buyBTN)
      .field("playBTN", &vehicleLockManager::playBTN)
      .field("priceTextHolder", &vehicleLockManager::priceTextHolder)
      .field("speedSlider", &vehicleLockManager::speedSlider)
      .field("powerSlider", &vehicleLockManager::powerSlider)
      .field("handlingSlider", &vehicleLockManager::handlingSlider)
      .field("cars", &vehicleLockManager::cars)
      .field("index", &vehicleLockManager::index)
      .field("currentCarPrice", &vehicleLockManager::currentCarPrice)
      .op("checkforCarLock", &vehicleLockManager::checkforCarLock)
      .op("changeDiscription", &vehicleLockManager::changeDiscription)
      .op("done", &vehicleLockManager::done)
      .op("moveLeft", &vehicleLockManager::moveLeft)
      .op("moveRight", &vehicleLockManager::moveRight)
      .op("buyVehicle", &vehicleLockManager::buyVehicle)
      .op("ShowOutOfCash", &vehicleLockManager::ShowOutOfCash)
      .op("backToSelection", &vehicleLockManager::backToSelection)
      .op("showRewaredVideo", &vehicleLockManager::showRewaredVideo)
      .op("playGame", &vehicleLockManager::playGame)
      .op("backToMain", &vehicleLockManager::backToMain);
}

void vehicleLockManager::awake() {
  engine().time().setTimeScale(1);
  // The first vehicle is owned from the outset. Its key is written before checkforCarLock reads
  // the keys, so it does not come up as locked.
  if (const Vehicle* first = at(cars, 0)) engine().store().setInt(first->Name, 1);
  setLabel(plyerCash, storedIntText(engine(), keys::kPlayerCash));
  setShown(outOfCash, false);
  // The locks have to be loaded before start shows a vehicle, because showVehicle chooses the
  // buttons from isLocked.
  checkforCarLock();
}

void vehicleLockManager::start() {
  changeDiscription(index);
}

void vehicleLockManager::update() {
  if (engine().time().frameCount() % 10 == 0) done();
}

void vehicleLockManager::checkData(std::vector<std::string>& problems) const {
  if (cars.empty()) problems.push_back("cars is empty, at least one vehicle needed");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const std::string& carName = cars[i].Name;
    const std::string where = "cars/" + std::to_string(i) + "/Name \"" + carName + "\"";
    // Names double as store keys, so a clash would read another setting as ownership, and buying
    // the vehicle would overwrite that setting with 1.
    if (std::ranges::find(keys::kFixedKeys, carName) != keys::kFixedKeys.end() ||
        carName.starts_with("Weapon_"))
      problems.push_back(where + " is another stored key of the game");
    // Two vehicles with the same Name would share one key, so buying either would unlock both.
    if (!seen.insert(carName).second) problems.push_back(where + " is used by another vehicle");
  }
}

void vehicleLockManager::checkforCarLock() {
  for (Vehicle& car : cars)
    car.isLocked = engine().store().getInt(car.Name) == 0;
}

// Hides every vehicle except the one at number. A number outside the list hides them all and
// leaves the labels, buttons and currentCarPrice as they were.
void vehicleLockManager::changeDiscription(int number) {
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (static_cast<int>(i) != number)
      setShown(cars[i].CarObject, false);
    else
      showVehicle(cars[i]);
  }
}

void vehicleLockManager::showVehicle(const Vehicle& car) {
  setShown(car.CarObject, true);
  currentCarPrice = car.price;
  setLabel(priceText, std::to_string(car.price));
  setLabel(name, car.Name);
  // The stats are divided by 100 for the sliders, so a speed of 75 sets 0.75.
  if (auto* bar = speedSlider.get()) bar->setValue(car.speed / 100);
  if (auto* bar = powerSlider.get()) bar->setValue(car.power / 100);
  if (auto* bar = handlingSlider.get()) bar->setValue(car.handeling / 100);
  // Play appears for an owned vehicle, buy and the price for a locked one, never both sets
  // together.
  setShown(playBTN, !car.isLocked);
  setShown(buyBTN, car.isLocked);
  setShown(priceTextHolder, car.isLocked);
}

void vehicleLockManager::done() {
  checkforCarLock();
  setLabel(plyerCash, storedIntText(engine(), keys::kPlayerCash));
  changeDiscription(index);
}

void vehicleLockManager::moveLeft() {
  // Wraps at the low end: with four vehicles lastSlot() is 3, so index 0 goes to 3 and 2 goes to
  // 1. An empty list gives -1, which matches no vehicle.
  index = index <= 0 ? lastSlot() : index - 1;
  changeDiscription(index);
}

void vehicleLockManager::moveRight() {
  // Wraps at the high end: with four vehicles, 3 < 3 fails and the index returns to 0.
  index = index < lastSlot() ? index + 1 : 0;
  changeDiscription(index);
}

void vehicleLockManager::buyVehicle() {
  // With no vehicle at `index` there is nothing to own, so no cash is taken.
  const Vehicle* car = at(cars, index);
  if (!car) return;
  hs::Store& store = engine().store();
  // Cash equal to the price is enough: 500 held against a price of 500 goes through and leaves 0.
  if (store.getInt(keys::kPlayerCash) < currentCarPrice) {
    ShowOutOfCash();
    return;
  }
  // Widened before the sign change, because negating the lowest int would overflow.
  addPlayerCash(store, -static_cast<long long>(currentCarPrice));
  store.setInt(car->Name, 1);
  // Redraws at once, so the play button replaces the buy button without waiting for the next tenth
  // frame.
  done();
}

void vehicleLockManager::ShowOutOfCash() {
  setShown(truckHolder, false);
  setShown(outOfCash, true);
}

void vehicleLockManager::backToSelection() {
  setShown(truckHolder, true);
  setShown(outOfCash, false);
}

void vehicleLockManager::showRewaredVideo() {
  requestAdSequence(6);
}

void vehicleLockManager::playGame() {
  // The choice is passed on as a position in cars, so reordering the list changes which vehicle a
  // saved number means.
  setSelectedTruck(index);
  setShown(loading, true);
}

void vehicleLockManager::backToMain() {
  engine().scenes().loadScene("startMenu");
}

}  // namespace hs::game

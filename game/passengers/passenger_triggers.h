// Trigger volumes along the passengers' paths: they advance a passenger's
// waypoint index, seat it, count it out and remove it; and a helper that
// moves its object onto the current vehicle.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class manController;

// On the boarding path: advances a matching passenger whose pointIndex equals
// `index`; a droper trigger also marks it out at its drop stop.
class indexChanger : public Component {
 public:
  int index = 0;
  std::string myTag;
  bool thisIsDroper = false;
  // The last matching passenger.
  Ref<manController> controller;

  static void reflect(TypeBuilder<indexChanger>& t);

  void onTriggerEnter(Collider& other) override;

  // Tags `controller` "change" and counts it out at its drop stop.
  void changeTag();
};

// On the leaving path: advances a matching passenger whose pointIndex equals `index`.
class dropIndexChanger : public Component {
 public:
  int index = 0;
  std::string myTag;

  static void reflect(TypeBuilder<dropIndexChanger>& t);

  void onTriggerEnter(Collider& other) override;
};

// On a seat: while the doors are open, a boarding ("pick") passenger sits
// down here and rides with the bus.
class pleaseSit : public Component {
 public:
  static void reflect(TypeBuilder<pleaseSit>&) {}

  void onTriggerEnter(Collider& other) override;
};

// Counts a matching passenger out at its drop stop, without showing the door button.
class droped : public Component {
 public:
  std::string myTag;

  static void reflect(TypeBuilder<droped>& t);

  void onTriggerEnter(Collider& other) override;
};

// Removes passengers that carry `myTag`.
class destroyMan : public Component {
 public:
  std::string myTag;

  static void reflect(TypeBuilder<destroyMan>& t);

  void onTriggerEnter(Collider& other) override;
};

// At start, moves its own object under the current vehicle.
class iamchildof : public Component {
 public:
  static void reflect(TypeBuilder<iamchildof>&) {}

  void start() override;
};

}  // namespace hs::game

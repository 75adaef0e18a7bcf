// Bus passengers: the walking figure with its state and animation, and the
// bus's boarding and leaving waypoint paths.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class parkManager;

// What a passenger is doing.
enum class state { idle = 0, sit = 1, walk = 2 };

inline std::span<const EnumEntry> enumEntries(state) {
  static constexpr std::array<EnumEntry, 3> entries{{{"idle", 0}, {"sit", 1}, {"walk", 2}}};
  return entries;
}

// On each bus: the boarding path (door to aisle) and the leaving path (aisle
// out of the door), as waypoint objects that ride with the bus.
class myWayPoints : public Component {
 public:
  // The last one that woke.
  static inline Ref<myWayPoints> instance;
  std::vector<Ref<GameObject>> allWayPoints;
  std::vector<Ref<GameObject>> dropWayPoints;

  static void reflect(TypeBuilder<myWayPoints>& t);

  void awake() override;
};

// One passenger. Each frame it steps along `direction` in its own axes and
// turns to face its next target: boarding waypoints and then its seat while
// the doors are open, leaving waypoints whether or not they are. Its tag is
// part of its state: "pick" boarding, "drop" seated, "change" counted out.
class manController : public Component {
 public:
  state myState = state::idle;
  float moveSpeed = 0;
  // Step direction in the passenger's own axes.
  Vec3 direction = Vec3::forward();
  // Mirrors of myState, written each frame.
  bool walk = false;
  bool idle = false;
  bool sit = false;
  float mySpeed = 0;
  // Plays the states "idle", "sit" and "walk".
  Ref<Animator> myAnim;
  // Looked up on the current vehicle one second after start.
  Ref<myWayPoints> busWayPoint;
  int pointIndex = 0;
  int mySeatIndex = 0;
  // The bus's seat container; looked up one second after start.
  Ref<GameObject> seats;
  Ref<parkManager> myPickPoint;
  Ref<parkManager> myDropPoint;
  // Has reached the end of the boarding path.
  bool arrived = false;
  // Seated or leaving.
  bool drop = false;

  static void reflect(TypeBuilder<manController>& t);

  void start() override;
  void update() override;

  // Applies a state to the speed, the mirror flags and the animation.
  void iAmDoing(state next);
  // Takes the waypoints and the seat container of the current vehicle.
  void waypoit();

 private:
  void step();
  void face(const GameObject* target);
  GameObject* waypoint(const std::vector<Ref<GameObject>>& path) const;
  void setMirrors(bool walking, bool sitting, bool idling, float speed, const char* animation);
};

}  // namespace hs::game

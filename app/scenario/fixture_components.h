// Small components for the scenario runner's own fixture scenes
// (tests/scenarios/engine/): a counter, a trigger volume that reports its
// contacts, a countdown label and an input probe.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::app::scenario {

// Counts up by `step` on increment(), and every frame while `counting`.
class ScenarioCounter : public Component {
 public:
  // Every increment of every counter, for the process.
  static inline int total = 0;
  static inline float limit = 10;

  int count = 0;
  int step = 1;
  bool counting = false;
  float speed = 0;
  std::string label;
  Ref<GameObject> target;
  std::vector<int> values;

  void update() override;

  void increment();
  void add(int amount);
  void setSpeed(float value) { speed = value; }
  void setLabel(std::string text) { label = std::move(text); }
  void setCounting(bool on) { counting = on; }
  // Hides the target object, if any.
  void hideTarget();
  // Logs "count is N".
  void logCount();
  // count + amount, changing nothing (a result to read).
  int countPlus(int amount) { return count + amount; }
  bool isCounting() { return counting; }
  // Adds `amount` to `total` `times` times and returns the new total.
  static int addToTotal(int amount, int times);

  static void reflect(TypeBuilder<ScenarioCounter>& t);
};

// On a trigger volume: counts and logs its trigger and collision callbacks
// ("inside the triggerEnter", "inside the triggerExit", "collision with NAME").
class ScenarioTrigger : public Component {
 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  int collisions = 0;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(Collision& collision) override;

  static void reflect(TypeBuilder<ScenarioTrigger>& t);
};

// Counts `remaining` seconds down on game time into its label (whole seconds,
// rounded up); at 0 it shows "Time's UP" and freezes game time.
class ScenarioTimer : public Component {
 public:
  float remaining = 3;
  Ref<Text> label;

  void update() override;

  static void reflect(TypeBuilder<ScenarioTimer>& t);
};

// Copies the input and reachability state it sees each frame into fields.
class ScenarioInputProbe : public Component {
 public:
  std::string key = "space";
  std::string axis = "Mouse X";
  bool held = false;
  int downs = 0;
  bool mouseHeld = false;
  float axisValue = 0;
  bool internet = false;

  void update() override;

  static void reflect(TypeBuilder<ScenarioInputProbe>& t);
};

void registerFixtureComponents(TypeRegistry& registry);

}  // namespace hs::app::scenario

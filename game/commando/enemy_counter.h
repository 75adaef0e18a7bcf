// The mission's counters: enemies still alive and tasks still open. The last
// kill hands over to the tasks; the last task (or the last kill of a mission
// without tasks) wins the mission.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class EnemyCounter : public Component {
 public:
  // Set when the component wakes and again when it starts.
  static inline Ref<EnemyCounter> _instance;

  int TotalEnemies = 0;
  // The kill counter label, "2 / 5".
  Ref<Text> TotalEnemiesText;
  // Never below 0.
  int EnemiesLeft = 0;
  // 0, 1 or 2.
  int TaskTotal = 0;
  // Never below 0.
  int TaskLeft = 0;
  // The task object of each mission, index = level number - 1; may be empty.
  std::vector<Ref<GameObject>> Tasks;

  void awake() override;
  void start() override;
  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  // One enemy was killed: credits 100 coins and counts it.
  void EnemyDec();
  // One task was completed.
  void TaskDec();

  static void reflect(TypeBuilder<EnemyCounter>& t);

 private:
  void allEnemiesDown();
  // Activates this mission's task object; false when it has none.
  bool activateMissionTask();
  void showNotification();
  void winMission();
};

}  // namespace hs::game

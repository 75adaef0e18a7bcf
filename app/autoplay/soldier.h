// Plays one commando mission with the soldier's controls: the "Horizontal"
// and "Vertical" axes walk and turn, "Mouse X"/"Mouse Y" aim, the left mouse
// button fires. It goes for the nearest enemy it can see, then the tasks
// (items to pick up, targets to destroy, the hostage and the helicopter).
#pragma once

#include <string>
#include <vector>

#include "game/commando/helicopter.h"
#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"
#include "platform/engine.h"

namespace hs::app::autoplay {

class Soldier {
 public:
  // The mission's enemies, tasks and helicopter are noted once, shown or not.
  Soldier(Engine& engine, GameObject& soldier);

  // Sets the axes and buttons for the coming frame.
  void step();
  // Lets go of every control.
  void release();
  std::string activity() const;

 private:
  struct Target {
    GameObject* object = nullptr;
    bool shoot = false;  // shoot it down; else walk into it
  };

  Target chooseTarget() const;
  void walkTo(const GameObject& target, float stopDistance);
  bool aimAt(const GameObject& target);
  void fire();
  void turnTowards(Vec3 direction);

  Engine& engine_;
  Ref<GameObject> soldier_;
  std::vector<Ref<game::MissionEnemy>> enemies_;
  std::vector<Ref<game::MissionTask>> tasks_;
  std::vector<Ref<game::Helicopter>> helicopters_;
  std::string doing_ = "starting";
  bool triggerHeld_ = false;
  float stuckTime_ = 0;
  float sidestepLeft_ = 0;
  Vec3 lastPosition_;
};

}  // namespace hs::app::autoplay

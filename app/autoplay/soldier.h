// Plays one commando mission with the soldier's controls: the "Horizontal"
// and "Vertical" axes walk and turn, "Mouse X"/"Mouse Y" aim, the left mouse
// button fires. It goes for the nearest enemy it can see, then the tasks
// (items to pick up, targets to destroy, the hostage and the helicopter).
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::app::autoplay {

class Soldier {
 public:
  Soldier(Engine& engine, GameObject& soldier, GameObject& mission);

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
  Ref<GameObject> mission_;
  std::string doing_ = "starting";
  bool triggerHeld_ = false;
  float stuckTime_ = 0;
  float sidestepLeft_ = 0;
  Vec3 lastPosition_;
};

}  // namespace hs::app::autoplay

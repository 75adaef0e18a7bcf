// Plays one commando mission with the soldier's controls: the "Horizontal"
// and "Vertical" axes turn and walk, "Mouse X"/"Mouse Y" aim, the left mouse
// button fires, and the HUD's grenade and health-box buttons. It walks the
// mission's walkable routes to the nearest enemy it can see, shoots it from a
// distance, throws a grenade at a group or a tank, heals when hurt, then goes
// for the tasks: items to pick up, targets to destroy, the hostage (who
// follows) and the helicopter.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/screen.h"
#include "game/commando/grenade_thrower.h"
#include "game/commando/helicopter.h"
#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"
#include "game/commando/player_weapon.h"
#include "platform/engine.h"

namespace hs::app::autoplay {

class Soldier {
 public:
  // The mission's enemies, tasks and helicopter are noted once, shown or not.
  Soldier(Engine& engine, Screen& screen, GameObject& soldier);

  // Sets the axes and buttons for the coming frame.
  void step();
  // Lets go of every control.
  void release();
  // What it does, where it stands and its health.
  std::string activity() const;

 private:
  struct Target {
    Ref<GameObject> object;  // empty once it leaves the scene
    bool shoot = false;      // shoot it down; else walk into it
  };

  Target chooseTarget() const;
  Target currentTarget(float dt);
  static bool finished(const GameObject& target);
  void engage(GameObject& target, float dt, bool canClick);
  void walkTo(Vec3 goal, float stopDistance, float dt);
  void turnTowards(Vec3 direction);
  bool heldUp(float dt);
  bool clearBehind() const;
  void followFigureInPlay();
  void preferRangedWeapon();
  // Turns body and view towards it; true once the line of fire hits it.
  bool aimAt(const GameObject& target);
  bool hits(const GameObject& target, Vec3 direction, float range) const;
  bool inSight(const GameObject& target) const;
  bool worthAGrenade(const GameObject& target) const;
  // Whether the last shot hit, as the HUD's hit marker tells.
  void countHits();
  void healWhenHurt();
  // Taps a HUD button, no faster than a thumb.
  bool tap(std::string_view typeAndOperation);
  const Transform& view() const;
  Vec3 centreOf(const GameObject& target) const;

  Engine& engine_;
  Screen& screen_;
  Ref<GameObject> soldier_;
  std::vector<Ref<game::MissionEnemy>> enemies_;
  std::vector<Ref<game::MissionTask>> tasks_;
  std::vector<Ref<game::Helicopter>> helicopters_;
  Ref<game::PlayerWeapon> weapon_;
  Ref<game::GrenadeThrower> thrower_;
  std::string doing_ = "starting";
  bool triggerHeld_ = false;
  bool shotPending_ = false;
  int misses_ = 0;
  float closingIn_ = 0;
  double lastTap_ = -1;
  std::vector<Vec3> route_;
  float rerouteIn_ = 0;
  Vec3 checkedPosition_;
  Vec3 checkedForward_;
  float sinceCheck_ = 0;
  float backingOff_ = 0;
  int switches_ = 0;
  Target target_;
  float lookRoundIn_ = 0;
};

}  // namespace hs::app::autoplay

// Scene triggers of the driving levels: the dropped-cargo failure, the intro
// camera and its skip button, the action-camera rig and the sequence end that
// hands the vehicle back, and three small utilities.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// Registers traffic and the components of this file (called by the driving
// registration).
void registerSceneTriggerTypes(TypeRegistry& registry);

// On a cargo piece: touching the ground ("env") fails the level 3 s later.
class iamDown : public Component {
 public:
  // The vehicle-reset button, found by the name "reset" at start.
  Ref<GameObject> resetbtn;

  static void reflect(TypeBuilder<iamDown>& t);

  void start() override;
  void onCollisionEnter(Collision& collision) override;

  void fail();
};

// On an action-camera rig: hides the vehicle camera and shrinks hideObjects
// while active; gives both back (at unit scale) when deactivated.
class onEnableDisable : public Component {
 public:
  Ref<GameObject> vehicleCamera;
  std::vector<Ref<GameObject>> hideObjects;

  static void reflect(TypeBuilder<onEnableDisable>& t);

  void onEnable() override;
  void onDisable() override;

 private:
  void setHidden(bool hidden);
};

// The level's intro camera and its skip button.
class skip : public Component {
 public:
  static inline Ref<skip> instance;
  // The intro camera rig of each level; each has an animator that starts disabled.
  std::vector<Ref<GameObject>> levelActionCamera;
  // The skip button's animator (bool "show").
  Ref<Animator> anim;

  static void reflect(TypeBuilder<skip>& t);

  void awake() override;
  void checkData(std::vector<std::string>& problems) const override;

  void showSkip();
  void skipMe();
  // Takes the skip button away once the intro has ended by itself.
  void hideSkip();

 private:
  GameObject* currentLevelCamera() const;
  void setSkipShown(bool shown);
};

// The end of an action sequence: the clock restarts from the level's second
// time allowance, the vehicle is the player's again and no skip button is left
// on screen.
class offAction : public Component {
 public:
  Ref<GameObject> vehicleCamera;
  // Empty: the active vehicle's action camera (a sequence authored in the level).
  Ref<GameObject> actionCamera;

  static void reflect(TypeBuilder<offAction>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void ActionOff();

 private:
  GameObject* endedCamera() const;
};

class HIDEME : public Component {
 public:
  static void reflect(TypeBuilder<HIDEME>& t);

  void hideMe();
};

// Destroys its object once `destroyTime` seconds of game time have passed.
class destroyAfter : public Component {
 public:
  float destroyTime = 5;
  float timer = 0;

  static void reflect(TypeBuilder<destroyAfter>& t);

  void update() override;
};

// Logs "Collided<name>" when the player enters its volume.
class levelup : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace hs::game

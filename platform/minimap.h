// The minimap: a map view centred on a target object, a compass that turns
// with a target transform, and one marker object per marked target.
#pragma once

#include "platform/engine.h"

namespace hs {

// Names of the marker objects, so scene code can find and destroy them.
inline constexpr const char* kMinimapItemName = "MMItem(Clone)";
inline constexpr const char* kMinimapButtonItemName = "MMButtonItem(Clone)";

class Minimap : public Component {
 public:
  // The object the map centres on (the player's vehicle).
  Ref<GameObject> target;
  // World units shown across the map.
  float zoom = 200;
  bool rotateWithTarget = true;

  static void reflect(TypeBuilder<Minimap>& t);

  // Makes the marker object of `target`: a root object named "MMButtonItem(Clone)"
  // for a stop (button) or "MMItem(Clone)" for any other target, which follows the
  // target and goes away with it.
  static GameObject& markTarget(GameObject& target, bool button);
};

// The compass of a minimap: it points the way its target faces.
class MinimapCompass : public Component {
 public:
  Ref<GameObject> target;

  static void reflect(TypeBuilder<MinimapCompass>& t);

  void setTarget(Transform& transform) { target = &transform.gameObject(); }
  // Heading of the target in degrees (0 north, clockwise); 0 without a target.
  float heading() const;
};

// Marks its own object on the minimap when it starts.
class MinimapMarker : public Component {
 public:
  // Drawn as a stop (button marker) rather than a target.
  bool button = false;
  Color color = Color::red();

  static void reflect(TypeBuilder<MinimapMarker>& t);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  GameObject* marker() const { return marker_.get(); }

 private:
  Ref<GameObject> marker_;
};

// On a marker object: follows the marked target; destroys itself once the target is gone.
class MinimapItem : public Component {
 public:
  Ref<GameObject> target;
  bool button = false;

  static void reflect(TypeBuilder<MinimapItem>& t);

  void lateUpdate() override;
};

}  // namespace hs

// The minimap drawn in a corner of the driving HUD: the disc, the player's
// vehicle in its centre, the current goal (pinned to the rim when it lies
// beyond the map) and the package's marker objects ("MMItem(Clone)",
// "MMButtonItem(Clone)") as dots.
#pragma once

#include <vector>

#include "game/visuals/level_goal.h"
#include "platform/engine.h"
#include "platform/minimap.h"

namespace hs::game {

class MinimapView : public Component {
 public:
  // The minimap package's map; found in the scene at start when not set.
  Ref<Minimap> minimap;
  // Radius of the drawn disc in reference pixels.
  float radius = 110;
  // The vehicle arrow (turned with the vehicle on a north-up map).
  Ref<GameObject> player;
  Ref<GameObject> goalMarker;
  // Dots placed on the package's markers, one each, in marker order; spare
  // dots are hidden.
  std::vector<Ref<GameObject>> markerDots;
  // Strips laid on the level's asphalt pieces, one each; spare strips are hidden.
  std::vector<Ref<GameObject>> roadStrips;
  Color itemColor{1, 0.35f, 0.3f, 1};
  Color buttonItemColor{0.35f, 0.8f, 1, 1};

  static void reflect(TypeBuilder<MinimapView>& t);

  void start() override;
  void lateUpdate() override;

  // Where a world point lands on the map, in reference pixels from its centre
  // (x right, y up), for a map centred on `centre` facing `heading` degrees.
  Vec2 mapPoint(Vec3 world, Vec3 centre, float heading) const;

 private:
  GameObject* centreObject() const;
  float heading(const GameObject& centre) const;
  void placeGoal(const GameObject& centre);
  void placeMarkers(const GameObject& centre);
  void rescanMarkers();
  void placeRoads(const GameObject& centre);
  float pixelsPerMetre() const;

  GoalTracker goals_;
  std::vector<Ref<MinimapItem>> items_;
  std::vector<Ref<MeshRenderer>> roads_;
  double nextScan_ = -1;
};

}  // namespace hs::game

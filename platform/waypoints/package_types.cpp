/*
 * Registers the waypoint, minimap and scroll-snap components with the given type registry, each
 * under a string equal to its class name, in one call to registerPackageTypes().
 */
#include "platform/engine/builtin.h"
#include "platform/minimap.h"
#include "platform/scrollsnap.h"
#include "platform/waypoints.h"

namespace hs {

void registerPackageTypes(TypeRegistry& registry) {
  registry.component<WaypointPath>("WaypointPath");
  registry.component<PathFollower>("PathFollower");
  registry.component<Minimap>("Minimap");
  registry.component<MinimapCompass>("MinimapCompass");
  registry.component<MinimapMarker>("MinimapMarker");
  registry.component<MinimapItem>("MinimapItem");
  registry.component<ScrollSnap>("ScrollSnap");
}

}  // namespace hs

/*
 * Adds the visual components to the type registry, pairing each class with a string equal to its
 * C++ name.
 */
#include "game/core/register.h"
#include "game/visuals/arrow_cortine.h"
#include "game/visuals/camera_rotate.h"
#include "game/visuals/driving_hud.h"
#include "game/visuals/helper.h"
#include "game/visuals/level_results.h"
#include "game/visuals/minimap_view.h"
#include "game/visuals/spinners.h"

namespace hs::game {

// The names are separate literals, so renaming a class leaves its registered name unchanged until
// the string is edited too. A new component joins this group only through a line of its own here.
void registerVisualsTypes(TypeRegistry& registry) {
  registry.component<Rotate>("Rotate");
  registry.component<RotateAround>("RotateAround");
  registry.component<RollingWheel>("RollingWheel");
  registry.component<SnowManMove>("SnowManMove");
  registry.component<arrowCortine>("arrowCortine");
  registry.component<Helper>("Helper");
  registry.component<CameraRotate>("CameraRotate");
  registry.component<bg>("bg");
  registry.component<Speedometer>("Speedometer");
  registry.component<GoalArrow>("GoalArrow");
  registry.component<ObjectiveLine>("ObjectiveLine");
  registry.component<BayCountdown>("BayCountdown");
  registry.component<MinimapView>("MinimapView");
  registry.component<LevelResults>("LevelResults");
}

}  // namespace hs::game

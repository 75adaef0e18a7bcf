/*
 * Adds the two animation asset types and the two animation components to the type registry under
 * their string names.
 */
#include "platform/engine/animation.h"
#include "platform/engine/builtin.h"
#include "platform/engine/reflection.h"

namespace hs {

void registerAnimationTypes(TypeRegistry& registry) {
  registry.asset<AnimatorController>("AnimatorController");
  registry.asset<AnimationClip>("AnimationClip");
  registry.component<Animator>("Animator");
  registry.component<Animation>("Animation");
}

}  // namespace hs

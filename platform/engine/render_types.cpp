/*
 * Enters the render assets and components in the type registry, each under a text name equal to
 * its class name, particle systems included.
 */
#include "platform/engine/builtin.h"
#include "platform/engine/particles.h"
#include "platform/engine/reflection.h"
#include "platform/engine/render.h"

namespace hs {

void registerRenderTypes(TypeRegistry& registry) {
  registry.asset<Texture>("Texture");
  registry.asset<Material>("Material");
  registry.asset<Mesh>("Mesh");
  registry.component<MeshRenderer>("MeshRenderer");
  registry.component<Camera>("Camera");
  registry.component<ParticleSystem>("ParticleSystem");
}

}  // namespace hs

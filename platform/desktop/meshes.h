// Unit meshes of the four renderer shapes as plain triangles with normals.
// Each fits the unit cube centred on the origin, so a renderer's `size` scales
// it to its extents: a box of size × size, a cylinder along y (diameter size.x
// and size.z, height size.y), a sphere, a plane in x-z facing up.
#pragma once

#include <vector>

#include "platform/engine/render.h"

namespace hs::desktop {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

std::vector<MeshVertex> buildMesh(MeshShape shape);

}  // namespace hs::desktop

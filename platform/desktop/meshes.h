// Unit meshes of the four renderer shapes as plain triangles with normals and
// texture coordinates. Each fits the unit cube centred on the origin, so a
// renderer's `size` scales it to its extents: a box of size × size, a cylinder
// along y (diameter size.x and size.z, height size.y), a sphere, a plane in x-z
// facing up.
//
// Texture coordinates put (0, 0) at the picture's top-left, and no face shows
// the picture mirrored from outside: each box face shows the whole picture
// (upright on the sides), the plane and the cylinder's caps map x-z (seen from
// above, +z at the top), the sphere and the cylinder's side wrap the picture
// once around y with its top at the top.
#pragma once

#include <vector>

#include "platform/engine/render.h"

namespace hs::desktop {

// `detailLevel` 0 is the full shape; 1 and 2 cut round shapes more coarsely.
// Triangles wind counter-clockwise seen from outside.
std::vector<MeshVertex> buildMesh(MeshShape shape, int detailLevel = 0);

}  // namespace hs::desktop

/*
 * Turns solid colliders into triangles, builds a Detour navigation mesh from them with Recast and
 * answers path queries on it. build() passes the geometry through recastConfig() and
 * buildPolygons() and hands the polygons to Detour; shared() runs build() on a worker thread
 * behind a small cache. findPath() and onMesh() first snap their points to the mesh with
 * Impl::nearestPoly(). Recast's working buffers are freed when build() returns, while the Detour
 * mesh and its query live as long as the NavMesh.
 */
#include "platform/navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "platform/engine/physics.h"

namespace hs {

namespace {

// Recast and Detour take points as runs of three floats.
static_assert(sizeof(Vec3) == 3 * sizeof(float));

// Limits both the polygons and the corners of one path. A route through more polygons is cut here,
// and findPath() then ends in the last polygon kept.
constexpr int kMaxPathPolys = 256;
// Caps the nodes of one search; when they run out, Detour returns the best partial path found so
// far.
constexpr int kMaxQueryNodes = 4096;
// How far from the mesh a start or end point may lie (half extents, metres).
constexpr float kSearchExtents[3] = {2, 4, 2};
// How many distinct layouts NavMesh::shared keeps built.
constexpr std::size_t kSharedMeshes = 16;

// The eight corners of a box in its object's space, then in world space.
std::array<Vec3, 8> boxCorners(const Transform& transform, Vec3 center, Vec3 size) {
  std::array<Vec3, 8> corners;
  // Bits 0, 1 and 2 of i choose the high side on x, y and z: corner 5 (binary 101) is high on x
  // and z and low on y. The face table in addBox() depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    Vec3 local{center.x + size.x * ((i & 1) ? 0.5f : -0.5f),
               center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
               center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
    corners[static_cast<std::size_t>(i)] = transform.transformPoint(local);
  }
  return corners;
}

// Twelve triangles over the corners of boxCorners(), wound outwards.
void addBox(NavGeometry& geometry, const std::array<Vec3, 8>& corners) {
  // Recast derives each triangle's slope from its winding. The top faces {2, 6, 3} and {3, 6, 7}
  // must point up, or the top of a box would not count as walkable.
  static constexpr int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                        {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                        {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  // Indices are shifted past the vertices already present: for a second box base is 8, so {0, 2,
  // 1} is stored as {8, 10, 9}.
  int base = static_cast<int>(geometry.vertices.size());
  geometry.vertices.insert(geometry.vertices.end(), corners.begin(), corners.end());
  for (const auto& face : kFaces)
    for (int corner : face)
      geometry.triangles.push_back(base + corner);
}

// A collider's shape as the box that holds it, in its object's space.
bool colliderBox(const Collider& collider, Vec3& center, Vec3& size) {
  center = collider.center;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    size = box->size;
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    size = Vec3::one() * (sphere->radius * 2);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // The side along the capsule's direction (0 is x, 1 is y, otherwise z) is never shorter than
    // the diameter: radius 0.5 with height 0.6 gives a cube of side 1.
    float width = capsule->radius * 2;
    size = {width, width, width};
    (capsule->direction == 0   ? size.x
     : capsule->direction == 1 ? size.y
                               : size.z) = std::max(capsule->height, width);
  } else {
    // Other collider types have no box here, and staticColliderGeometry() leaves them out.
    return false;
  }
  return true;
}

// Whether a Rigidbody on the object or a parent carries its colliders, read
// from the components alone (an object not yet switched on has no body in the
// physics world).
bool onBody(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (at->getComponent<Rigidbody>()) return true;
  return false;
}

// Owns Recast's intermediate results, so that each early return in buildPolygons() or build()
// frees what was allocated until then. Recast's free functions accept the null pointers of stages
// not reached.
struct RecastBuffers {
  // False turns off Recast's logging and timers.
  rcContext context{false};
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;

  ~RecastBuffers() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

// Converts metres into whole voxels. Height and radius round up and climb rounds down, so rounding
// never lets the walker through where the settings would not. With the defaults, radius 0.5 over
// cells of 0.4 becomes 2 cells, height 1.8 becomes 9 and climb 0.4 becomes 2. The geometry must
// have at least one vertex.
rcConfig recastConfig(const NavGeometry& geometry, const NavMeshSettings& settings) {
  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.maxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  // Areas are counted in cells. At the default cell size, isolated regions under 64 cells (10.24
  // square metres) are dropped, and those under 400 cells (64 square metres) are merged into a
  // neighbour where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(&geometry.vertices.front().x, static_cast<int>(geometry.vertices.size()),
               config.bmin, config.bmax);
  // The grid size follows from the bounds, so they must be computed first.
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Voxelises the triangles and traces the walkable surface into polygons.
bool buildPolygons(const NavGeometry& geometry, const rcConfig& config, RecastBuffers& out) {
  rcContext* context = &out.context;
  const float* vertices = &geometry.vertices.front().x;
  int vertexCount = static_cast<int>(geometry.vertices.size());
  int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  out.solid = rcAllocHeightfield();
  if (!out.solid || !rcCreateHeightfield(context, *out.solid, config.width, config.height,
                                         config.bmin, config.bmax, config.cs, config.ch))
    return false;
  // Marks only triangles within the slope limit. The rest keep area 0 but are still rasterised
  // below, so walls and steep faces remain as obstacles.
  rcMarkWalkableTriangles(context, config.walkableSlopeAngle, vertices, vertexCount,
                          geometry.triangles.data(), triangleCount, areas.data());
  if (!rcRasterizeTriangles(context, vertices, vertexCount, geometry.triangles.data(), areas.data(),
                            triangleCount, *out.solid, config.walkableClimb))
    return false;
  // The first filter can make low obstacles walkable again, while the next two only remove
  // walkability from ledges and places without headroom. Run later, it would undo part of their
  // work.
  rcFilterLowHangingWalkableObstacles(context, config.walkableClimb, *out.solid);
  rcFilterLedgeSpans(context, config.walkableHeight, config.walkableClimb, *out.solid);
  rcFilterWalkableLowHeightSpans(context, config.walkableHeight, *out.solid);
  out.compact = rcAllocCompactHeightfield();
  if (!out.compact || !rcBuildCompactHeightfield(context, config.walkableHeight,
                                                 config.walkableClimb, *out.solid, *out.compact))
    return false;
  // Erosion pulls the walkable area back from walls by the agent's radius, so a path can treat the
  // walker as a point. It must come before the distance field, which in turn is what the regions
  // are grown from.
  if (!rcErodeWalkableArea(context, config.walkableRadius, *out.compact) ||
      !rcBuildDistanceField(context, *out.compact) ||
      !rcBuildRegions(context, *out.compact, 0, config.minRegionArea, config.mergeRegionArea))
    return false;
  out.contours = rcAllocContourSet();
  if (!out.contours || !rcBuildContours(context, *out.compact, config.maxSimplificationError,
                                        config.maxEdgeLen, *out.contours))
    return false;
  out.polys = rcAllocPolyMesh();
  if (!out.polys || !rcBuildPolyMesh(context, *out.contours, config.maxVertsPerPoly, *out.polys))
    return false;
  out.detail = rcAllocPolyMeshDetail();
  return out.detail &&
         rcBuildPolyMeshDetail(context, *out.polys, *out.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *out.detail);
}

}  // namespace

// Owns the Detour objects. The query works on the mesh, so it is freed first; either pointer may
// still be null when build() gives up halfway.
struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;

  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }

  // Returns 0 when no polygon lies within kSearchExtents of the point. Detour reports success in
  // that case too, so callers must test the reference itself. On a match, onMesh receives the
  // closest point on the mesh.
  dtPolyRef nearestPoly(Vec3 point, Vec3& onMesh) const {
    dtPolyRef poly = 0;
    if (dtStatusFailed(query->findNearestPoly(&point.x, kSearchExtents, &filter, &poly, &onMesh.x)))
      return 0;
    return poly;
  }
};

NavGeometry staticColliderGeometry(Engine& engine,
                                   const std::function<bool(const GameObject&)>& counts) {
  NavGeometry geometry;
  engine.forEachObject([&](GameObject& object) {
    if (!(counts ? counts(object) : object.activeInHierarchy())) return;
    for (const Collider* collider : object.getComponents<Collider>()) {
      Vec3 center, size;
      // colliderBox() is tested last because it also fills center and size for the box added
      // below.
      if (!collider->enabled() || collider->isTrigger || onBody(object) ||
          !colliderBox(*collider, center, size))
        continue;
      addBox(geometry, boxCorners(object.transform(), center, size));
    }
  });
  return geometry;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry,
                                        const NavMeshSettings& settings) {
  // recastConfig() and buildPolygons() read the first vertex, so empty geometry has to be turned
  // away here.
  if (geometry.vertices.empty() || geometry.triangles.size() < 3) return nullptr;
  rcConfig config = recastConfig(geometry, settings);
  RecastBuffers buffers;
  if (!buildPolygons(geometry, config, buffers) || buffers.polys->npolys == 0) return nullptr;
  // Recast leaves the flags to the caller, and Detour's default filter refuses polygons with no
  // flag set. Without this loop the queries would find nothing.
  for (int i = 0; i < buffers.polys->npolys; ++i)
    buffers.polys->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = buffers.polys->verts;
  params.vertCount = buffers.polys->nverts;
  params.polys = buffers.polys->polys;
  params.polyAreas = buffers.polys->areas;
  params.polyFlags = buffers.polys->flags;
  params.polyCount = buffers.polys->npolys;
  params.nvp = buffers.polys->nvp;
  params.detailMeshes = buffers.detail->meshes;
  params.detailVerts = buffers.detail->verts;
  params.detailVertsCount = buffers.detail->nverts;
  params.detailTris = buffers.detail->tris;
  params.detailTriCount = buffers.detail->ntris;
  // Detour takes these three in metres, unlike the voxel counts in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, buffers.polys->bmin);
  rcVcopy(params.bmax, buffers.polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;

  auto impl = std::make_unique<Impl>();
  impl->mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh takes ownership of data once init() succeeds. On failure it
  // still belongs to this function, which frees it.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  impl->query = dtAllocNavMeshQuery();
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, kMaxQueryNodes))) return nullptr;
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

// Looks for an entry with equal settings and geometry, compared in full, and otherwise starts a
// build. The future is cached before it is ready, so a second request during the build shares the
// same work.
PendingNavMesh NavMesh::shared(const NavGeometry& geometry, const NavMeshSettings& settings) {
  struct Entry {
    NavGeometry geometry;
    NavMeshSettings settings;
    PendingNavMesh mesh;
  };
  static std::deque<Entry> entries;
  auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
    return entry.settings == settings && entry.geometry == geometry;
  });
  if (found != entries.end()) return found->mesh;
  // The entry added first goes first, however recently it was used. Holders of its future keep
  // their mesh. If no one else holds it and the build is still running, removal waits for the
  // worker, as futures from std::async do.
  if (entries.size() == kSharedMeshes) entries.pop_front();
  // The lambda copies geometry and settings, since the caller's objects may be gone before the
  // worker finishes.
  PendingNavMesh mesh = std::async(std::launch::async, [geometry, settings] {
                          return std::shared_ptr<const NavMesh>(build(geometry, settings));
                        }).share();
  entries.push_back(Entry{geometry, settings, mesh});
  return mesh;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

bool NavMesh::onMesh(Vec3 point) const {
  Vec3 nearest;
  return impl_->nearestPoly(point, nearest) != 0;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a straight
// line through that chain so that only the turning points remain. The search uses the query's own
// node pool, so although the method is const, two threads must not search one NavMesh at the same
// time.
std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) const {
  Vec3 start, end;
  dtPolyRef startPoly = impl_->nearestPoly(from, start);
  dtPolyRef endPoly = impl_->nearestPoly(to, end);
  if (!startPoly) return {};
  // A goal with no mesh nearby is replaced by the start, which makes the result that single
  // snapped point.
  if (!endPoly) {
    endPoly = startPoly;
    end = start;
  }
  std::array<dtPolyRef, kMaxPathPolys> polys{};
  int polyCount = 0;
  if (dtStatusFailed(impl_->query->findPath(startPoly, endPoly, &start.x, &end.x, &impl_->filter,
                                            polys.data(), &polyCount, kMaxPathPolys)) ||
      polyCount == 0)
    return {};
  // A partial path ends in the polygon nearest to the goal: aim at its closest point.
  if (polys[static_cast<std::size_t>(polyCount - 1)] != endPoly)
    impl_->query->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], &to.x, &end.x,
                                     nullptr);
  std::array<Vec3, kMaxPathPolys> corners{};
  int cornerCount = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, polys.data(), polyCount,
                                                    &corners.front().x, nullptr, nullptr,
                                                    &cornerCount, kMaxPathPolys)))
    return {};
  // Detour lists the start as the first corner, and it is dropped: start, turn, end comes back as
  // turn, end. A lone corner, as when start and end coincide, is kept so that the path is not
  // empty.
  return {corners.begin() + (cornerCount > 1 ? 1 : 0), corners.begin() + cornerCount};
}

}  // namespace hs

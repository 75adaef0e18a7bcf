// Walkable-area navigation on Recast/Detour, behind the engine boundary: a
// navigation mesh built from world-space triangles (usually the scene's static
// colliders), and shortest walkable paths on it. No Recast type is visible here.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine.h"

namespace hs {

// Triangles in world space, y up; three indices into `vertices` per triangle.
struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  friend bool operator==(const NavGeometry&, const NavGeometry&) = default;
};

// The triangles of every enabled solid collider with no Rigidbody on an object
// active in hierarchy: ground, walls, buildings, parked tanks. Boxes as boxes;
// spheres and capsules as their bounding boxes. Bodies (soldiers, enemies,
// anything with a Rigidbody) and triggers are left out. With `counts`, the
// objects it accepts stand in for those active in hierarchy (a layout not yet
// switched on).
NavGeometry staticColliderGeometry(Engine& engine,
                                   const std::function<bool(const GameObject&)>& counts = {});

struct NavMeshSettings {
  // Size of a voxel across and up, in metres.
  float cellSize = 0.4f;
  float cellHeight = 0.2f;
  // The walker: radius kept clear of walls, height under ceilings, step it climbs.
  float agentRadius = 0.5f;
  float agentHeight = 1.8f;
  float agentClimb = 0.4f;
  // Steepest walkable slope, in degrees.
  float maxSlope = 45;
  friend bool operator==(const NavMeshSettings&, const NavMeshSettings&) = default;
};

class NavMesh;

// A navigation mesh on its way: built on a worker thread, or already built;
// get() waits for it (nullptr when nothing is walkable).
using PendingNavMesh = std::shared_future<std::shared_ptr<const NavMesh>>;

class NavMesh {
 public:
  // Builds the walkable area over `geometry`; nullptr when nothing is walkable.
  static std::unique_ptr<NavMesh> build(const NavGeometry& geometry,
                                        const NavMeshSettings& settings = {});
  // The mesh build() makes of `geometry`, started on a worker thread so the
  // caller goes on until it first needs it. Built once per distinct geometry
  // and settings among the last few asked for: a replayed or revisited layout
  // shares it. Called from one thread (the game's).
  static PendingNavMesh shared(const NavGeometry& geometry, const NavMeshSettings& settings = {});
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The corners of the shortest walkable path from `from` to `to`, the end
  // included and the start left out; when `to` cannot be reached, the path
  // ends at the reachable point nearest to it. Empty when `from` is off the mesh.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

  // Whether the mesh passes within a few metres of `point`.
  bool onMesh(Vec3 point) const;

  struct Impl;

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hs

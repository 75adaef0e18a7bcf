/*
 * Draws the minimap by converting world positions into disc coordinates and moving a fixed set of
 * UI objects onto them. Each lateUpdate picks the object at the centre, then places the goal, the
 * marker dots and the road strips through mapPoint, which applies the map's heading and zoom. Dots
 * and strips are pools: slots are handed out from the front and the rest are hidden. The scene
 * searches for items and roads run on a timer, while positions are recomputed every frame.
 */
#include "game/visuals/minimap_view.h"

#include <algorithm>
#include <cmath>

#include "game/core/show_hide.h"
#include "platform/vehicle.h"

namespace hs::game {

namespace {

// Share of the radius at which a far goal is pinned, inside the rim.
constexpr float kRimShare = 0.86f;

void placeAt(GameObject& object, Vec2 point) {
  if (auto* rect = object.getComponent<UiRect>()) rect->position = point;
}

float facingOf(const GameObject& object) {
  return compassHeading(object.transform().forward());
}

float lengthOf(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The part of the segment a–b inside the circle of `radius` about the origin, if any.
bool clipToDisc(Vec2& a, Vec2& b, float radius) {
  // Solves |a + d*t| = radius as a quadratic in t, where t runs from 0 at a to 1 at b. For a =
  // (-200, 0), b = (0, 0) and radius 100 the roots are 0.5 and 1.5; the second is capped at 1,
  // leaving (-100, 0) to (0, 0).
  Vec2 d = b - a;
  float qa = d.x * d.x + d.y * d.y;
  float qb = 2 * (a.x * d.x + a.y * d.y);
  float qc = a.x * a.x + a.y * a.y - radius * radius;
  float disc = qb * qb - 4 * qa * qc;
  // A zero qa means a segment without length and would divide by zero below; a disc of zero or
  // less means the line misses the circle or only touches it.
  if (qa <= 0 || disc <= 0) return false;
  float root = std::sqrt(disc);
  float t0 = std::max(0.0f, (-qb - root) / (2 * qa)), t1 = std::min(1.0f, (-qb + root) / (2 * qa));
  // The endless line crosses the circle here, but the stretch inside lies before a or past b.
  if (t0 >= t1) return false;
  // Held in a local because b is still computed from the old a.
  Vec2 start = a + d * t0;
  b = a + d * t1;
  a = start;
  return true;
}

}  // namespace

void MinimapView::reflect(TypeBuilder<MinimapView>& t) {
  t.field("minimap", &MinimapView::minimap)
      .field("radius", &MinimapView::radius)
      .field("player", &MinimapView::player)
      .field("goalMarker", &MinimapView::goalMarker)
      .field("markerDots", &MinimapView::markerDots)
      .field("roadStrips", &MinimapView::roadStrips)
      .field("itemColor", &MinimapView::itemColor)
      .field("buttonItemColor", &MinimapView::buttonItemColor);
}

void MinimapView::start() {
  if (!minimap) minimap = engine().findObjectOfType<Minimap>();
}

GameObject* MinimapView::centreObject() const {
  // The map's own target wins; the active player vehicle is the fallback when there is no map or
  // it has no target.
  if (const auto* map = minimap.get(); map && map->target) return map->target.get();
  auto* vehicle = VehicleController::activePlayerVehicle.get();
  return vehicle ? &vehicle->gameObject() : nullptr;
}

float MinimapView::heading(const GameObject& centre) const {
  const auto* map = minimap.get();
  // Only a map with rotateWithTarget off is north-up; without a map the view turns with the centre
  // object.
  return map && !map->rotateWithTarget ? 0.0f : facingOf(centre);
}

float MinimapView::pixelsPerMetre() const {
  const auto* map = minimap.get();
  float zoom = map && map->zoom > 0 ? map->zoom : 200;
  // zoom is the world distance across the whole disc, so half of it spans the radius: 110 pixels
  // at zoom 200 give 1.1 pixels per metre. A missing or non-positive zoom counts as 200, which
  // also avoids dividing by zero.
  return radius / (zoom * 0.5f);
}

Vec2 MinimapView::mapPoint(Vec3 world, Vec3 centre, float facing) const {
  float scale = pixelsPerMetre();
  float dx = world.x - centre.x, dz = world.z - centre.z;
  // Rotates the offset so that the facing direction points up the map. Facing 90 degrees (+x), a
  // point 10 metres along +x gives right 0 and ahead 10, so it lands straight above the centre.
  float turn = facing * kDegToRad;
  float right = dx * std::cos(turn) - dz * std::sin(turn);
  float ahead = dx * std::sin(turn) + dz * std::cos(turn);
  return {right * scale, ahead * scale};
}

void MinimapView::lateUpdate() {
  GameObject* centre = centreObject();
  setShown(player, centre != nullptr);
  if (!centre) {
    setShown(goalMarker, false);
    for (auto& dot : markerDots)
      setShown(dot, false);
    for (auto& strip : roadStrips)
      setShown(strip, false);
    return;
  }
  // On a north-up map the arrow turns with the vehicle; otherwise the map does.
  if (auto* arrow = player.get())
    arrow->transform().setLocalEulerAngles({0, 0, heading(*centre) - facingOf(*centre)});
  placeGoal(*centre);
  placeMarkers(*centre);
  placeRoads(*centre);
}

void MinimapView::placeGoal(const GameObject& centre) {
  GameObject* marker = goalMarker.get();
  if (!marker) return;
  GameObject* goal = goals_.goal(engine(), engine().time().unscaledTime());
  marker->setActive(goal != nullptr);
  if (!goal) return;
  Vec2 point =
      mapPoint(goal->transform().position(), centre.transform().position(), heading(centre));
  float limit = radius * kRimShare;
  // Shortening the vector keeps its direction. With radius 110 the limit is 94.6, so a goal at (0,
  // 189.2) is halved to (0, 94.6).
  if (float length = lengthOf(point); length > limit) point = point * (limit / length);
  placeAt(*marker, point);
}

void MinimapView::rescanMarkers() {
  items_.clear();
  for (MinimapItem* item : engine().findObjectsOfType<MinimapItem>())
    items_.emplace_back(item);
  roads_.clear();
  for (MeshRenderer* piece : engine().findObjectsOfType<MeshRenderer>())
    if (piece->surface == Surface::Asphalt) roads_.emplace_back(piece);
}

// Each asphalt piece is a strip along its length, cut where it leaves the disc.
void MinimapView::placeRoads(const GameObject& centre) {
  Vec3 middle = centre.transform().position();
  float facing = heading(centre);
  // Counts the strips handed out, not the pieces visited, so pieces outside the disc use up no
  // strip.
  std::size_t used = 0;
  for (const auto& ref : roads_) {
    const MeshRenderer* piece = ref.get();
    if (!piece || used >= roadStrips.size()) continue;
    const Transform& at = piece->transform();
    // Vector from the piece's middle to one end: a size.z of 20 at scale 2 reaches 20 metres each
    // way.
    Vec3 half = at.forward() * (piece->size.z * at.lossyScale().z * 0.5f);
    Vec2 a = mapPoint(at.position() - half, middle, facing);
    Vec2 b = mapPoint(at.position() + half, middle, facing);
    if (!clipToDisc(a, b, radius * kRimShare)) continue;
    GameObject* strip = roadStrips[used++].get();
    if (!strip) continue;
    strip->setActive(true);
    Vec2 along = b - a;
    placeAt(*strip, (a + b) * 0.5f);
    // The width follows the map scale but stays at 2 pixels or more, so a narrow road does not
    // vanish when zoomed out.
    if (auto* rect = strip->getComponent<UiRect>())
      rect->size = {std::max(2.0f, piece->size.x * at.lossyScale().x * pixelsPerMetre()),
                    lengthOf(along)};
    // The strip's length is its height, so a segment pointing up needs 0 degrees and one pointing
    // right needs -90.
    strip->transform().setLocalEulerAngles({0, 0, std::atan2(-along.x, along.y) / kDegToRad});
  }
  for (std::size_t i = used; i < roadStrips.size(); ++i)
    setShown(roadStrips[i], false);
}

void MinimapView::placeMarkers(const GameObject& centre) {
  double now = engine().time().unscaledTime();
  // nextScan_ starts at -1, so the first call scans at once. The scan also refills roads_, which
  // is why lateUpdate calls this before placeRoads.
  if (now >= nextScan_) {
    rescanMarkers();
    nextScan_ = now + GoalTracker::kRefreshSeconds;
  }
  Vec3 middle = centre.transform().position();
  float facing = heading(centre);
  std::size_t used = 0;
  for (const auto& ref : items_) {
    const MinimapItem* item = ref.get();
    if (!item || used >= markerDots.size()) continue;
    Vec2 point = mapPoint(item->transform().position(), middle, facing);
    // Unlike the goal, an item beyond the rim is left out rather than pinned to it.
    if (lengthOf(point) > radius * kRimShare) continue;
    GameObject* dot = markerDots[used++].get();
    if (!dot) continue;
    dot->setActive(true);
    placeAt(*dot, point);
    if (auto* image = dot->getComponent<Image>())
      image->color = item->button ? buttonItemColor : itemColor;
  }
  for (std::size_t i = used; i < markerDots.size(); ++i)
    setShown(markerDots[i], false);
}

}  // namespace hs::game

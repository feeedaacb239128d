/*
 * Keeps the navigation mesh in step with the shapes in the world and walks agents over it. Shapes
 * list themselves while they exist; Mesh gathers the active ones at each call and rebuilds only
 * when their outlines differ from the last build. An agent takes its path from that mesh, uses it
 * up corner by corner in its update, and plans again once the mesh is another.
 */
#include "platform/navigation/navigation.h"

#include <vector>

#include "base/scheduler.h"
#include "platform/motion.h"

namespace velmora {
namespace {

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
// The ground lies at height 0, so whatever walks or is sampled ends up there.
Vec3 InWorld(Vec2 point) { return {point.x, 0, point.y}; }

GroundOutline OutlineOf(Rect rectangle) {
  const auto [x, z, width, depth] = rectangle;
  return {{x, z}, {x + width, z}, {x + width, z + depth}, {x, z + depth}};
}

// The pointers are not owned: each shape adds itself in Awake and must take itself out in
// OnDestroy, or the next layout would read a dead object.
std::vector<const NavigationShape*>& Shapes() {
  static std::vector<const NavigationShape*> shapes;
  return shapes;
}

struct Layout {
  std::vector<GroundOutline> areas;
  std::vector<GroundOutline> obstacles;

  bool operator==(const Layout&) const = default;
};

Layout CurrentLayout() {
  Layout layout;
  for (const NavigationShape* shape : Shapes()) {
    if (!shape->object().IsActiveInHierarchy()) continue;
    (shape->kind() == GroundKind::Walkable ? layout.areas : layout.obstacles).push_back(shape->WorldOutline());
  }
  return layout;
}

}  // namespace

NavigationShape::NavigationShape(GroundKind kind, Rect rectangle) : NavigationShape(kind, OutlineOf(rectangle)) {}

// Only the object's position moves the outline; its rotation and scale play no part.
GroundOutline NavigationShape::WorldOutline() const {
  const Vec2 origin = OnGround(object().Position());
  GroundOutline outline = _outline;
  for (Vec2& corner : outline) corner = corner + origin;
  return outline;
}

void NavigationShape::Awake() { Shapes().push_back(this); }

void NavigationShape::OnDestroy() { std::erase(Shapes(), this); }

std::shared_ptr<const NavigationMesh> Navigation::Mesh() {
  static Layout builtFrom;
  static auto mesh = std::make_shared<const NavigationMesh>();

  // Comparing whole outlines catches moved, switched and destroyed shapes without any of them
  // having to tell. An agent may still hold the old mesh, which lives on through its shared
  // pointer.
  if (Layout layout = CurrentLayout(); layout != builtFrom) {
    mesh = std::make_shared<const NavigationMesh>(layout.areas, layout.obstacles);
    builtFrom = std::move(layout);
  }
  return mesh;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance) {
  const auto nearest = Mesh()->NearestPoint(OnGround(position));
  // Height counts towards the distance: a position 3 above walkable ground fails with a limit of
  // 2.
  if (!nearest || Distance(InWorld(*nearest), position) > maxDistance) return std::nullopt;
  return InWorld(*nearest);
}

void NavigationAgent::SetDestination(Vec3 point) {
  if (!_isEnabled) return;
  _pathMesh = Navigation::Mesh();
  const std::vector<Vec2> path = _pathMesh->FindPath(OnGround(object().Position()), OnGround(point));
  _path.assign(path.begin(), path.end());
}

Vec3 NavigationAgent::Destination() const { return _path.empty() ? object().Position() : InWorld(_path.back()); }

float NavigationAgent::RemainingDistance() const {
  float distance = 0;
  for (Vec2 from = OnGround(object().Position()); const Vec2 to : _path) {
    distance += Distance(from, to);
    from = to;
  }
  return distance;
}

void NavigationAgent::Warp(Vec3 point) {
  _path.clear();
  object().SetPosition(point);
}

void NavigationAgent::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  if (!isEnabled) _path.clear();
}

void NavigationAgent::Awake() {
  OnUpdate([this] {
    if (_isStopped || _path.empty()) return;
    // Holding the old mesh keeps its address from being used again, so comparing pointers is
    // enough. The new path leads to where the old one ended, and may turn out empty, which Walk
    // copes with.
    if (_pathMesh != Navigation::Mesh()) SetDestination(Destination());
    Walk(_speed * Time::Delta());
    Platform::NoteMotion();
  });
}

// Distance left over at a corner carries on to the next: a step of 5 with corners 3 and then 4
// away passes the first and goes 2/4 of the way to the second. A corner that is reached is taken
// over exactly and removed, so arrival leaves the path empty.
void NavigationAgent::Walk(float distance) {
  Vec2 position = OnGround(object().Position());
  while (!_path.empty()) {
    const float toCorner = Distance(position, _path.front());
    if (toCorner > distance) {
      position = Lerp(position, _path.front(), distance / toCorner);
      break;
    }
    distance -= toCorner;
    position = _path.front();
    _path.pop_front();
  }
  object().SetPosition(InWorld(position));
}

}  // namespace velmora

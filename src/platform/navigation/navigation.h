// Walking in the world: the objects that make up the walkable ground, and the agents that cross it.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/navigation/navigation_mesh.h"
#include "platform/world/world_object.h"

namespace velmora {

enum class GroundKind { Walkable, Obstacle };

// Opens or blocks the ground within an outline around its object, for as long as the object is active.
class NavigationShape : public WorldScript {
 public:
  NavigationShape(GroundKind kind, GroundOutline outline) : _kind(kind), _outline(std::move(outline)) {}
  // A rectangle in (x, z).
  NavigationShape(GroundKind kind, Rect rectangle);

  GroundKind kind() const { return _kind; }
  GroundOutline WorldOutline() const;

 private:
  void Awake() override;
  void OnDestroy() override;

  GroundKind _kind;
  GroundOutline _outline;
};

namespace Navigation {

// The mesh of the shapes as they are now; the same object for as long as they stay so.
std::shared_ptr<const NavigationMesh> Mesh();
// The nearest walkable point, when it lies within the distance.
std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);

}  // namespace Navigation

// Walks its object along the ground at a steady speed, in world units a second.
class NavigationAgent : public WorldScript {
 public:
  explicit NavigationAgent(float speed) : _speed(speed) {}

  // The path is found at once. A disabled agent ignores this.
  void SetDestination(Vec3 point);
  // Where the path ends, which is short of the point asked for when that cannot be reached.
  Vec3 Destination() const;
  // Along the path; exactly 0 on arrival.
  float RemainingDistance() const;

  // Puts the object anywhere, also off the mesh, and forgets the path.
  void Warp(Vec3 point);

  // A disabled agent forgets its path and leaves the object to be moved by others.
  void SetEnabled(bool isEnabled);
  bool isEnabled() const { return _isEnabled; }
  // A stopped agent keeps its path.
  void SetStopped(bool isStopped) { _isStopped = isStopped; }
  bool isStopped() const { return _isStopped; }

 private:
  void Awake() override;
  void Walk(float distance);

  float _speed;
  bool _isEnabled = true;
  bool _isStopped = false;
  std::deque<Vec2> _path;
  std::shared_ptr<const NavigationMesh> _pathMesh;
};

}  // namespace velmora

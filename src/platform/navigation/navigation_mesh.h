// Where one can walk on the ground, and the shortest way from here to there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace velmora {

// The corners of a simple polygon in either winding. On the ground, a Vec2 holds the world's x and z.
using GroundOutline = std::vector<Vec2>;

// The union of the areas, less the obstacles. Both may touch and overlap freely.
class NavigationMesh {
 public:
  // Walkers keep this far from obstacles, which also closes the seam between two that touch.
  static constexpr float kClearance = 0.15f;

  NavigationMesh() = default;
  NavigationMesh(std::vector<GroundOutline> areas, const std::vector<GroundOutline>& obstacles);

  bool IsWalkable(Vec2 point) const;

  // None when nothing is walkable.
  std::optional<Vec2> NearestPoint(Vec2 point) const;

  // The points to pass after `start`. An end off the mesh is joined to its nearest point, and where `goal` is cut off
  // the path ends as close to it as one can get. Empty when nothing is walkable.
  std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

 private:
  struct Edge {
    Vec2 from;
    Vec2 to;
  };
  struct Search;

  void CollectCorners();
  bool IsClear(Vec2 from, Vec2 to) const;
  bool CornersSeeEachOther(size_t first, size_t second) const;
  std::vector<Vec2> BorderPointsByDistance(Vec2 point) const;

  std::vector<GroundOutline> _areas;
  std::vector<GroundOutline> _obstacles;
  std::vector<Edge> _edges;
  std::vector<Vec2> _corners;
  mutable std::vector<std::optional<bool>> _sightLines;
};

}  // namespace velmora

/*
 * Finds short ways across flat ground made of walkable polygons minus obstacles. The constructor
 * grows the obstacles, puts the edges of both kinds in one list and collects the corners where a
 * path may bend. IsWalkable judges a point, IsClear extends that to a line, and the search links
 * corners that see each other. FindPath first moves both ends onto walkable ground and searches
 * only when the straight line is blocked. Sight lines between corners are remembered from const
 * methods, so threads sharing a mesh need a lock.
 */
#include "platform/navigation/navigation_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// A point this close to an outline lies on it.
constexpr float kTolerance = 1e-3f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

// Zero for parallel vectors, positive when `b` points counter-clockwise from `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float squaredLength = Dot(along, along);
  // Two equal ends have no direction, and the division below would be 0 by 0.
  if (squaredLength == 0) return from;
  return from + along * std::clamp(Dot(point - from, along) / squaredLength, 0.0f, 1.0f);
}

// How far along the first segment, from 0 to 1, the second crosses or touches it.
std::optional<float> Crossing(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
  const float slant = Cross(to - from, otherTo - otherFrom);
  // Parallel segments give no crossing, even when they lie on top of each other.
  if (std::abs(slant) < 1e-9f) return std::nullopt;
  // For (0, 0) to (4, 0) and (1, -1) to (1, 1) the slant is 8 and this gives 2 / 8 = 0.25. The
  // other segment may be overshot by a small share of its length, so that a line through a shared
  // corner does not slip between two edges.
  const float along = Cross(otherFrom - from, otherTo - otherFrom) / slant;
  const float alongOther = Cross(otherFrom - from, to - from) / slant;
  if (along < 0 || along > 1 || alongOther < -kTolerance || alongOther > 1 + kTolerance) return std::nullopt;
  return along;
}

// Counts the edges to the right of the point; an odd number means inside. Points on the outline
// may fall either way, so callers ask OnOutline as well. The polygon must not be empty.
bool Encloses(const GroundOutline& polygon, Vec2 point) {
  bool inside = false;
  for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
    // An end level with the point counts as below it, so a shared corner is not counted twice, and
    // a level edge never gets to the division.
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    if (straddles && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
    from = to;
  }
  return inside;
}

bool OnOutline(const GroundOutline& polygon, Vec2 point) {
  for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
    if (Distance(point, NearestOnSegment(point, from, to)) <= kTolerance) return true;
    from = to;
  }
  return false;
}

// Moves each corner outwards so that its two sides shift by the margin. At a right angle the dot
// product is 0 and the corner moves one margin along both normals; on a straight run it is 1, and
// the two equal normals are halved to one margin.
GroundOutline Grown(const GroundOutline& polygon, float margin) {
  const size_t count = polygon.size();
  float winding = 0;
  // The sum's sign tells which way round the corners run, and so which side of an edge is outside.
  for (size_t i = 0; i < count; ++i) winding += Cross(polygon[i], polygon[(i + 1) % count]);
  const auto outward = [&](Vec2 from, Vec2 to) {
    return Vec2{to.y - from.y, from.x - to.x} *
           (std::copysign(1.0f, winding) / std::max(Distance(from, to), kTolerance));
  };

  GroundOutline grown;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = outward(polygon[(i + count - 1) % count], polygon[i]);
    const Vec2 after = outward(polygon[i], polygon[(i + 1) % count]);
    // The floor keeps the tip of a sharp corner from shooting far out.
    grown.push_back(polygon[i] + (before + after) * (margin / std::max(1 + Dot(before, after), 0.25f)));
  }
  return grown;
}

}  // namespace

// A* over the corners: a shortest path bends nowhere else.
struct NavigationMesh::Search {
  // No corner has this index, so it ends the walk back in PathThrough.
  static constexpr size_t kStart = std::numeric_limits<size_t>::max();

  // `cost` is the shortest length known so far from the start. Once settled it is final, for later
  // goals too, since a straight-line estimate never exceeds the real way.
  struct Node {
    float cost = kUnreached;
    size_t previous = kStart;
    bool settled = false;
  };

  Search(const NavigationMesh& searched, Vec2 from) : mesh(searched), start(from), nodes(mesh._corners.size()) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (mesh.IsClear(start, mesh._corners[i])) nodes[i].cost = Distance(start, mesh._corners[i]);
    }
  }

  // May be called again with another goal: settled corners are kept and asked first. After a
  // failed call every reachable corner is settled, so the next call only has to find the best one
  // that sees its goal.
  std::optional<std::vector<Vec2>> PathTo(Vec2 goal) {
    if (mesh.IsClear(start, goal)) return std::vector{goal};
    if (const auto corner = BestSettledCornerSeeing(goal)) return PathThrough(*corner, goal);
    while (const auto corner = SettleNext(goal)) {
      if (mesh.IsClear(mesh._corners[*corner], goal)) return PathThrough(*corner, goal);
    }
    return std::nullopt;
  }

  float Estimate(size_t corner, Vec2 goal) const { return nodes[corner].cost + Distance(mesh._corners[corner], goal); }

  std::optional<size_t> BestSettledCornerSeeing(Vec2 goal) const {
    std::optional<size_t> best;
    for (size_t i = 0; i < nodes.size(); ++i) {
      // Lengths are compared first, because a sight test goes through every edge of the mesh.
      if (!nodes[i].settled || (best && Estimate(i, goal) >= Estimate(*best, goal))) continue;
      if (mesh.IsClear(mesh._corners[i], goal)) best = i;
    }
    return best;
  }

  std::optional<size_t> SettleNext(Vec2 goal) {
    std::optional<size_t> best;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].settled || nodes[i].cost == kUnreached) continue;
      if (!best || Estimate(i, goal) < Estimate(*best, goal)) best = i;
    }
    if (!best) return std::nullopt;

    nodes[*best].settled = true;
    for (size_t i = 0; i < nodes.size(); ++i) {
      // With a corner in place of the goal, the estimate is the cost of reaching that corner by
      // way of this one.
      const float cost = Estimate(*best, mesh._corners[i]);
      if (nodes[i].settled || cost >= nodes[i].cost || !mesh.CornersSeeEachOther(*best, i)) continue;
      nodes[i] = {.cost = cost, .previous = *best};
    }
    return best;
  }

  // Follows the links back from the goal and then reverses them. The start itself is not part of
  // the path.
  std::vector<Vec2> PathThrough(size_t lastCorner, Vec2 goal) const {
    std::vector path{goal};
    for (size_t corner = lastCorner; corner != kStart; corner = nodes[corner].previous) {
      path.push_back(mesh._corners[corner]);
    }
    std::ranges::reverse(path);
    return path;
  }

  const NavigationMesh& mesh;
  Vec2 start;
  std::vector<Node> nodes;
};

NavigationMesh::NavigationMesh(std::vector<GroundOutline> areas, const std::vector<GroundOutline>& obstacles)
    : _areas(std::move(areas)) {
  // Fewer than three corners enclose nothing. Only obstacles grow, so the border of an area can be
  // walked right up to.
  std::erase_if(_areas, [](const GroundOutline& area) { return area.size() < 3; });
  for (const GroundOutline& obstacle : obstacles) {
    if (obstacle.size() >= 3) _obstacles.push_back(Grown(obstacle, kClearance));
  }
  for (const auto* polygons : {&_areas, &_obstacles}) {
    for (const GroundOutline& polygon : *polygons) {
      for (size_t i = 0; i < polygon.size(); ++i) _edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
    }
  }
  CollectCorners();
}

// Besides the polygons' own corners, each crossing of two edges counts: an obstacle that juts over
// an area's border makes a bend that neither outline has as a corner. Points within an obstacle or
// off the areas are left out.
void NavigationMesh::CollectCorners() {
  const auto consider = [this](Vec2 point) {
    const bool known =
        std::ranges::any_of(_corners, [&](Vec2 corner) { return Distance(corner, point) <= kTolerance; });
    if (!known && IsWalkable(point)) _corners.push_back(point);
  };
  for (const Edge& edge : _edges) consider(edge.from);
  for (size_t i = 0; i < _edges.size(); ++i) {
    const auto [from, to] = _edges[i];
    for (size_t other = 0; other < i; ++other) {
      if (const auto at = Crossing(from, to, _edges[other].from, _edges[other].to)) consider(from + (to - from) * *at);
    }
  }
  // The table is indexed by the number of corners, so it is sized once that is final.
  _sightLines.resize(_corners.size() * _corners.size());
}

// Areas join into one ground, so being in one is enough. Outlines of both kinds are walkable;
// otherwise the corners would be blocked and no path could follow an obstacle's edge.
bool NavigationMesh::IsWalkable(Vec2 point) const {
  const auto blocks = [&](const auto& obstacle) { return Encloses(obstacle, point) && !OnOutline(obstacle, point); };
  const auto holds = [&](const auto& area) { return Encloses(area, point) || OnOutline(area, point); };
  return std::ranges::none_of(_obstacles, blocks) && std::ranges::any_of(_areas, holds);
}

// Between two neighbouring crossings a line is walkable throughout or not at all.
bool NavigationMesh::IsClear(Vec2 from, Vec2 to) const {
  // One test in the middle of each piece will do: crossings at 0.25 and 0.5 have it look at 0.125,
  // 0.375 and 0.75. When both ends are equal, the point itself is tested.
  std::vector cuts{0.0f, 1.0f};
  for (const Edge& edge : _edges) {
    if (const auto at = Crossing(from, to, edge.from, edge.to)) cuts.push_back(*at);
  }
  std::ranges::sort(cuts);
  for (size_t i = 1; i < cuts.size(); ++i) {
    if (!IsWalkable(from + (to - from) * ((cuts[i - 1] + cuts[i]) / 2))) return false;
  }
  return true;
}

bool NavigationMesh::CornersSeeEachOther(size_t first, size_t second) const {
  // Both orders of a pair share one slot: with 5 corners, 3 and 1 use 1 * 5 + 3 = 8. It stays
  // empty until first asked for.
  auto& known = _sightLines[std::min(first, second) * _corners.size() + std::max(first, second)];
  if (!known) known = IsClear(_corners[first], _corners[second]);
  return *known;
}

// From blocked ground the nearest walkable point lies on an edge or, where an edge is partly
// covered, at the crossing where its open part begins, which is among the corners.
std::vector<Vec2> NavigationMesh::BorderPointsByDistance(Vec2 point) const {
  std::vector<Vec2> points = _corners;
  for (const Edge& edge : _edges) {
    if (const Vec2 nearest = NearestOnSegment(point, edge.from, edge.to); IsWalkable(nearest))
      points.push_back(nearest);
  }
  std::ranges::sort(points, {}, [&](Vec2 candidate) { return Distance(candidate, point); });
  return points;
}

std::optional<Vec2> NavigationMesh::NearestPoint(Vec2 point) const {
  if (IsWalkable(point)) return point;
  const std::vector<Vec2> candidates = BorderPointsByDistance(point);
  if (candidates.empty()) return std::nullopt;
  return candidates.front();
}

// The path leaves out the start, unless that was off the ground: then the point where it enters
// comes first. It is empty when no walkable point exists.
std::vector<Vec2> NavigationMesh::FindPath(Vec2 start, Vec2 goal) const {
  const auto entry = NearestPoint(start);
  const auto exit = NearestPoint(goal);
  if (!entry || !exit) return {};

  std::vector<Vec2> path{*exit};
  if (!IsClear(*entry, *exit)) {
    Search search(*this, *entry);
    auto found = search.PathTo(*exit);
    if (!found) {
      // With the goal cut off, the nearest border point to it that can be reached takes its place.
      // The same search goes on, so the corners are not settled again for each try.
      for (const Vec2 substitute : BorderPointsByDistance(goal)) {
        if ((found = search.PathTo(substitute))) break;
      }
    }
    path = found.value_or(std::vector<Vec2>{});
  }
  if (Distance(start, *entry) > 0) path.insert(path.begin(), *entry);
  return path;
}

}  // namespace velmora

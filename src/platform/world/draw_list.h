// The world as a camera sees it: what to draw, where on the canvas, and in which order.
#pragma once

#include <span>
#include <vector>

#include "platform/world/world.h"

namespace velmora {

// Valid until the world changes.
struct DrawItem {
  std::span<const Sprite> sprites;
  Affine toCanvas;  // From the sprites' space.
  std::span<const GroundPolygon> polygons;
  Vec3 position;
  float scale = 1;
  Color tint;
  const void* object = nullptr;  // What it shows, to tell it apart from the others.
  uint64_t version = 0;          // Another whenever the object's own look changes.
  // Its place in the order of drawing, with its nearness: another may draw it over or under other items.
  DrawOrder order;
  int orderInGroup = 0;
};

// Back to front.
std::vector<DrawItem> BuildDrawList(const Camera& camera);
// The same into `list`, for one drawn again and again: what it holds goes, and its room is kept for the next.
void BuildDrawList(const Camera& camera, std::vector<DrawItem>& list);

}  // namespace velmora

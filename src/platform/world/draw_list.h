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
  // Where the list built just before this one put it, if it was in that list; otherwise none, or a place in a list
  // built before that.
  uint32_t placeBefore = kNoPlace;

  static constexpr uint32_t kNoPlace = UINT32_MAX;
};

// Back to front.
std::vector<DrawItem> BuildDrawList(const Camera& camera);
// The same into `list`, for one drawn again and again: what it holds goes, and its room is kept for the next. Returns
// the list's number: each list built, for whichever camera, is numbered one after the list built before it.
uint64_t BuildDrawList(const Camera& camera, std::vector<DrawItem>& list);

}  // namespace velmora

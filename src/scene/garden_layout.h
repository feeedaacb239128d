// The plan of the gardens, from the data "Garden/layout". Places and rectangles are in (x, z) on the ground.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace velmora {

constexpr Vec3 OnGround(Vec2 place) { return {place.x, 0, place.y}; }

struct GardenLayout {
  struct Patch {
    std::string color;
    std::vector<Vec2> points;
    VELMORA_FIELDS(color, points)
  };

  struct Scenery {
    std::string picture;
    Vec2 at;
    bool isFlat = false;
    float sway = 0;       // How many degrees it leans in the wind.
    float footprint = 0;  // The width of the ground that avatars walk around.
    VELMORA_FIELDS(picture, at, isFlat, sway, footprint)
  };

  struct Element {
    int64_t id = 0;
    Vec2 at;
    VELMORA_FIELDS(id, at)
  };

  struct Area {
    int64_t id = 0;
    Vec2 centre;
    Vec2 size;
    std::vector<Vec2> objeSlots;
    std::vector<Element> elements;
    std::vector<Scenery> clouds;
    // Where the camera stands to show the area: its effect and the clearing of its clouds are seen from there.
    Vec3 camera;
    VELMORA_FIELDS(id, centre, size, objeSlots, elements, clouds, camera)
  };

  struct Slot {
    int slotNumber = 0;
    bool isLove = false;
    Vec2 at;
    VELMORA_FIELDS(slotNumber, isLove, at)
  };

  struct Spot {
    std::string name;
    Vec2 at;
    VELMORA_FIELDS(name, at)
  };

  // Read on first use, so not before the art has been downloaded.
  static const GardenLayout& Instance();

  const Area* FindArea(int64_t areaId) const;
  // These give the middle of the garden for what the plan lacks.
  Vec3 PlaceOfElement(int64_t elementId) const;
  Vec3 PlaceOfSpot(std::string_view name) const;

  Rect bounds;  // How far the camera may look.
  std::vector<Patch> ground;
  std::vector<Scenery> scenery;
  std::vector<Area> areas;
  std::vector<Slot> farms;
  std::vector<Spot> spots;
  std::vector<Rect> walks;   // Where avatars may go.
  std::vector<Vec2> glints;  // Where water catches the light.
  std::vector<Vec2> butterflies;
  Vec2 house;
  Vec2 treasureBox;
  VELMORA_FIELDS(bounds, ground, scenery, areas, farms, spots, walks, glints, butterflies, house, treasureBox)
};

}  // namespace velmora

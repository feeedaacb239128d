/*
 * Reads the garden's plan from its downloaded JSON once, and finds areas, elements and named spots
 * in it.
 */
#include "scene/garden_layout.h"

#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "base/lists.h"
#include "platform/graphics/pictures.h"

namespace velmora {
namespace {

GardenLayout Read() {
  const std::optional<std::string> path = Pictures::Locate("Garden/layout", ".json");
  if (!path) throw std::runtime_error("The garden's plan has not been downloaded.");
  return FromJson<GardenLayout>(ReadFile(*path));
}

}  // namespace

const GardenLayout& GardenLayout::Instance() {
  // If reading throws, the static stays uninitialised and the next call tries again.
  static const GardenLayout layout = Read();
  return layout;
}

const GardenLayout::Area* GardenLayout::FindArea(int64_t areaId) const { return FindBy(areas, &Area::id, areaId); }

Vec3 GardenLayout::PlaceOfElement(int64_t elementId) const {
  // Elements are listed under their areas, so each area is searched in turn and the first match
  // wins.
  for (const Area& area : areas) {
    if (const Element* element = FindBy(area.elements, &Element::id, elementId)) return OnGround(element->at);
  }
  return {};
}

Vec3 GardenLayout::PlaceOfSpot(std::string_view name) const {
  const Spot* spot = FindBy(spots, &Spot::name, name);
  return spot ? OnGround(spot->at) : Vec3{};
}

}  // namespace velmora

// The ground of the garden, laid out from its plan, with the bases under which the builder places everything.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "scene/field_object.h"
#include "scene/garden_layout.h"

namespace velmora {

class GardenFarmProperty;

// The drawing layers around layer 0, which holds whatever stands.
namespace GardenDrawLayer {
inline constexpr int kGround = -10;
inline constexpr int kOnGround = -8;
}  // namespace GardenDrawLayer

// Orders within layer 0, below the veil that an avatar's card lays over the garden.
namespace GardenDrawOrder {
inline constexpr int kButterflies = 10;
inline constexpr int kClouds = 60;
}  // namespace GardenDrawOrder

class GardenGroundProperty : public FieldObject {
 public:
  static constexpr std::string_view kName = "GardenGroundProperty";

  // An obje base lies at its slot; the others lie in the middle of the area.
  struct AreaBases {
    std::vector<WorldObject> objeBaseList;
    WorldObject elementBase;
    WorldObject cloudBase;
    WorldObject effectBase;
  };

  // All absent for an area that the plan lacks.
  const AreaBases& BasesOf(int64_t areaId) const;

  std::vector<std::shared_ptr<GardenFarmProperty>> gardenFarmPropertyList;
  const WorldObject gardenMineBase = object().CreateChild("gardenMineBase");
  const WorldObject gardenHouseBase = object().CreateChild("gardenHouseBase");
  const WorldObject gardenTreasureBoxBase = object().CreateChild("gardenTreasureBoxBase");
  const WorldObject lockableFieldObjectBase = object().CreateChild("lockableFieldObjectBase");
  const WorldObject tempObjeBase = object().CreateChild("tempObjeBase");

 private:
  void Awake() override;
  void LayOutArea(const GardenLayout::Area& area);

  std::map<int64_t, AreaBases> _areas;
};

// Covers the area with drifting clouds, and keeps taps and avatars out of it.
void CreateGrayOutPanel(const WorldObject& cloudBase, const GardenLayout::Area& area);

}  // namespace velmora

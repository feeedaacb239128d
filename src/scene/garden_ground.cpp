/*
 * Turns the garden's plan into world objects when the component awakes: colliders for taps,
 * painted ground, walkable shapes, lawns and farm plots. Each area's bases are kept by area id,
 * and BasesOf hands them out for others to fill. Clouds are added separately, under an area's
 * cloud base, and block both taps and paths there.
 */
#include "scene/garden_ground.h"

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "platform/navigation/navigation.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_scenery.h"

namespace velmora {
namespace {

// Where objes are shown that stand in no area: on the lane, beside the avatar's start.
constexpr Vec3 kTempObjePlace{0, 0, 2.4f};

// A ray meets the clouds' slab before the lawn's, and the lawn's before the ground's.
constexpr float kGroundTop = 0;
constexpr float kLawnTop = 0.01f;
constexpr float kCloudsTop = 0.2f;

// One unit thick and hanging down from `top`: the clouds' slab reaches from -0.8 to 0.2.
Box Slab(Vec2 size, float top) { return {.center = {0, top - 0.5f, 0}, .size = {size.x, 1, size.y}}; }

void PaintGround(const WorldObject& object, const std::vector<GardenLayout::Patch>& patches) {
  std::vector<GroundPolygon> polygons;
  for (const GardenLayout::Patch& patch : patches)
    polygons.push_back({patch.points, Color::Parse(patch.color).value()});
  object.SetPolygons(std::move(polygons));
  object.SetDrawOrder({GardenDrawLayer::kGround});
}

}  // namespace

void GardenGroundProperty::Awake() {
  const GardenLayout& layout = GardenLayout::Instance();
  CameraController::SetBounds(layout.bounds);
  // Twice the camera's bounds, so that a tap near the edge of the view still meets ground: bounds
  // of 40 by 30 give a slab of 80 by 60.
  object().SetCollider(Slab(Vec2{layout.bounds.width, layout.bounds.height} * 2, kGroundTop));
  PaintGround(object().CreateChild("ground"), layout.ground);
  object().CreateChild("scenery").Add<GardenScenery>(layout);
  for (const Rect& walk : layout.walks) object().Add<NavigationShape>(GroundKind::Walkable, walk);
  for (const GardenLayout::Area& area : layout.areas) LayOutArea(area);
  // The tutorial points at the plots by these tags.
  const WorldObject farms = object().CreateChild("farms");
  farms.SetTag("allFarm");
  for (const GardenLayout::Slot& farm : layout.farms) {
    const WorldObject plot = farms.CreateChild(Format("farm{0}", farm.slotNumber), OnGround(farm.at));
    if (farm.slotNumber == 1) plot.SetTag("firstFarm");
    // Kept in the order of the plan, so an index in this list need not match a slot number.
    gardenFarmPropertyList.push_back(plot.Add<GardenFarmProperty>(farm.isLove, farm.slotNumber));
  }
  gardenHouseBase.SetPosition(OnGround(layout.house));
  gardenTreasureBoxBase.SetPosition(OnGround(layout.treasureBox));
  tempObjeBase.SetPosition(kTempObjePlace);
}

void GardenGroundProperty::LayOutArea(const GardenLayout::Area& area) {
  const AreaMB* row = GetMasterOf<AreaMB>().Get(area.id);
  // An area without a master row gets neither lawn nor bases, and BasesOf then returns the empty
  // set.
  if (!row) return;
  const WorldObject root = object().CreateChild(Format("area{0}", area.id), OnGround(area.centre));
  const WorldObject lawn = root.CreateChild("lawn");
  lawn.SetCollider(Slab(area.size, kLawnTop));
  lawn.Add<GardenAreaProperty>(row->isLove);

  AreaBases& bases = _areas[area.id];
  for (const Vec2 slot : area.objeSlots) {
    // The root already stands at the centre, so slots are made relative to it: slot (12, 5) in an
    // area centred on (10, 4) becomes (2, 0, 1).
    bases.objeBaseList.push_back(root.CreateChild("objeBase", OnGround(slot - area.centre)));
  }
  bases.elementBase = root.CreateChild("elementBase");
  // The camera is moved to these bases, so they stand where it shows the area; the clouds lie on the ground below.
  bases.cloudBase = root.CreateChild("cloudBase", area.camera - OnGround(area.centre));
  bases.effectBase = root.CreateChild("effectBase", area.camera - OnGround(area.centre));
}

const GardenGroundProperty::AreaBases& GardenGroundProperty::BasesOf(int64_t areaId) const {
  // One lasting empty value, so the returned reference stays valid for unknown ids too.
  static const AreaBases kNone;
  const auto found = _areas.find(areaId);
  return found == _areas.end() ? kNone : found->second;
}

void CreateGrayOutPanel(const WorldObject& cloudBase, const GardenLayout::Area& area) {
  const WorldObject panel =
      cloudBase.CreateChild(Format("grayOutPanel{0}", area.id), OnGround(area.centre) - area.camera);
  panel.SetDrawOrder({0, GardenDrawOrder::kClouds});
  panel.SetCollider(Slab(area.size, kCloudsTop));
  // The rectangle starts at a corner, not the middle: size (8, 6) gives corner (-4, -3).
  panel.Add<NavigationShape>(GroundKind::Obstacle, Rect{-area.size.x / 2, -area.size.y / 2, area.size.x, area.size.y});

  std::vector<WorldObject> clouds;
  for (const GardenLayout::Scenery& cloud : area.clouds) {
    clouds.push_back(panel.CreateChild("cloud", OnGround(cloud.at - area.centre)));
    clouds.back().Add<DriftingCloud>(cloud.picture);
  }
  panel.Add<GardenGrayOutPanelProperty>(std::move(clouds));
}

}  // namespace velmora

// The ground of the battle scene: the farms of the two sides, and where their avatars stand.
#pragma once

#include <memory>
#include <vector>

#include "scene/field_object.h"

namespace velmora {

class GardenFarmProperty;

class BattleGroundProperty : public FieldObject {
 public:
  // In the order of the plots.
  std::vector<std::shared_ptr<GardenFarmProperty>> myFarmPropertyList;
  std::vector<std::shared_ptr<GardenFarmProperty>> enemyFarmPropertyList;
  const WorldObject myAvatarBase = object().CreateChild("myAvatarBase");
  const WorldObject enemyAvatarBase = object().CreateChild("enemyAvatarBase");
};

}  // namespace velmora

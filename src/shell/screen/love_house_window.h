// The window in which a couple's house is built.
#pragma once

#include <vector>

#include "platform/world/world_object.h"
#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct LoveHouseUIRequest : GenericWindowParamBase {
  UserHouseInfo userHouse;
  std::vector<UserObjeGroupInfo> userObjeGroupList;
  WorldObject parent;  // Of the house in the garden, if there is one.
};

struct LoveHouseUIResponse {};

namespace LoveHouseUIFactory {
Observable<LoveHouseUIResponse> Create(LoveHouseUIRequest request);
}

}  // namespace velmora

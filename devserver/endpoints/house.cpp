// The love house: building material raises it, and each level opens an obje group.

#include "records/endpoints/house.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/love_house.h"
#include "devserver/services/notifications.h"
#include "master/master_record.h"
#include "master/tables/garden.h"

namespace velmora::devserver {
namespace {

// Turns building material into house experience, one for one, and raises the level from the total.
// The amount and the house are checked before Spend, so a refused request costs nothing.
HousePutBuildingMaterialApiResponse PutBuildingMaterial(Call& call, const HousePutBuildingMaterialApiRequest& request) {
  if (request.num < 1) Refuse("No building material was given");
  const Garden garden = call.garden();
  UserHouseInfo* house = garden.All<UserHouseInfo>().Find([](const UserHouseInfo&) { return true; });
  if (!house) Refuse("There is no house in this garden");
  Spend(call.player(), PropertyItem(PropertyType::BuildingMaterial, request.num), "No enough building material");
  house->exp += request.num;  // One unit, one point.
  // Goes through the whole table, so one large gift can pass several levels: with steps at totals
  // 10 and 30, going from 8 to 35 lands on the second step's nextLevel. Because of std::max, row
  // order does not matter and a level never drops.
  for (const HouseLevelUpTableMB& step : GetMasterOf<HouseLevelUpTableMB>()) {
    if (step.total <= house->exp) house->level = std::max(house->level, step.nextLevel);
  }
  RebuildObjeGroups(garden);
  TellPartnerOfChange(garden, call.player());
  return {.userHouse = *garden.All<UserHouseInfo>().Find([](const UserHouseInfo&) { return true; })};
}

const Endpoints kEndpoints{PutBuildingMaterial};

}  // namespace
}  // namespace velmora::devserver

// What the house and the material lab ask for before they open.

#include "devserver/core/endpoint.h"
#include "devserver/services/love_house.h"
#include "devserver/services/material_purchases.h"
#include "records/endpoints/house.h"
#include "records/endpoints/mine.h"

namespace velmora::devserver {
namespace {

// Answers two read requests, one for the garden's objet groups and one for the player's material
// purchases of today; the groups are rebuilt on each request.
HouseGetObjeGroupListApiResponse GetObjeGroups(Call& call, const HouseGetObjeGroupListApiRequest&) {
  // Must come before the reply is built, since ToVector takes the rows as they stand at that
  // moment.
  RebuildObjeGroups(call.garden());
  return {.userObjeGroupList = call.garden().All<UserObjeGroupInfo>().ToVector()};
}

MineGetMaterialPurchaseHistoryApiResponse GetMaterialPurchases(Call& call,
                                                               const MineGetMaterialPurchaseHistoryApiRequest&) {
  return {.userMaterialPurchaseHistory = TodaysMaterialPurchases(call.player())};
}

const Endpoints kEndpoints{GetObjeGroups, GetMaterialPurchases};

}  // namespace
}  // namespace velmora::devserver

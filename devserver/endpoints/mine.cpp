// The spots where material comes up. An empty one fills a few minutes after it was picked.

#include "records/endpoints/mine.h"

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/material_purchases.h"
#include "devserver/services/picturebook.h"
#include "master/master_record.h"
#include "master/tables/material.h"
#include "master/tables/shop.h"
#include "records/endpoints/develop.h"

namespace velmora::devserver {
namespace {

constexpr int kRefillMinutes = 5;

int64_t ProgressOf(const UserObjeInfo& obje, MaterialObjeConditionToGenerateType type) {
  using enum MaterialObjeConditionToGenerateType;
  return type == Rank ? obje.rank : type == Grade ? obje.grade : type == Build ? obje.build : obje.level;
}

// The rows that the garden's objes allow. Those of a shared garden may belong to either partner.
std::vector<const MineMB*> OpenYields(Garden garden) {
  const UserGardenInfo& info = garden.info();
  std::vector<const MineMB*> yields;
  for (const MineMB& row : GetMasterOf<MineMB>()) {
    if (row.isCoupleOnly && !info.isCouple) continue;
    if (row.isBuddyOnly && !info.isCouple && info.buddyExpirationTime <= QenEnv::Now()) continue;
    const MaterialObjeConditionToGenerateMI& need = row.objeConditionToGenerate;
    const auto isMetBy = [&](Garden side) {
      return side.player().All<UserObjeInfo>().Find([&](const UserObjeInfo& obje) {
        return obje.objeId == need.ObjeId && ProgressOf(obje, need.type) >= need.value &&
               Contains(side.info().placedUserObjeIdList, obje.id);
      });
    };
    if (std::ranges::any_of(garden.sides(), isMetBy)) yields.push_back(&row);
  }
  return yields;
}

void Fill(Garden garden, UserMineInfo& mine) {
  const MineMB* yield = Random::PickWeighted(OpenYields(garden), &MineMB::generateRate);
  if (!yield) return;
  const auto freePlaces = Filter(yield->genaratePositionList, [&](const MaterialGenaratePositionMI& place) {
    return !garden.All<UserMineInfo>().Find([&](const UserMineInfo& other) {
      return other.materialId != 0 && other.scrollX == place.x && other.scrollZ == place.z;
    });
  });
  if (freePlaces.empty()) return;
  const MaterialGenaratePositionMI place = Random::Pick(freePlaces);
  mine.materialId = yield->materialId;
  mine.scrollX = place.x;
  mine.scrollZ = place.z;
  mine.lastUpdateTime = QenEnv::Now();
}

void Update(Call& call, const MineUpdateApiRequest&) {
  for (const Garden garden : {call.player().ownGarden(), call.garden()}) {
    for (UserMineInfo& mine : garden.All<UserMineInfo>()) {
      if (mine.materialId == 0 && mine.lastPickedTime.AddMinutes(kRefillMinutes) <= QenEnv::Now()) Fill(garden, mine);
    }
  }
}

// A spot that the partner has just emptied gives nothing.
MinePickApiResponse Pick(Call& call, const MinePickApiRequest& request) {
  const Player player = call.player();
  const Garden garden = call.garden().All<UserMineInfo>().Get(request.userMineId) ? call.garden() : player.ownGarden();
  UserMineInfo& mine = garden.All<UserMineInfo>().Require(request.userMineId);
  if (mine.materialId == 0) return {};

  const ItemMI material{.itemType = ItemType::Material, .itemId = std::exchange(mine.materialId, 0), .num = 1};
  mine.lastPickedTime = QenEnv::Now();
  Grant(player, material);
  RecordInPicturebook(player, PicturebookCategoryType::Material, material.itemId, material.num);
  Announce(Progress{.garden = garden, .type = QuestType::MATERIAL_EXTRACT_X_TIMES, .targetId = material.itemId});
  return {.rewardItemList = {material}};
}

// The material lab: every mine of the shown garden picked, for coins. With nothing to pick the answer is empty and
// costs nothing: the lab then says that nothing was picked.
MinePickAllApiResponse PickAll(Call& call, const MinePickAllApiRequest&) {
  const Garden garden = call.garden();
  const Player player = call.player();
  MinePickAllApiResponse response;
  for (UserMineInfo& mine : garden.All<UserMineInfo>()) {
    if (mine.materialId == 0) continue;
    const ItemMI material{.itemType = ItemType::Material, .itemId = std::exchange(mine.materialId, 0), .num = 1};
    mine.lastPickedTime = QenEnv::Now();
    Grant(player, material);
    RecordInPicturebook(player, PicturebookCategoryType::Material, material.itemId, material.num);
    Announce(Progress{.garden = garden, .type = QuestType::MATERIAL_EXTRACT_X_TIMES, .targetId = material.itemId});
    AddReward(response.rewardItemList, material);
  }
  if (response.rewardItemList.empty()) return response;
  const MaterialPurchaseTableMB* price = GetMasterOf<MaterialPurchaseTableMB>().Find(
      &MaterialPurchaseTableMB::groupId, MaterialPurchaseType::PickAllMaterial);
  if (price) Spend(player, PropertyItem(PropertyType::Coin, price->price), "No enough coin");
  return response;
}

// The material lab: every empty mine of the shown garden filled, for orbs. The price rises with each purchase of
// the game day, up to the limit of the player's VIP level.
MineGenerateAllApiResponse GenerateAll(Call& call, const MineGenerateAllApiRequest&) {
  const Garden garden = call.garden();
  const Player player = call.player();
  UserMaterialPurchaseHistoryInfo& history = TodaysMaterialPurchases(player);
  const int vipLevel = player.detail().vipLevel;
  const VipBonusMB* vip = GetMasterOf<VipBonusMB>().Find(&VipBonusMB::level, vipLevel);
  if (history.count >= (vip ? vip->materialPurchaseLimitNum : 0)) Refuse("Purchase limit reached");
  const MaterialPurchaseTableMB* price = GetMasterOf<MaterialPurchaseTableMB>().Find([&](const auto& row) {
    return row.groupId == MaterialPurchaseType::GenerateMaterial && row.count > history.count;
  });
  if (!price) Refuse("Purchase limit reached");
  bool isFilled = false;
  for (UserMineInfo& mine : garden.All<UserMineInfo>()) {
    if (mine.materialId != 0) continue;
    Fill(garden, mine);
    isFilled = isFilled || mine.materialId != 0;
  }
  if (!isFilled) Refuse("No empty mine");
  Spend(player, OrbItem(price->price), "No enough orb");
  ++history.count;
  return {.consumedOrbNum = price->price, .restOrbNum = CountOf(player, OrbItem(0)), .count = history.count};
}

// Every empty mine of the own and the shown garden gets its material now, without waiting for its refill; the answer
// carries the mines whole, which the app lays out again.
void DevelopAppearMaterials(Call& call, const DevelopAppearMaterialsFromAllMineRequest&) {
  for (const Garden garden : {call.player().ownGarden(), call.garden()}) {
    for (UserMineInfo& mine : garden.All<UserMineInfo>()) {
      if (mine.materialId == 0) Fill(garden, mine);
    }
  }
  call.outcome.sendsWholeUserData = true;
}

// Every mine spot of the shown garden draws its material anew, taken or not.
void DevelopForceGenerate(Call& call, const DevelopMineForceGenerateApiRequest&) {
  const Garden garden = call.garden();
  for (UserMineInfo& mine : garden.All<UserMineInfo>()) mine.materialId = 0;
  for (UserMineInfo& mine : garden.All<UserMineInfo>()) Fill(garden, mine);
}

const Endpoints kEndpoints{Update, Pick, PickAll, GenerateAll, DevelopAppearMaterials, DevelopForceGenerate};

}  // namespace
}  // namespace velmora::devserver

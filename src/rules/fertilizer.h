// Which fertilizers may go on which plots, which of them are missing, and what those cost.
#pragma once

#include <optional>

#include "master/tables/farm.h"
#include "master/tables/shop.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora {

// Some of one fertilizer, to use or to buy.
struct FertilizerDataSet {
  int64_t fertilizerId = 0;
  int64_t shopItemId = 0;  // 0 when it is not sold.
  int num = 0;

  // 0 unless it is sold for coins.
  int GetTotalCoinPrice() const;
  bool GetIsTimeReductionFertilizer() const;
  // Neither the shop nor the rising-price table has it.
  bool IsUnpurchasable() const;

  bool operator==(const FertilizerDataSet&) const = default;
};

namespace FarmUtil {

using UserFarmList = std::vector<UserFarmInfo>;

bool IsTimeReduction(const FertilizerMB& fertilizer);
// The plot has this fertilizer and takes no second, or has one with the same effect.
bool Conflicts(const FertilizerMB& fertilizer, const UserFarmInfo& userFarm);
// The tutorial's planting waits for its fertilizer, however long that takes.
bool IsGrowing(const UserFarmInfo& userFarm, DateTime now = QenEnv::Now());

bool CanUseFertilizerList(const UserDataInfo& data, const UserFarmList& userFarmList,
                          const std::vector<int64_t>& userFertilizerIdList, DateTime now = QenEnv::Now());
// For each plot, those of the fertilizers that it can still take, with the ones that cut time last.
std::vector<FertilizeFarmSetMI> CreateFertilizeFarmSetList(const UserDataInfo& data, const UserFarmList& userFarmList,
                                                           std::vector<int64_t> userFertilizerIdList);

// What treating every plot takes, and the part of that which the user does not hold.
std::vector<FertilizerDataSet> CreateNeedUsedShopDataSetList(const std::vector<int64_t>& fertilizerIdList,
                                                             const UserFarmList& userFarmList);
std::vector<FertilizerDataSet> CreateNeedBuyShopDataSetList(const UserDataInfo& data,
                                                            const std::vector<int64_t>& fertilizerIdList,
                                                            const UserFarmList& userFarmList);

// The first step of the rising-price table that gives this fertilizer, or null.
const RisingPurchaseTableMB* FindRisingPurchaseOf(int64_t fertilizerId);
// The fertilizers on sale that have at most one effect, in display order.
std::vector<const FertilizerMB*> GetMySetCandidates(const UserDataInfo& data);

struct MachFertilizerOrder {
  int purchases = 0;
  int orbs = 0;
};

// The purchases that cover `missing` speed-up fertilizers; nothing when today's limit or the table does not reach.
std::optional<MachFertilizerOrder> PlanMachFertilizerOrder(int missing, int boughtToday, int vipLevel);

}  // namespace FarmUtil
}  // namespace velmora

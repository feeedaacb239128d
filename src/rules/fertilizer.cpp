/*
 * Decides which fertilizers a set of plots can take, how many have to be bought for it, and what a
 * run of purchases at rising prices costs. Two kinds of id are in play: those of the user's
 * holdings, which RowOfHolding resolves to master rows, and those of the master itself. For use,
 * the permission check, the conflict test and the building of the sets do not call each other, so
 * a caller combines them. For buying, the need per plot is counted first and the stock taken off
 * it.
 */
#include "rules/fertilizer.h"

#include <algorithm>

#include "base/lists.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "rules/farm_growth.h"
#include "rules/item.h"
#include "rules/shop.h"

namespace velmora {
namespace {

// The search for a rising purchase and the planning of an order share this group, so both read the
// same ladder.
constexpr auto kRisingGroup = RisingPurchaseTableGroupType::Fertilizer;

// One bit for each effect of which a plot takes only one.
unsigned EffectGroups(const FertilizerMB& fertilizer) {
  // Two fertilizers clash when they share a bit. Fixed big and fixed taste give 2 | 8 = 10, and
  // fixed taste alone gives 8; 10 & 8 is not 0, so a plot takes only one of them. Shortening the
  // growing time has no bit and causes no clash here.
  return unsigned{fertilizer.hasCoefficientRateEffect} | unsigned{fertilizer.fixedBigRate > 0} << 1 |
         unsigned{fertilizer.fixedFreshRate > 0} << 2 | unsigned{fertilizer.fixedTasteRate > 0} << 3;
}

bool IsRepeat(const FertilizerMB& fertilizer, const UserFarmInfo& userFarm) {
  return !fertilizer.isPermittedDuplicate && Contains(userFarm.usedFertilizerIdList, fertilizer.id);
}

// Null covers two cases: the user has no such holding, or its fertilizer has no master row.
const FertilizerMB* RowOfHolding(const UserDataInfo& data, int64_t userFertilizerId) {
  const UserFertilizerInfo* held = FindBy(data.userFertilizerList, &UserFertilizerInfo::id, userFertilizerId);
  return held ? GetMasterOf<FertilizerMB>().Get(held->fertilizerId) : nullptr;
}

template <class Goods>
bool StartsWithFertilizer(const Goods& goods, int64_t fertilizerId) {
  // Only the first item counts, so a bundle that leads with the fertilizer matches as well, unlike
  // with SellsSingle.
  return !goods.itemList.empty() && goods.itemList.front().itemType == ItemType::Fertilizer &&
         goods.itemList.front().itemId == fertilizerId;
}

}  // namespace

int FertilizerDataSet::GetTotalCoinPrice() const {
  const ShopItemMB* shopItem = GetMasterOf<ShopItemMB>().Get(shopItemId);
  // A result of 0 does not mean free: goods in another currency, or none at all, give 0 too.
  return shopItem && shopItem->currencyType == ShopItemCurrencyType::Coin ? shopItem->price * num : 0;
}

bool FertilizerDataSet::GetIsTimeReductionFertilizer() const {
  const FertilizerMB* fertilizer = GetMasterOf<FertilizerMB>().Get(fertilizerId);
  return fertilizer && FarmUtil::IsTimeReduction(*fertilizer);
}

// Having no shop goods is not enough, since the fertilizer may still be sold through the rising
// purchase table.
bool FertilizerDataSet::IsUnpurchasable() const {
  return shopItemId < 1 && !FarmUtil::FindRisingPurchaseOf(fertilizerId);
}

namespace FarmUtil {

bool IsTimeReduction(const FertilizerMB& fertilizer) {
  return fertilizer.hasGrowthEffect || fertilizer.reductionHarvestDurationSeconds > 0;
}

// isPermittedDuplicate lifts only the repeat test. A fertilizer that has an effect bit still
// clashes with its own earlier use through the second test. A used id without a master row can
// clash only as a repeat.
bool Conflicts(const FertilizerMB& fertilizer, const UserFarmInfo& userFarm) {
  return IsRepeat(fertilizer, userFarm) || std::ranges::any_of(userFarm.usedFertilizerIdList, [&](int64_t usedId) {
           const FertilizerMB* used = GetMasterOf<FertilizerMB>().Get(usedId);
           return used && (EffectGroups(*used) & EffectGroups(fertilizer)) != 0;
         });
}

bool IsGrowing(const UserFarmInfo& userFarm, DateTime now) {
  // A plot with the tutorial seed counts as growing even past its harvest time, as long as its
  // state is Farming.
  return userFarm.currentState == UserFarmCurrentStateType::Farming &&
         (GetHarvestTime(userFarm) > now || userFarm.seedId == ConstTutorial::SeedId());
}

bool CanUseFertilizerList(const UserDataInfo& data, const UserFarmList& userFarmList,
                          const std::vector<int64_t>& userFertilizerIdList, DateTime now) {
  // A single plot with the tutorial seed puts the whole call under the tutorial's rule: growth no
  // longer matters, and each holding must be the Mach fertilizer.
  const bool isTutorial = FindBy(userFarmList, &UserFarmInfo::seedId, ConstTutorial::SeedId());
  const bool areGrowing = std::ranges::all_of(userFarmList, [&](const UserFarmInfo& it) { return IsGrowing(it, now); });
  // An empty list of fertilizers passes, even with no plots or with ripe ones. Outside the
  // tutorial the answer rests on the plots alone.
  return std::ranges::all_of(userFertilizerIdList, [&](int64_t userFertilizerId) {
    if (!isTutorial) return areGrowing && !userFarmList.empty();
    const FertilizerMB* fertilizer = RowOfHolding(data, userFertilizerId);
    return fertilizer && fertilizer->id == ConstFertilizer::MachFertilizerId();
  });
}

std::vector<FertilizeFarmSetMI> CreateFertilizeFarmSetList(const UserDataInfo& data, const UserFarmList& userFarmList,
                                                           std::vector<int64_t> userFertilizerIdList) {
  // This must come first: the lambdas below dereference RowOfHolding without a test.
  std::erase_if(userFertilizerIdList, [&](int64_t id) { return !RowOfHolding(data, id); });
  // False sorts before true, so the fertilizers that shorten the growing time come last in each
  // set.
  const auto ordered =
      OrderBy(userFertilizerIdList, [&](int64_t id) { return IsTimeReduction(*RowOfHolding(data, id)); });
  std::vector<FertilizeFarmSetMI> sets;
  for (const UserFarmInfo& userFarm : userFarmList) {
    // Only repeats are dropped for a plot, while clashes of effect groups stay in and are left to
    // Conflicts. A plot that can use nothing gets no set.
    const auto usable = Filter(ordered, [&](int64_t id) { return !IsRepeat(*RowOfHolding(data, id), userFarm); });
    if (!usable.empty()) sets.push_back({.userFertilizerIdList = usable, .userFarmId = userFarm.id});
  }
  return sets;
}

std::vector<FertilizerDataSet> CreateNeedUsedShopDataSetList(const std::vector<int64_t>& fertilizerIdList,
                                                             const UserFarmList& userFarmList) {
  std::vector<FertilizerDataSet> needs;
  for (const int64_t id : fertilizerIdList) {
    // One the master does not know allows no repeat.
    const FertilizerMB* fertilizer = GetMasterOf<FertilizerMB>().Get(id);
    const bool mayRepeat = fertilizer && fertilizer->isPermittedDuplicate;
    const auto needsIt = [&](const UserFarmInfo& userFarm) {
      return mayRepeat || !Contains(userFarm.usedFertilizerIdList, id);
    };
    // With 6 plots, 2 of which already had a fertilizer that may not repeat, 4 are needed; if it
    // may repeat, all 6 count.
    const auto num = static_cast<int>(std::ranges::count_if(userFarmList, needsIt));
    const ShopItemMB* shopItem =
        GetMasterOf<ShopItemMB>().Find([id](const ShopItemMB& goods) { return StartsWithFertilizer(goods, id); });
    // A shopItemId of 0 marks a fertilizer without shop goods. The search does not ask whether the
    // goods are open to the user.
    if (num > 0) needs.push_back({.fertilizerId = id, .shopItemId = shopItem ? shopItem->id : 0, .num = num});
  }
  return needs;
}

std::vector<FertilizerDataSet> CreateNeedBuyShopDataSetList(const UserDataInfo& data,
                                                            const std::vector<int64_t>& fertilizerIdList,
                                                            const UserFarmList& userFarmList) {
  // The ids should be distinct, because the stock is taken off each entry in full. With 4 needed
  // and 1 held, 3 remain to buy; with 4 or more held the entry is dropped.
  std::vector<FertilizerDataSet> needs = CreateNeedUsedShopDataSetList(fertilizerIdList, userFarmList);
  for (FertilizerDataSet& need : needs)
    need.num -= ItemUtil::GetPossessionNum(data, ItemType::Fertilizer, need.fertilizerId);
  return Filter(std::move(needs), [](const FertilizerDataSet& need) { return need.num > 0; });
}

// The step found shows that the fertilizer is sold this way, but it need not be the next one to
// buy; the price of an order comes from PlanMachFertilizerOrder.
const RisingPurchaseTableMB* FindRisingPurchaseOf(int64_t fertilizerId) {
  return GetMasterOf<RisingPurchaseTableMB>().Find([&](const RisingPurchaseTableMB& step) {
    return step.groupId == kRisingGroup && StartsWithFertilizer(step, fertilizerId);
  });
}

std::vector<const FertilizerMB*> GetMySetCandidates(const UserDataInfo& data) {
  std::vector<const FertilizerMB*> candidates;
  for (const ShopItemMB& goods : GetMasterOf<ShopItemMB>()) {
    if (!SellsSingle(goods, ItemType::Fertilizer) || !IsOpenForFarming(data, goods)) continue;
    const FertilizerMB* fertilizer = GetMasterOf<FertilizerMB>().Get(goods.itemList.front().itemId);
    // A candidate has at most one effect: a fixed big rate together with a shorter growing time
    // makes 2 and is left out, while a fertilizer with none of these effects passes.
    if (fertilizer && std::popcount(EffectGroups(*fertilizer)) + IsTimeReduction(*fertilizer) <= 1) {
      candidates.push_back(fertilizer);
    }
  }
  // Several goods may sell the same fertilizer, so its row can have been added more than once.
  return OrderBy(DistinctBy(candidates), &FertilizerMB::sortOrder);
}

// Buys step by step until the shortage is covered. The order is all or nothing: if the ladder or
// the daily limit ends first, the result is nullopt and not a partial order. With nothing missing
// the order is empty.
std::optional<MachFertilizerOrder> PlanMachFertilizerOrder(int missing, int boughtToday, int vipLevel) {
  const int limit = ShopUtil::GetRisingPurchaseLimit(kRisingGroup, vipLevel);
  // The ladder is climbed from its lowest count, whatever the order of the table.
  std::vector<const RisingPurchaseTableMB*> ladder;
  for (const RisingPurchaseTableMB& step : GetMasterOf<RisingPurchaseTableMB>()) {
    if (step.groupId == kRisingGroup) ladder.push_back(&step);
  }
  ladder = OrderBy(std::move(ladder), [](const RisingPurchaseTableMB* step) { return step->count; });
  MachFertilizerOrder order;
  while (missing > 0) {
    const auto covers = [purchased = boughtToday + order.purchases](const RisingPurchaseTableMB* step) {
      // A step's count is the last purchase it covers. With steps at 3 and 10, purchases 1 to 3
      // use the first; before the fourth, purchased is 3, 3 > 3 fails, and the second step
      // applies.
      return step->count > purchased;
    };
    const auto next = std::ranges::find_if(ladder, covers);
    const RisingPurchaseTableMB* step = next == ladder.end() ? nullptr : *next;
    // The purchase is counted before it is compared, so the limit itself can still be reached:
    // with 4 bought today and a limit of 5, one more is allowed and a second ends the plan.
    if (!step || step->itemList.empty() || boughtToday + ++order.purchases > limit) return std::nullopt;
    order.orbs += step->price;
    // The last purchase may bring more than needed: 5 missing at 2 a purchase take 3 purchases and
    // leave missing at -1, which ends the loop.
    missing -= step->itemList.front().num;
  }
  return order;
}

}  // namespace FarmUtil
}  // namespace velmora

// The rewards for paid orbs, which count anew in each term of their campaign.

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/master_rows.h"
#include "devserver/services/items.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/endpoints/campaign.h"
#include "rules/game_calendar.h"
#include "rules/shop.h"

namespace velmora::devserver {
namespace {

// Counts the paid orbs a player gains while a campaign runs and hands out the rewards whose
// thresholds are reached. CountPaidOrbs listens for gained items and adds to one tally per
// campaign, which Get reads and Receive marks. All three reach the tally through TallyOf, which
// creates it and starts it afresh when a new term begins.
struct ChargeBonusTally {
  int64_t id = 0;
  int64_t chargeBonusId = 0;
  DateTime termStart;
  int32_t paidOrb = 0;
  std::vector<int64_t> receivedRewardIdList;
  VELMORA_FIELDS(id, chargeBonusId, termStart, paidOrb, receivedRewardIdList)
};

// The start serves as the name of the term: calls within one term give the same value, so a
// different one means that a new term has begun.
DateTime TermStart(const ChargeBonusMB& bonus) {
  switch (bonus.termType) {
    case ChargeBonusTermType::Daily: return DateTimeExtends::GetStartOfDay(QenEnv::Now());
    case ChargeBonusTermType::Weekly: return DateTimeExtends::GetStartOfWeek(QenEnv::Now());
    case ChargeBonusTermType::Monthly: return DateTimeExtends::GetStartOfMonth(QenEnv::Now());
    default: return bonus.startDate;
  }
}

ChargeBonusTally& TallyOf(Player player, int64_t bonusId) {
  const ChargeBonusMB* bonus = GetMasterOf<ChargeBonusMB>().Get(bonusId);
  if (!bonus || !ShopUtil::IsRunning(*bonus)) Refuse("ChargeBonus not found");
  auto& tallies = player.All<ChargeBonusTally>();
  ChargeBonusTally* tally = tallies.Find(&ChargeBonusTally::chargeBonusId, bonusId);
  if (!tally) tally = &tallies.Add({.chargeBonusId = bonusId});
  // A new term replaces the whole tally but for its id and campaign. With 500 orbs counted last
  // week, the first call in a new weekly term finds 0 orbs and no received rewards, and what was
  // not collected is gone.
  if (const DateTime start = TermStart(*bonus); tally->termStart != start) *tally = {tally->id, bonusId, start};
  return *tally;
}

bool IsReceivable(const ChargeBonusTally& tally, const ChargeBonusRewardMB& reward) {
  // The threshold itself counts: a tally of 500 reaches the rewards at 100 and 500, but not the
  // one at 1000.
  return reward.chargeBonusId == tally.chargeBonusId && reward.paidOrb <= tally.paidOrb &&
         !Contains(tally.receivedRewardIdList, reward.id);
}

void CountPaidOrbs(const ItemGained& gain) {
  const ItemMI paidOrbs = OrbItem(0, CurrencyConsumeType::Paid);
  if (gain.item.itemType != paidOrbs.itemType || gain.item.itemId != paidOrbs.itemId) return;
  // Campaigns that are not running are left out beforehand, because TallyOf would refuse them. A
  // gain of 300 adds the full 300 to each running campaign.
  for (const ChargeBonusMB* bonus :
       GetMasterOf<ChargeBonusMB>().FindAll([](const ChargeBonusMB& bonus) { return ShopUtil::IsRunning(bonus); })) {
    TallyOf(gain.player, bonus->id).paidOrb += gain.item.num;
  }
}

ChargeBonusGetApiResponse Get(Call& call, const ChargeBonusGetApiRequest& request) {
  const ChargeBonusTally& tally = TallyOf(call.player(), request.chargeBonusId);
  const auto due =
      GetMasterOf<ChargeBonusRewardMB>().FindAll([&](const auto& reward) { return IsReceivable(tally, reward); });
  return {.paidOrb = tally.paidOrb,
          .receivedChargeBonusRewardIdList = tally.receivedRewardIdList,
          .receivableChargeBonusRewardIdList = Map(due, &ChargeBonusRewardMB::id)};
}

ChargeBonusReceiveApiResponse Receive(Call& call, const ChargeBonusReceiveApiRequest& request) {
  ChargeBonusReceiveApiResponse response;
  for (const int64_t id : request.chargeBonusRewardIdList) {
    const ChargeBonusRewardMB& reward = RequireMasterRow<ChargeBonusRewardMB>(id);
    ChargeBonusTally& tally = TallyOf(call.player(), reward.chargeBonusId);
    if (!IsReceivable(tally, reward)) Refuse("Not receivable");
    // The id is noted at once, so the same id twice in one request is refused the second time.
    tally.receivedRewardIdList.push_back(id);
    for (const ItemMI& item : reward.rewardItemList) AddReward(response.rewardItemList, item);
  }
  // Granting waits until the loop has accepted every id.
  Grant(call.player(), response.rewardItemList);
  return response;
}

const Listeners kListeners{CountPaidOrbs};
const Endpoints kEndpoints{Get, Receive};

}  // namespace
}  // namespace velmora::devserver

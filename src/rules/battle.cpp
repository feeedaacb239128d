/*
 * Picks the battle stages for a player by narrowing the master table in steps: a condition selects
 * the play type, the play type selects the stages, and the user's battle records decide which of
 * those are open. Prices come from the battle group of the rising purchase table. Two different
 * marks of success are read from the records: the completion time opens further stages and counts
 * for the progress score, while the number of clears ends a free first battle.
 */
#include "rules/battle.h"

#include "base/lists.h"
#include "master/constants/battle.h"
#include "master/master_record.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/shop.h"

namespace velmora::BattleUtil {

namespace {

bool IsOpened(const BattleStageMB& stage, const UserBattleList& userBattleList) {
  // An id below 1 means that no earlier stage is required.
  return stage.battleStageIdToOpen < 1 ||
         std::ranges::any_of(
             userBattleList,
             [&](const UserBattleInfo& battle) {
               // A record alone is not enough: the earlier stage must have a completion time.
               return battle.battleStageId == stage.battleStageIdToOpen && DateTimeUtil::IsSet(battle.completeTime);
             });
}

bool DropsMaterial(const BattleStageMB& stage, int64_t materialId) {
  return std::ranges::any_of(stage.rewardItemList, [materialId](const ItemMI& reward) {
    return reward.itemType == ItemType::Material && reward.itemId == materialId;
  });
}

}  // namespace

int GetBattleStagePlayType(const PlayerState& player) {
  const auto* row = GetMasterOf<BattleStagePlayTypeMB>().Find([&](const BattleStagePlayTypeMB& candidate) {
    return ConditionUtil::ValidateUserCondition(player, candidate.conditionId);
  });
  // With no matching condition the play type is 0, and the stage lists are then looked up with 0.
  return row ? row->playType : 0;
}

StageList GetBattleStageListWithPlayType(const PlayerState& player) {
  return GetMasterOf<BattleStageMB>().FindAll(&BattleStageMB::playType, GetBattleStagePlayType(player));
}

StageList GetChallengeableStageList(const PlayerState& player, const UserBattleList& userBattleList) {
  // Depends on the player and not on the stage, so it is worked out once. While the condition
  // fails, garden areas play no part and their rows are not read.
  const bool needsGardenArea =
      ConditionUtil::ValidateUserCondition(player, ConstBattle::EnabledAreaIdToOpenConditionId());
  return Filter(GetBattleStageListWithPlayType(player), [&](const BattleStageMB* stage) {
    if (!IsOpened(*stage, userBattleList)) return false;
    return !needsGardenArea || AreaUtil::IsAreaCompleted(
                                   player.data, GetMasterOf<BattleAreaMB>().Require(stage->battleAreaId).areaIdToOpen);
  });
}

StageList GetStageList(const PlayerState& player, int64_t materialId, const UserBattleList& userBattleList,
                       int unopenedStageNum) {
  StageList stages;
  int unopenedSeen = 0;
  for (const BattleStageMB* stage : GetBattleStageListWithPlayType(player)) {
    if (!DropsMaterial(*stage, materialId)) continue;
    // The counter moves only for unopened stages that drop the material, because open ones end the
    // test before it. With a limit of 2, the first two unopened stages are kept and the third is
    // not. Counting follows table order, so it has to happen before the sort by id.
    if (IsOpened(*stage, userBattleList) || ++unopenedSeen <= unopenedStageNum) stages.push_back(stage);
  }
  return OrderBy(std::move(stages), &BattleStageMB::id, false);
}

bool GetIsBattleStageCleared(const UserBattleList& userBattleList, int64_t battleStageId) {
  return std::ranges::any_of(userBattleList, [battleStageId](const UserBattleInfo& battle) {
    return battle.battleStageId == battleStageId && battle.totalClearNum > 0;
  });
}

bool GetIsFreeCost(const UserBattleList& userBattleList, int64_t battleStageId) {
  const BattleStageMB* stage = GetMasterOf<BattleStageMB>().Get(battleStageId);
  // An unknown stage id counts as free too, until a clear is recorded for it.
  return (!stage || stage->isFreeInFirstVictory) && !GetIsBattleStageCleared(userBattleList, battleStageId);
}

int GetBattleCost(const UserBattleList& userBattleList, int64_t battleStageId, int challengedNum) {
  const RisingPurchaseTableMB* step = ShopUtil::FindRisingPurchase(RisingPurchaseTableGroupType::Battle, challengedNum);
  return step && !GetIsFreeCost(userBattleList, battleStageId) ? step->price : 0;
}

int CalculateSkipPrice(int challengedNum, int num) {
  int price = 0;
  // Each skip is priced by its own number. With rows in rising order, count 3 at 50 and count 5 at
  // 100, two skips after two battles are numbers 3 and 4 and cost 50 + 100 = 150. Numbers beyond
  // the last row add nothing.
  for (int i = challengedNum + 1; i <= challengedNum + num; ++i) {
    const auto* step = GetMasterOf<RisingPurchaseTableMB>().Find([i](const RisingPurchaseTableMB& row) {
      return row.groupId == RisingPurchaseTableGroupType::Battle && row.count >= i;
    });
    if (step) price += step->price;
  }
  return price;
}

int GetBattlePurchaseLimit(int vipLevel) {
  const VipBonusMB* row = GetMasterOf<VipBonusMB>().Find(&VipBonusMB::level, vipLevel);
  return row ? row->battlePurchaseLimitNum : 0;
}

bool IsHigherLimitReachable(int vipLevel) {
  const int limit = GetBattlePurchaseLimit(vipLevel);
  // Below level 1 the answer is true without a look at the table. Otherwise a level without a row
  // has limit 0, so any row with a positive limit makes it true.
  return vipLevel < 1 ||
         std::ranges::any_of(
             GetMasterOf<VipBonusMB>(), [limit](const VipBonusMB& row) { return row.battlePurchaseLimitNum > limit; });
}

std::string GetBattleBgmPath(const PlayerState& player, int64_t battleStageId) {
  const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(battleStageId);
  const bool isLastOfArea =
      std::ranges::none_of(GetBattleStageListWithPlayType(player), [&](const BattleStageMB* other) {
        // The stage never outranks itself, so it needs no exclusion. In an area with stages 1 to
        // 10, only 10 finds no higher number.
        return other->battleAreaId == stage.battleAreaId && other->battleStageNum > stage.battleStageNum;
      });
  return isLastOfArea ? "Sound/BGM/BattleBGM_Boss" : "Sound/BGM/BattleBGM_Normal";
}

std::optional<int> GetMaxProgressScore(const UserBattleList& userBattleList) {
  std::optional<int> best;
  for (const UserBattleInfo& battle : userBattleList) {
    const BattleStageMB* stage = GetMasterOf<BattleStageMB>().Get(battle.battleStageId);
    if (!stage || !DateTimeUtil::IsSet(battle.completeTime)) continue;
    // Starts from the first score found rather than from 0, so a score of 0 stays distinct from
    // having completed nothing.
    best = best ? std::max(*best, stage->progressScore) : stage->progressScore;
  }
  return best;
}

}  // namespace velmora::BattleUtil

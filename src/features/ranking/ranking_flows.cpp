/*
 * Gathers the garden, couples' and battle rankings with one server call after another and opens
 * the ranking dialog on the result. Along the way it stores the player's ranks and whether a crumb
 * reward is waiting, and this has to happen before the dialog opens, because its badges read those
 * preferences. The dialog uses the same update function again after a crumb has been claimed.
 */
#include "features/ranking/ranking_flows.h"

#include "base/lists.h"
#include "features/ranking/ranking_dialog.h"
#include "master/constants/battle.h"
#include "prefs/badge.h"
#include "rules/battle.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/garden_point.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"

namespace velmora::RankingUtil {

using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::Badge;

namespace {

// Bounds the garden and couples' lists to ranks 1 to 50; the battle request takes no such limit.
constexpr int kLastRankShown = 50;

int64_t GroupOf(const UserGardenInfo* garden) { return garden ? garden->groupId : 0; }

// Gives 0 without a row, so storing the result replaces a rank kept from an earlier opening.
template <class Ranking>
int RankOf(const std::optional<Ranking>& entry) {
  return entry ? entry->rank : 0;
}

// The couples' list is requested even when the player has no couple garden and the group is 0; the
// pair's own row is not.
Observable<RankingDialogRequest> FetchGardenRankings(int64_t group, DateTime now) {
  const int64_t coupleGroup = GroupOf(GardenUtil::FindCoupleGarden(UserData()));
  const bool isRealTime = ConstGPRanking::IsEnableRedisCache();
  const auto gardens =
      co_await APIConnection::GardenPointGetGPWithIslandRanking(group, now, 1, kLastRankShown, isRealTime);
  const auto couples =
      co_await APIConnection::GardenPointGetHgpWithIslandRanking(coupleGroup, now, 1, kLastRankShown, isRealTime);
  const auto own = co_await APIConnection::GardenPointGetSelfGPWithIslandRanking(group, now, isRealTime);
  // Stores the daily rank and not the real-time one, since the dialog's badge looks up the
  // claimable reward by it.
  Stored::GPRankingRank.Set(RankOf(own.gpRanking));
  // The real-time row is preferred as the player's own, with the daily row as fallback. The daily
  // row also travels separately for the reward receipt.
  RankingDialogRequest request{.gpRankingList = gardens.gpRankingList,
                               .hgpRankingList = couples.gpRankingList,
                               .gpRanking = own.realTimeGPRanking ? own.realTimeGPRanking : own.gpRanking,
                               .dailyGPRanking = own.gpRanking,
                               .dailyTopGPRanking = gardens.dailyTopGPRanking,
                               .dailyTopHgpRanking = couples.dailyTopGPRanking};
  // The stored couples' rank keeps its earlier value here, but hgpRanking stays empty, and the
  // badge check in the dialog stops at that before reading the rank.
  if (coupleGroup < 1) co_return request;

  const auto ours = co_await APIConnection::GardenPointGetSelfHgpWithIslandRanking(coupleGroup, now, isRealTime);
  Stored::HgpRankingRank.Set(RankOf(ours.gpRanking));
  request.hgpRanking = ours.realTimeGPRanking ? ours.realTimeGPRanking : ours.gpRanking;
  request.dailyHgpRanking = ours.gpRanking;
  co_return request;
}

}  // namespace

Observable<Unit> OpenRankingDialogObservable(int firstTabValue) {
  const int64_t group = GroupOf(GardenUtil::FindGarden(UserData(), ApplicationContext::userGardenId()));
  // One moment serves all the ranking requests, so the lists and the player's own rows are asked
  // for as of the same time.
  const DateTime now = QenEnv::Now();
  RankingDialogRequest request = co_await FetchGardenRankings(group, now);
  request.firstTabValue = firstTabValue;

  const auto battles =
      co_await APIConnection::BattleGetRanking(group, BattleUtil::GetBattleStagePlayType(CurrentPlayer()), now);
  // false sorts before true, so the player comes first among equal ranks: another user and the
  // player, both at rank 2, are shown with the player on top.
  request.battleRankingList = OrderBy(battles.battleRankingList, [](const BattleRankingInfo& entry) {
    return std::pair(entry.rank, entry.userId != ApplicationContext::userId());
  });
  request.dailyTopBattleRanking = battles.dailyTopBattleRanking;
  request.battleRanking = (co_await APIConnection::BattleGetSelfRanking(now)).battleRanking;
  Stored::BattleRankingRank.Set(RankOf(request.battleRanking));

  if (ConstBattle::IsEnabledBattleFastReachReward() >= 1) {
    const auto fastReach = co_await APIConnection::BattleGetFastReachRewardInformation(group);
    UpdateReceivableBattleCrumbRewardExistsPrefsWithRefreshBadge(fastReach.userBattleFastReachRewardInfoList,
                                                                 fastReach.receivedCrumpBattleFastReachRewardIdList);
  }
  co_await RankingDialogFactory::Create(std::move(request));
  co_return {};
}

void UpdateReceivableBattleCrumbRewardExistsPrefsWithRefreshBadge(
    const std::vector<UserBattleFastReachRewardInfo>& rewardList, const std::vector<int64_t>& receivedIdList) {
  // A reward is waiting when its rank is 1 and its id has not been received. With rank 1 rewards 7
  // and 9 and only 7 received, 9 keeps the flag true.
  const bool isWaiting = std::ranges::any_of(rewardList, [&](const UserBattleFastReachRewardInfo& reward) {
    return reward.rank == 1 && !Contains(receivedIdList, reward.battleFastReachRewardId);
  });
  // The old value has to be read before it is overwritten, since the badge outside the dialog is
  // refreshed just when the flag changes.
  const bool wasWaiting = Stored::ReceivableBattleCrumbRewardExists.Get();
  Stored::ReceivableBattleCrumbRewardExists.Set(isWaiting);
  if (isWaiting != wasWaiting) GardenManager::ActivateGardenPowerPanelBadge();
}

}  // namespace velmora::RankingUtil

// The rankings of gardens, couples and battles. A list is worked out when asked for; the registered places, from which
// the daily top and the rewards are taken, are those of the day's snapshot, taken at the first look of the day.

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/ranking_bots.h"
#include "devserver/services/ranks.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/garden_point.h"
#include "rules/battle.h"
#include "rules/game_calendar.h"
#include "rules/ranking_rewards.h"

namespace velmora::devserver {
namespace {

template <class Entry>
std::optional<Entry> LeaderOf(const std::vector<Entry>& ranking) {
  return ranking.empty() ? std::nullopt : std::optional(ranking.front());
}

// The day's places of one group of one ranking. Only the present day's are kept.
struct RankingSnapshot {
  int64_t id = 0;
  int32_t kind = 0;  // A `RankingType`, or `kBattleKind`.
  int64_t groupId = 0;
  DateTime day;
  std::vector<GPRankingInfo> gardens;
  std::vector<BattleRankingInfo> battles;
  VELMORA_FIELDS(id, kind, groupId, day, gardens, battles)
};

constexpr int32_t kBattleKind = 100;

template <class Take>
RankingSnapshot& SnapshotOf(Call& call, int32_t kind, int64_t groupId, Take take) {
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  Rows<RankingSnapshot>& snapshots = call.All<RankingSnapshot>();
  snapshots.RemoveIf([&](const RankingSnapshot& snapshot) { return snapshot.day != today; });
  if (RankingSnapshot* found = snapshots.Find(
          [&](const RankingSnapshot& snapshot) { return snapshot.kind == kind && snapshot.groupId == groupId; })) {
    return *found;
  }
  RankingSnapshot& snapshot = snapshots.Add({.kind = kind, .groupId = groupId, .day = today});
  take(snapshot);
  return snapshot;
}

std::vector<GPRankingInfo> RankGardens(Call& call, int64_t groupId, RankingType type) {
  SeedRankingBots(call);
  std::vector<GPRankingInfo> entries;
  for (const Player player : call.PlayersWith<UserGardenInfo>()) {
    if (!player.IsRegistered() ||
        std::ranges::find(kEventPlaceholderUserIds, player.id()) != kEventPlaceholderUserIds.end())
      continue;
    for (const UserGardenInfo& garden : player.All<UserGardenInfo>()) {
      const bool isRanked =
          type == RankingType::GPWithIslandRanking ? garden.shareUserId == 0 : garden.isCouple && garden.isParent;
      if (!isRanked || garden.groupId != groupId) continue;
      entries.push_back({.id = garden.id,
                         .userId = player.id(),
                         .groupId = groupId,
                         .shareUserId = garden.shareUserId,
                         .registerDate = DateTimeExtends::GetStartOfDay(QenEnv::Now()),
                         .rankingType = type,
                         .gp = garden.gp + garden.islandGP});
    }
  }
  return Ranked(std::move(entries), &GPRankingInfo::gp);
}

const std::vector<GPRankingInfo>& RegisteredGardens(Call& call, int64_t groupId, RankingType type) {
  return SnapshotOf(call, static_cast<int32_t>(type), groupId,
                    [&](RankingSnapshot& snapshot) { snapshot.gardens = RankGardens(call, groupId, type); })
      .gardens;
}

// By the current points when asked for, else as the day was tallied: the player's own line is read the same way.
template <class Request, RankingType kType>
Request::Response ListGardens(Call& call, const Request& request) {
  const auto ranking = request.isRealTimeRanking ? RankGardens(call, request.groupId, kType)
                                                 : RegisteredGardens(call, request.groupId, kType);
  typename Request::Response response;
  response.gpRankingList = RanksBetween(ranking, request.rankFrom, request.rankTo);
  response.dailyTopGPRanking = LeaderOf(RegisteredGardens(call, request.groupId, kType));
  return response;
}

template <class Request, RankingType kType>
Request::Response FindOwnGarden(Call& call, const Request& request) {
  typename Request::Response response;
  response.gpRanking = EntryOf(RegisteredGardens(call, request.groupId, kType), call.player().id());
  if (request.isIncludingRealTimeRanking)
    response.realTimeGPRanking = EntryOf(RankGardens(call, request.groupId, kType), call.player().id());
  return response;
}

int ProgressOf(int64_t battleStageId) { return GetMasterOf<BattleStageMB>().Require(battleStageId).progressScore; }

// By the furthest stage that each player has cleared.
std::vector<BattleRankingInfo> RankBattles(Call& call, int64_t groupId) {
  SeedRankingBots(call);
  std::vector<BattleRankingInfo> entries;
  for (const Player player : call.PlayersWith<UserBattleInfo>()) {
    if (!player.IsRegistered() || player.ownGarden().info().groupId != groupId) continue;
    const auto battles = player.All<UserBattleInfo>().ToVector();
    const auto cleared = Filter(Map(battles, &UserBattleInfo::battleStageId),
                                [&](int64_t stageId) { return BattleUtil::GetIsBattleStageCleared(battles, stageId); });
    if (const int64_t* best = MaxElement(cleared, ProgressOf))
      entries.push_back({.userId = player.id(), .battleStageId = *best});
  }
  return Ranked(std::move(entries), [](const BattleRankingInfo& entry) { return ProgressOf(entry.battleStageId); });
}

const std::vector<BattleRankingInfo>& RegisteredBattles(Call& call, int64_t groupId) {
  return SnapshotOf(call, kBattleKind, groupId,
                    [&](RankingSnapshot& snapshot) { snapshot.battles = RankBattles(call, groupId); })
      .battles;
}

BattleGetRankingApiResponse ListBattles(Call& call, const BattleGetRankingApiRequest& request) {
  const auto ranking = RankBattles(call, request.groupId);
  return {.battleRankingList = RanksBetween(ranking, request.rankFrom, request.rankTo),
          .dailyTopBattleRanking = LeaderOf(RegisteredBattles(call, request.groupId))};
}

BattleGetSelfRankingApiResponse FindOwnBattle(Call& call, const BattleGetSelfRankingApiRequest&) {
  const Player player = call.player();
  return {.battleRanking = EntryOf(RegisteredBattles(call, player.ownGarden().info().groupId), player.id())};
}

// The reward of the band that the player's place lies in, once for each row; the app asks even while its button is
// greyed out, so a place in no band or a band already paid is refused here.
template <class Row>
std::vector<ItemMI> PayBand(Call& call, const Row* band, std::vector<int64_t>& received) {
  if (band == nullptr) Refuse("Not ranked for a reward");
  if (Contains(received, band->id)) Refuse("Already received");
  received.push_back(band->id);
  Grant(call.player(), band->rewardItemList);
  return band->rewardItemList;
}

GardenPointReceiveRankingRewardApiResponse ReceiveGardenReward(
    Call& call, const GardenPointReceiveRankingRewardApiRequest& request) {
  const bool isCouples = request.rankingType == RankingType::HgpWithIslandRanking;
  if (!isCouples && request.rankingType != RankingType::GPWithIslandRanking) Refuse("Unknown ranking");
  const Player player = call.player();
  const Garden garden =
      request.targetUserGardenId == 0 ? player.ownGarden() : player.RequireGarden(request.targetUserGardenId);
  const UserGardenInfo& info = garden.info();
  if (isCouples != info.isCouple) Refuse("Not ranked for a reward");
  // A couple's garden is ranked under the partner who owns it.
  const int64_t rankedUser = isCouples && !info.isParent ? info.shareUserId : player.id();
  const auto entry = EntryOf(RegisteredGardens(call, info.groupId, request.rankingType), rankedUser);
  const int rank = entry ? entry->rank : 0;
  const auto* band = RankingRewardUtil::FindGPRankingReward(request.rankingType, rank, QenEnv::Now());
  return {.rewardItemList = PayBand(call, band, player.detail().receivedGPRankingRewardIdList)};
}

BattleReceiveRankingRewardApiResponse ReceiveBattleReward(Call& call, const BattleReceiveRankingRewardApiRequest&) {
  const Player player = call.player();
  const auto entry = EntryOf(RegisteredBattles(call, player.ownGarden().info().groupId), player.id());
  const auto* band = RankingRewardUtil::FindBattleRankingReward(entry ? entry->rank : 0, QenEnv::Now());
  return {.rewardItemList = PayBand(call, band, player.detail().receivedBattleRankingRewardIdList)};
}

const Endpoints kEndpoints{
    ReceiveGardenReward,
    ReceiveBattleReward,
    ListGardens<GardenPointGetGPWithIslandRankingApiRequest, RankingType::GPWithIslandRanking>,
    ListGardens<GardenPointGetHgpWithIslandRankingApiRequest, RankingType::HgpWithIslandRanking>,
    FindOwnGarden<GardenPointGetSelfGPWithIslandRankingApiRequest, RankingType::GPWithIslandRanking>,
    FindOwnGarden<GardenPointGetSelfHgpWithIslandRankingApiRequest, RankingType::HgpWithIslandRanking>,
    ListBattles,
    FindOwnBattle,
};

}  // namespace
}  // namespace velmora::devserver

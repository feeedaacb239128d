// The rankings of gardens, couples and battles, kept as the points change; the registered places, from which the daily
// top and the rewards are taken, are those of the day's snapshot, taken at the first look of the day.

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/standings.h"
#include "devserver/services/items.h"
#include "devserver/services/ranking_bots.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/garden_point.h"
#include "rules/battle.h"
#include "rules/game_calendar.h"
#include "rules/ranking_rewards.h"

namespace velmora::devserver {
namespace {

// The day's places of one group of one ranking are those of the board `SnapshotBoard` names: only the present
// day's are kept. The places of a day tallied by an older server were kept in the row itself, and are moved to the
// board on the first look.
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

std::string BoardOf(int32_t kind) { return kind == kBattleKind ? "battles" : Format("gardens/{0}", kind); }

std::string SnapshotBoard(int32_t kind) { return BoardOf(kind) + "@day"; }

template <class Entry>
void MoveToBoard(Call& call, int32_t kind, int64_t groupId, std::vector<Entry>& entries) {
  Board board(call, SnapshotBoard(kind), groupId);
  board.Clear();
  for (int64_t place = 0; const Entry& entry : entries) {
    Entry line = entry;
    line.rank = 0;
    int64_t score = 0;
    if constexpr (requires { entry.gp; }) {
      score = entry.gp;
    } else {
      score = GetMasterOf<BattleStageMB>().Get(entry.battleStageId)
                  ? GetMasterOf<BattleStageMB>().Require(entry.battleStageId).progressScore
                  : 0;
    }
    int64_t shareUserId = 0;
    if constexpr (requires { entry.shareUserId; }) shareUserId = entry.shareUserId;
    board.Keep(
        {.score = score, .order = place++, .userId = entry.userId, .shareUserId = shareUserId, .body = ToJson(line)});
  }
  entries.clear();
}

// The day's board of the group, copied from the live one at the first look of the day.
Board RegisteredBoard(Call& call, int32_t kind, int64_t groupId) {
  SeedRankingBots(call);
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  Rows<RankingSnapshot>& snapshots = call.All<RankingSnapshot>();
  const auto isThis = [&](const RankingSnapshot& snapshot) {
    return snapshot.kind == kind && snapshot.groupId == groupId;
  };
  const auto isPast = [&](const RankingSnapshot& snapshot) { return snapshot.day != today; };
  const bool hasPast = snapshots.Find([&](const RankingSnapshot& snapshot) { return isPast(snapshot); });
  if (hasPast) {
    for (RankingSnapshot& snapshot : snapshots) {
      if (isPast(snapshot)) Board(call, SnapshotBoard(snapshot.kind), snapshot.groupId).Clear();
    }
    snapshots.RemoveIf(isPast);
  }
  if (RankingSnapshot* found = snapshots.Find(isThis)) {
    if (!found->gardens.empty()) MoveToBoard(call, kind, groupId, found->gardens);
    if (!found->battles.empty()) MoveToBoard(call, kind, groupId, found->battles);
    return Board(call, SnapshotBoard(kind), groupId);
  }
  snapshots.Add({.kind = kind, .groupId = groupId, .day = today});
  Board(call, BoardOf(kind), groupId).CopyTo(SnapshotBoard(kind));
  return Board(call, SnapshotBoard(kind), groupId);
}

Board LiveBoard(Call& call, int32_t kind, int64_t groupId) {
  SeedRankingBots(call);
  return Board(call, BoardOf(kind), groupId);
}

// A garden's line is that of its points, dated the day it is looked at.
GPRankingInfo GardenOf(const Board::Line& line) {
  GPRankingInfo entry = line.As<GPRankingInfo>();
  entry.registerDate = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  return entry;
}

std::optional<GPRankingInfo> GardenOf(const std::optional<Board::Line>& line) {
  return line ? std::optional(GardenOf(*line)) : std::nullopt;
}

template <class Entry>
std::optional<Entry> EntryOfLine(const std::optional<Board::Line>& line) {
  return line ? std::optional(line->As<Entry>()) : std::nullopt;
}

// The registered players' gardens: their own in the ranking of gardens, and the couples' that they keep in that of
// couples. The event's placeholder users stand in no ranking of gardens.
void RankedGardens(Player player, std::vector<Standing>& lines) {
  if (!player.IsRegistered() ||
      std::ranges::find(kEventPlaceholderUserIds, player.id()) != kEventPlaceholderUserIds.end())
    return;
  for (const UserGardenInfo& garden : player.All<UserGardenInfo>()) {
    for (const RankingType type : {RankingType::GPWithIslandRanking, RankingType::HgpWithIslandRanking}) {
      const bool isRanked =
          type == RankingType::GPWithIslandRanking ? garden.shareUserId == 0 : garden.isCouple && garden.isParent;
      if (!isRanked) continue;
      const GPRankingInfo entry{.id = garden.id,
                                .userId = player.id(),
                                .groupId = garden.groupId,
                                .shareUserId = garden.shareUserId,
                                .rankingType = type,
                                .gp = garden.gp + garden.islandGP};
      lines.push_back({.board = BoardOf(static_cast<int32_t>(type)),
                       .groupId = garden.groupId,
                       .score = entry.gp,
                       .order = player.id(),
                       .subOrder = garden.id,
                       .userId = player.id(),
                       .shareUserId = garden.shareUserId,
                       .body = ToJson(entry)});
    }
  }
}

// By the current points when asked for, else as the day was tallied: the player's own line is read the same way.
template <class Request, RankingType kType>
Request::Response ListGardens(Call& call, const Request& request) {
  constexpr auto kKind = static_cast<int32_t>(kType);
  Board ranking = request.isRealTimeRanking ? LiveBoard(call, kKind, request.groupId)
                                            : RegisteredBoard(call, kKind, request.groupId);
  typename Request::Response response;
  response.gpRankingList = Map(ranking.RanksBetween(request.rankFrom, request.rankTo),
                               [](const Board::Line& line) { return GardenOf(line); });
  response.dailyTopGPRanking = GardenOf(RegisteredBoard(call, kKind, request.groupId).First());
  return response;
}

template <class Request, RankingType kType>
Request::Response FindOwnGarden(Call& call, const Request& request) {
  constexpr auto kKind = static_cast<int32_t>(kType);
  typename Request::Response response;
  response.gpRanking = GardenOf(RegisteredBoard(call, kKind, request.groupId).FirstOf(call.player().id()));
  if (request.isIncludingRealTimeRanking)
    response.realTimeGPRanking = GardenOf(LiveBoard(call, kKind, request.groupId).FirstOf(call.player().id()));
  return response;
}

// By the furthest stage that each registered player has cleared, in the group of the own garden. A stage that the
// master data no longer has counts for nothing.
void RankedBattles(Player player, std::vector<Standing>& lines) {
  if (!player.IsRegistered()) return;
  const UserGardenInfo* own = player.All<UserGardenInfo>().Find(&UserGardenInfo::shareUserId, int64_t{0});
  if (!own) return;
  const auto battles = player.All<UserBattleInfo>().ToVector();
  const auto& stages = GetMasterOf<BattleStageMB>();
  const auto cleared = Filter(Map(battles, &UserBattleInfo::battleStageId), [&](int64_t stageId) {
    return stages.Get(stageId) && BattleUtil::GetIsBattleStageCleared(battles, stageId);
  });
  const auto progressOf = [&](int64_t stageId) { return stages.Require(stageId).progressScore; };
  if (const int64_t* best = MaxElement(cleared, progressOf)) {
    lines.push_back({.board = BoardOf(kBattleKind),
                     .groupId = own->groupId,
                     .score = progressOf(*best),
                     .order = player.id(),
                     .userId = player.id(),
                     .body = ToJson(BattleRankingInfo{.userId = player.id(), .battleStageId = *best})});
  }
}

BattleGetRankingApiResponse ListBattles(Call& call, const BattleGetRankingApiRequest& request) {
  return {.battleRankingList =
              Map(LiveBoard(call, kBattleKind, request.groupId).RanksBetween(request.rankFrom, request.rankTo),
                  [](const Board::Line& line) { return line.As<BattleRankingInfo>(); }),
          .dailyTopBattleRanking =
              EntryOfLine<BattleRankingInfo>(RegisteredBoard(call, kBattleKind, request.groupId).First())};
}

std::optional<BattleRankingInfo> RegisteredBattleOf(Call& call, Player player) {
  return EntryOfLine<BattleRankingInfo>(
      RegisteredBoard(call, kBattleKind, player.ownGarden().info().groupId).FirstOf(player.id()));
}

BattleGetSelfRankingApiResponse FindOwnBattle(Call& call, const BattleGetSelfRankingApiRequest&) {
  return {.battleRanking = RegisteredBattleOf(call, call.player())};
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
  const auto entry = RegisteredBoard(call, static_cast<int32_t>(request.rankingType), info.groupId).FirstOf(rankedUser);
  const int rank = entry ? entry->rank : 0;
  const auto* band = RankingRewardUtil::FindGPRankingReward(request.rankingType, rank, QenEnv::Now());
  return {.rewardItemList = PayBand(call, band, player.detail().receivedGPRankingRewardIdList)};
}

BattleReceiveRankingRewardApiResponse ReceiveBattleReward(Call& call, const BattleReceiveRankingRewardApiRequest&) {
  const Player player = call.player();
  const auto entry = RegisteredBattleOf(call, player);
  const auto* band = RankingRewardUtil::FindBattleRankingReward(entry ? entry->rank : 0, QenEnv::Now());
  return {.rewardItemList = PayBand(call, band, player.detail().receivedBattleRankingRewardIdList)};
}

const StandingSources kStandings{
    {.name = "gardens", .kinds = KindsOf<UserInfo, UserDetailInfo, Account, UserGardenInfo>(), .take = RankedGardens},
    {.name = "battles",
     .kinds = KindsOf<UserInfo, UserDetailInfo, Account, UserGardenInfo, UserBattleInfo>(),
     .take = RankedBattles},
};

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

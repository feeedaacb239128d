// The rush event: a timed competition within small groups.
#pragma once

#include <optional>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Models an event in which a user joins, is put into a group and competes for rank within it.
// Status and entry replies give the groupId that the ranking and reward requests need, so one of
// them comes first. The current ranking is a single optional record, while the history is a list
// of the same record type. Rewards are claimed per event and group.
struct RushEventRankingUserInfo {
  int64_t userId = 0;
  int64_t point = 0;
  int32_t rank = 0;
  VELMORA_FIELDS(userId, point, rank)
};

// The ranking of one group.
struct RushEventRankingInfo {
  int64_t groupId = 0;
  int64_t rushEventId = 0;
  // Not a user's place, which is rank in RushEventRankingUserInfo.
  int32_t groupRank = 0;  // The class that the group belongs to.
  DateTime startDate;
  DateTime endDate;
  DateTime aggregateDate;  // When the ranking becomes final.
  DateTime expireDate;
  std::vector<RushEventRankingUserInfo> rankingUserList;
  VELMORA_FIELDS(groupId, rushEventId, groupRank, startDate, endDate, aggregateDate, expireDate, rankingUserList)
};

struct RushEventGetStatusApiResponse : VelmoraApiResponse {
  bool isJoining = false;
  int64_t groupId = 0;
  int64_t joinedCount = 0;
  // Groups with a reward still to claim; each id here serves as groupId in a
  // RushEventReceiveRankingRewardApiRequest, so two ids mean two requests.
  std::vector<int64_t> receivableRankingRewardGroupIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isJoining, groupId, joinedCount, receivableRankingRewardGroupIdList)
};

struct RushEventGetStatusApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "rushEvent/getStatus";
  using Response = RushEventGetStatusApiResponse;

  int64_t rushEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, rushEventId)
};

struct RushEventEntryApiResponse : VelmoraApiResponse {
  // Starts false, so check it before using groupId, which is 0 until filled in.
  bool isJoined = false;
  int64_t groupId = 0;
  int64_t joinedCount = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isJoined, groupId, joinedCount)
};

struct RushEventEntryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "rushEvent/entry";
  using Response = RushEventEntryApiResponse;

  int64_t rushEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, rushEventId)
};

struct RushEventGetRankingApiResponse : VelmoraApiResponse {
  // Empty when there is no ranking to show. Test it before dereferencing, because reading an empty
  // optional with * is undefined behaviour.
  std::optional<RushEventRankingInfo> rankingInfo;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rankingInfo)
};

struct RushEventGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "rushEvent/getRanking";
  using Response = RushEventGetRankingApiResponse;

  int64_t rushEventId = 0;
  int64_t groupId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, rushEventId, groupId)
};

struct RushEventGetRankingHistoryApiResponse : VelmoraApiResponse {
  std::vector<RushEventRankingInfo> rankingInfoList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rankingInfoList)
};

struct RushEventGetRankingHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "rushEvent/getRankingHistory";
  using Response = RushEventGetRankingHistoryApiResponse;

  int64_t rushEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, rushEventId)
};

struct RushEventReceiveRankingRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct RushEventReceiveRankingRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "rushEvent/receiveRankingReward";
  using Response = RushEventReceiveRankingRewardApiResponse;

  // One request claims for a single group, so both ids are needed to pick the ranking.
  int64_t rushEventId = 0;
  int64_t groupId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, rushEventId, groupId)
};

}  // namespace velmora

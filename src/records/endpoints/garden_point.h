// The rankings of own gardens (GP) and shared ones (HGP), with and without their islands.
#pragma once

#include <optional>
#include <vector>

#include "master/enums/event.h"
#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// One row type serves the own and shared rankings alike, with or without islands, so the score is
// in gp for the HGP rankings too. The variants derive from a common request and reply and replace
// only the path and the Response alias, which keeps their parameters and results the same.
struct GPRankingInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t groupId = 0;
  int64_t shareUserId = 0;  // 0 for an own garden.
  DateTime registerDate;    // The day of the ranking.
  RankingType rankingType{};
  int32_t rank = 0;
  int32_t gp = 0;
  VELMORA_FIELDS(id, userId, groupId, shareUserId, registerDate, rankingType, rank, gp)
};

struct GardenPointGetRankingApiResponse : VelmoraApiResponse {
  std::vector<GPRankingInfo> gpRankingList;
  // Absent when there is no such row, which a row of zeros could not express; test it before use.
  std::optional<GPRankingInfo> dailyTopGPRanking;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, gpRankingList, dailyTopGPRanking)
};

struct GardenPointGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getRanking";
  using Response = GardenPointGetRankingApiResponse;

  int64_t groupId = 0;
  // Ranks start at 1 and the range is given by its two ends, unlike the index and count of the
  // fashion contest ranking, which start at 0.
  int32_t rankFrom = 1;
  int32_t rankTo = 50;
  DateTime registerDate;
  bool isRealTimeRanking = false;  // By current points, not by the last tallied day.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, groupId, rankFrom, rankTo, registerDate, isRealTimeRanking)
};

struct GardenPointGetHgpRankingApiResponse : GardenPointGetRankingApiResponse {};

// Inherits the range, group and date fields, then hides the base's kEndpoint and Response with its
// own. Static members and aliases are looked up by the static type, so code handling this request
// as a GardenPointGetRankingApiRequest would see gardenPoint/getRanking instead.
struct GardenPointGetHgpRankingApiRequest : GardenPointGetRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getHgpRanking";
  using Response = GardenPointGetHgpRankingApiResponse;
};

struct GardenPointGetGPWithIslandRankingApiResponse : GardenPointGetRankingApiResponse {};

// A field added to the base request reaches this variant and the HGP ones as well, so a change
// there affects four paths.
struct GardenPointGetGPWithIslandRankingApiRequest : GardenPointGetRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getGPWithIslandRanking";
  using Response = GardenPointGetGPWithIslandRankingApiResponse;
};

struct GardenPointGetHgpWithIslandRankingApiResponse : GardenPointGetRankingApiResponse {};

struct GardenPointGetHgpWithIslandRankingApiRequest : GardenPointGetRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getHgpWithIslandRanking";
  using Response = GardenPointGetHgpWithIslandRankingApiResponse;
};

// The tallied row and the real time row are separate optionals, so either can be present without
// the other.
struct GardenPointGetSelfRankingApiResponse : VelmoraApiResponse {
  std::optional<GPRankingInfo> gpRanking;
  std::optional<GPRankingInfo> realTimeGPRanking;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, gpRanking, realTimeGPRanking)
};

struct GardenPointGetSelfRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getSelfRanking";
  using Response = GardenPointGetSelfRankingApiResponse;

  int64_t groupId = 0;
  DateTime registerDate;
  // Off by default, so a caller who wants realTimeGPRanking has to ask for it.
  bool isIncludingRealTimeRanking = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, groupId, registerDate, isIncludingRealTimeRanking)
};

struct GardenPointGetSelfHgpRankingApiResponse : GardenPointGetSelfRankingApiResponse {};

// Repeats the pattern of the list rankings: new path and Response, inherited fields.
struct GardenPointGetSelfHgpRankingApiRequest : GardenPointGetSelfRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getSelfHgpRanking";
  using Response = GardenPointGetSelfHgpRankingApiResponse;
};

struct GardenPointGetSelfGPWithIslandRankingApiResponse : GardenPointGetSelfRankingApiResponse {};

struct GardenPointGetSelfGPWithIslandRankingApiRequest : GardenPointGetSelfRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getSelfGPWithIslandRanking";
  using Response = GardenPointGetSelfGPWithIslandRankingApiResponse;
};

struct GardenPointGetSelfHgpWithIslandRankingApiResponse : GardenPointGetSelfRankingApiResponse {};

// Must declare its own Response; without it the alias inherited from the base would silently name
// GardenPointGetSelfRankingApiResponse.
struct GardenPointGetSelfHgpWithIslandRankingApiRequest : GardenPointGetSelfRankingApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/getSelfHgpWithIslandRanking";
  using Response = GardenPointGetSelfHgpWithIslandRankingApiResponse;
};

struct GardenPointReceiveRankingRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct GardenPointReceiveRankingRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gardenPoint/receiveRankingReward";
  using Response = GardenPointReceiveRankingRewardApiResponse;

  int64_t targetUserGardenId = 0;
  // Empty braces give the zero value, so set this explicitly to the ranking whose reward is
  // wanted. No date or rank is sent with it.
  RankingType rankingType{};
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId, rankingType)
};

}  // namespace velmora

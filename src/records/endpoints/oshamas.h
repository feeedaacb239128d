// The Oshamas: an event in which users vote between the outfits of two entrants.
#pragma once

#include <optional>
#include <vector>

#include "master/enums/item.h"
#include "master/item.h"
#include "master/tables/contest.h"
#include "master/tables/event.h"
#include "records/api_base.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/fashion_contest.h"
#include "records/user/contest.h"

namespace velmora {

struct OshamasRankingInfo {
  int64_t oshamasId = 0;
  int64_t groupId = 0;
  int32_t rank = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;
  int64_t point = 0;
  VELMORA_FIELDS(oshamasId, groupId, rank, userId, shareUserId, point)
};

// One vote in which the user's entry stood. Only a couple's entry has a partner's avatar.
struct OshamasVotedResultInfo {
  std::optional<UserOshamasAvatarInfo> userOshamasAvatar;
  std::optional<UserOshamasAvatarInfo> shareOshamasAvatarInfo;
  std::optional<UserOshamasAvatarInfo> opponentOshamasAvatarInfo;
  std::optional<UserOshamasAvatarInfo> opponentShareOshamasAvatarInfo;
  bool isSelected = false;
  int64_t additionalPoint = 0;
  DateTime voteDate;
  VELMORA_FIELDS(userOshamasAvatar, shareOshamasAvatarInfo, opponentOshamasAvatarInfo, opponentShareOshamasAvatarInfo,
                 isSelected, additionalPoint, voteDate)
};

struct OshamasGetDetailApiResponse : VelmoraApiResponse {
  std::optional<UserOshamasInfo> userOshamas;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  std::vector<UserOshamasAvatarInfo> shareUserOshamasAvatarList;
  int32_t restVoteNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userOshamas, userOshamasAvatarList, shareUserOshamasAvatarList, restVoteNum)
};

struct OshamasGetDetailApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/getDetail";
  using Response = OshamasGetDetailApiResponse;

  int64_t oshamasId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, targetUserGardenId)
};

struct OshamasEntryApiResponse : VelmoraApiResponse {};

struct OshamasEntryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/entry";
  using Response = OshamasEntryApiResponse;

  int64_t oshamasId = 0;
  std::optional<std::vector<int64_t>> targetUserGardenIdList;  // The older form of `entrySetList`.
  std::vector<OshamasEntrySetMI> entrySetList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, targetUserGardenIdList, entrySetList)
};

struct OshamasExtractApiResponse : VelmoraApiResponse {
  std::vector<FashionContestCandidateInfo> fashionContestCandidateList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  int32_t restVoteNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, fashionContestCandidateList, userOshamasAvatarList, restVoteNum)
};

// Draws the candidates of the next votes.
struct OshamasExtractApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/extract";
  using Response = OshamasExtractApiResponse;

  int64_t oshamasId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId)
};

struct OshamasVoteApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  int32_t restVoteNum = 0;
  bool isMajoritySuccess = false;  // The vote went with the majority.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList, restVoteNum, isMajoritySuccess)
};

struct OshamasVoteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/vote";
  using Response = OshamasVoteApiResponse;

  int64_t selectedFashionContestCandidateId = 0;
  int64_t notSelectedFashionContestCandidateId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, selectedFashionContestCandidateId, notSelectedFashionContestCandidateId)
};

struct OshamasGetRankingApiResponse : VelmoraApiResponse {
  std::vector<OshamasRankingInfo> topRankingList;
  std::vector<OshamasRankingInfo> thresholdRankingList;  // The places at which the reward changes.
  std::optional<OshamasRankingInfo> userRanking;
  DateTime lastUpdateTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, topRankingList, thresholdRankingList, userRanking, lastUpdateTime)
};

struct OshamasGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/getRanking";
  using Response = OshamasGetRankingApiResponse;

  int64_t oshamasId = 0;
  int64_t groupId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, groupId)
};

struct OshamasGetVotedResultHistoryApiResponse : VelmoraApiResponse {
  std::vector<OshamasVotedResultInfo> oshamasVotedResultList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, oshamasVotedResultList)
};

struct OshamasGetVotedResultHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/getVotedResultHistory";
  using Response = OshamasGetVotedResultHistoryApiResponse;

  int64_t oshamasId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, targetUserGardenId)
};

struct OshamasGetReceivableRewardApiResponse : VelmoraApiResponse {
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> milestoneRewardList;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> royalMilestoneRewardList;
  std::vector<CollectionEventRankingRewardItemListForEachRankMI> rankingRewardList;
  int64_t maxOshamasPoint = 0;
  std::vector<int64_t> receivedMilestoneRewardPointList;
  std::vector<int64_t> receivedRoyalMilestoneRewardPointList;
  int64_t oshamasPoint = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, milestoneRewardList, royalMilestoneRewardList, rankingRewardList,
                       maxOshamasPoint, receivedMilestoneRewardPointList, receivedRoyalMilestoneRewardPointList,
                       oshamasPoint)
};

struct OshamasGetReceivableRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/getReceivableReward";
  using Response = OshamasGetReceivableRewardApiResponse;

  int64_t oshamasId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId)
};

struct OshamasReceiveMilestoneRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct OshamasReceiveMilestoneRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/receiveMilestoneReward";
  using Response = OshamasReceiveMilestoneRewardApiResponse;

  int64_t oshamasId = 0;
  int64_t point = 0;
  bool isRoyal = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, point, isRoyal)
};

struct OshamasReceiveRankingRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct OshamasReceiveRankingRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/receiveRankingReward";
  using Response = OshamasReceiveRankingRewardApiResponse;

  int64_t oshamasId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId)
};

struct OshamasUseBoostTicketApiResponse : VelmoraApiResponse {
  UserOshamasInfo userOshamas;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userOshamas)
};

struct OshamasUseBoostTicketApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/useBoostTicket";
  using Response = OshamasUseBoostTicketApiResponse;

  int64_t oshamasId = 0;
  int64_t targetUserGardenId = 0;
  PropertyType propertyType{};
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId, targetUserGardenId, propertyType)
};

struct OshamasGetSpecialEffectApiResponse : VelmoraApiResponse {
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> stockedEffectAvatarEquipmentCoefficientList;
  int32_t shareStockedEffectAvatarEquipmentCoefficient = 0;
  float shareStockedEffectAvatarEquipmentCoefficientFloat = 0;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> equippedEffectAvatarEquipmentCoefficientList;
  int32_t shareEquippedEffectAvatarEquipmentCoefficient = 0;
  float shareEquippedEffectAvatarEquipmentCoefficientFloat = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, stockedEffectAvatarEquipmentCoefficientList,
                       shareStockedEffectAvatarEquipmentCoefficient, shareStockedEffectAvatarEquipmentCoefficientFloat,
                       equippedEffectAvatarEquipmentCoefficientList, shareEquippedEffectAvatarEquipmentCoefficient,
                       shareEquippedEffectAvatarEquipmentCoefficientFloat)
};

// Reads the bonus that favoured equipment earns when owned ("stocked") and when worn.
struct OshamasGetSpecialEffectApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "oshamas/getSpecialEffect";
  using Response = OshamasGetSpecialEffectApiResponse;

  int64_t oshamasId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, oshamasId)
};

}  // namespace velmora

// The collection event: points, milestones, rankings and the equipment that multiplies points.
#pragma once

#include <optional>
#include <vector>

#include "master/enums/avatar.h"
#include "master/item.h"
#include "master/tables/event.h"
#include "records/api_base.h"
#include "records/user/event.h"

namespace velmora {

struct CollectionEventRankingInfo {
  int64_t collectionEventId = 0;
  int64_t groupId = 0;
  int32_t rank = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;  // 0 unless the points belong to a shared garden.
  int64_t point = 0;
  VELMORA_FIELDS(collectionEventId, groupId, rank, userId, shareUserId, point)
};

struct CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo {
  int64_t avatarEquipmentId = 0;
  int64_t brandId = 0;
  int64_t gachaBoxId = 0;
  int64_t grade = 0;
  AvatarEquipmentType avatarEquipmentType{};
  int32_t coefficient = 0;
  float coefficientFloat = 0;
  bool isValid = false;
  int64_t slotId = 0;
  VELMORA_FIELDS(avatarEquipmentId, brandId, gachaBoxId, grade, avatarEquipmentType, coefficient, coefficientFloat,
                 isValid, slotId)
};

struct CollectionEventGetRankingApiResponse : VelmoraApiResponse {
  std::vector<CollectionEventRankingInfo> topRankingList;
  // The places at which the reward changes.
  std::vector<CollectionEventRankingInfo> thresholdRankingList;
  std::optional<CollectionEventRankingInfo> userRanking;
  std::vector<CollectionEventRankingInfo> nearByRankingList;
  DateTime lastUpdateTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, topRankingList, thresholdRankingList, userRanking, nearByRankingList,
                       lastUpdateTime)
};

struct CollectionEventGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/getRanking";
  using Response = CollectionEventGetRankingApiResponse;

  int64_t collectionEventId = 0;
  int64_t groupId = 0;
  bool isRequiredCollectionEventRankingInfo = true;  // Asks for the user's own line too.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId, groupId, isRequiredCollectionEventRankingInfo)
};

struct CollectionEventGetReceivableRewardApiResponse : VelmoraApiResponse {
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> milestoneRewardList;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> royalMilestoneRewardList;
  std::vector<CollectionEventRankingRewardItemListForEachRankMI> rankingRewardList;
  int64_t maxCollectionEventPoint = 0;
  std::vector<int64_t> receivedMilestoneRewardPointList;
  std::vector<int64_t> receivedRoyalMilestoneRewardPointList;
  int64_t collectionEventPoint = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, milestoneRewardList, royalMilestoneRewardList, rankingRewardList,
                       maxCollectionEventPoint, receivedMilestoneRewardPointList, receivedRoyalMilestoneRewardPointList,
                       collectionEventPoint)
};

struct CollectionEventGetReceivableRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/getReceivableReward";
  using Response = CollectionEventGetReceivableRewardApiResponse;

  int64_t collectionEventId = 0;
  bool isRequireCollectionEventPoint = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId, isRequireCollectionEventPoint)
};

struct CollectionEventReceiveMilestoneRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct CollectionEventReceiveMilestoneRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/receiveMilestoneReward";
  using Response = CollectionEventReceiveMilestoneRewardApiResponse;

  int64_t collectionEventId = 0;
  int64_t point = 0;
  bool isRoyal = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId, point, isRoyal)
};

struct CollectionEventReceiveRankingRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct CollectionEventReceiveRankingRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/receiveRankingReward";
  using Response = CollectionEventReceiveRankingRewardApiResponse;

  int64_t collectionEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId)
};

struct CollectionEventGetPointHistoryApiResponse : VelmoraApiResponse {
  std::vector<UserCollectionEventPointHistoryInfo> userCollectionEventPointHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCollectionEventPointHistoryList)
};

struct CollectionEventGetPointHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/getPointHistory";
  using Response = CollectionEventGetPointHistoryApiResponse;

  int64_t collectionEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId)
};

struct CollectionEventGetSpecialEffectApiResponse : VelmoraApiResponse {
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> mainEffectAvatarEquipmentCoefficientList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> subEffectAvatarEquipmentCoefficientList;
  int32_t shareMainEffectAvatarEquipmentCoefficient = 0;
  float shareMainEffectAvatarEquipmentCoefficientFloat = 0;
  int32_t shareSubEffectAvatarEquipmentCoefficient = 0;
  float shareSubEffectAvatarEquipmentCoefficientFloat = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, mainEffectAvatarEquipmentCoefficientList,
                       subEffectAvatarEquipmentCoefficientList, shareMainEffectAvatarEquipmentCoefficient,
                       shareMainEffectAvatarEquipmentCoefficientFloat, shareSubEffectAvatarEquipmentCoefficient,
                       shareSubEffectAvatarEquipmentCoefficientFloat)
};

struct CollectionEventGetSpecialEffectApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "collectionEvent/getSpecialEffect";
  using Response = CollectionEventGetSpecialEffectApiResponse;

  int64_t collectionEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, collectionEventId)
};

}  // namespace velmora

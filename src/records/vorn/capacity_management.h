// The operators' calls that delete or move old data.
#pragma once

#include <string>
#include <vector>

#include "master/enums/event.h"
#include "master/enums/item.h"
#include "records/api_base.h"

namespace velmora::vorn {

struct CapacityManagementBaseApiRequest : VornApiRequest {
  bool isDryRun = false;
  VELMORA_FIELDS(isDryRun)
};

struct CapacityManagementBaseApiResponse : VornApiResponse {
  std::string message;
  VELMORA_FIELDS(message)
};

struct CapacityManagementCleanApiRequest : CapacityManagementBaseApiRequest {
  int32_t maxRepeatCleanCount = 0;   // Passes.
  int32_t maxCleanCountPerTime = 0;  // Rows in each pass.
  VELMORA_FIELDS_AFTER(CapacityManagementBaseApiRequest, maxRepeatCleanCount, maxCleanCountPerTime)
};

struct CapacityManagementCleanApiResponse : CapacityManagementBaseApiResponse {
  int32_t count = 0;  // Rows deleted.
  VELMORA_FIELDS_AFTER(CapacityManagementBaseApiResponse, count)
};

struct CapacityManagementCleanDeletedUserGardenApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanDeletedUserGardenApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanDeletedUserGarden";
  using Response = CapacityManagementCleanDeletedUserGardenApiResponse;
};

struct CapacityManagementCleanExpiredUserPresentBoxApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanExpiredUserPresentBoxApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanExpiredUserPresentBox";
  using Response = CapacityManagementCleanExpiredUserPresentBoxApiResponse;

  int64_t lowerLimitId = 0;
  int64_t upperLimitId = 0;
  VELMORA_FIELDS_AFTER(CapacityManagementCleanApiRequest, lowerLimitId, upperLimitId)
};

struct CapacityManagementCleanNum0UserItemApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanNum0UserItemApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanNum0UserItem";
  using Response = CapacityManagementCleanNum0UserItemApiResponse;

  std::vector<ItemType> itemTypeList;
  VELMORA_FIELDS_AFTER(CapacityManagementCleanApiRequest, itemTypeList)
};

struct CapacityManagementCleanUserAnimalAppearanceHistoryApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserAnimalAppearanceHistoryApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserAnimalAppearanceHistory";
  using Response = CapacityManagementCleanUserAnimalAppearanceHistoryApiResponse;
};

struct CapacityManagementCleanUserBattleCropResultApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserBattleCropResultApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserBattleCropResult";
  using Response = CapacityManagementCleanUserBattleCropResultApiResponse;
};

struct CapacityManagementCleanUserCollectionEventPointHistoryApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserCollectionEventPointHistoryApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserCollectionEventPointHistory";
  using Response = CapacityManagementCleanUserCollectionEventPointHistoryApiResponse;

  int64_t collectionEventId = 0;
  int32_t limit = 0;  // For the operator's own use; never sent.
  VELMORA_FIELDS_AFTER(CapacityManagementCleanApiRequest, collectionEventId)
  VELMORA_UNSENT(limit)
};

struct CapacityManagementCleanUserFashionContestApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserFashionContestApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserFashionContest";
  using Response = CapacityManagementCleanUserFashionContestApiResponse;
};

struct CapacityManagementCleanUserFashionContestVoteHistoryApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserFashionContestVoteHistoryApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserFashionContestVoteHistory";
  using Response = CapacityManagementCleanUserFashionContestVoteHistoryApiResponse;
};

struct CapacityManagementCleanUserNotificationApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserNotificationApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserNotification";
  using Response = CapacityManagementCleanUserNotificationApiResponse;
};

struct CapacityManagementCleanUserPresentBoxApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserPresentBoxApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserPresentBox";
  using Response = CapacityManagementCleanUserPresentBoxApiResponse;
};

struct CapacityManagementCleanUserTimelineApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementCleanUserTimelineApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/cleanUserTimeline";
  using Response = CapacityManagementCleanUserTimelineApiResponse;
};

struct CapacityManagementTransferGPRankingApiResponse : CapacityManagementCleanApiResponse {};

struct CapacityManagementTransferGPRankingApiRequest : CapacityManagementCleanApiRequest {
  static constexpr std::string_view kEndpoint = "sysop/capacityManagement/transferGPRanking";
  using Response = CapacityManagementTransferGPRankingApiResponse;

  RankingType rankingType{};
  VELMORA_FIELDS_AFTER(CapacityManagementCleanApiRequest, rankingType)
};

}  // namespace velmora::vorn

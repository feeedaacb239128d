// Quests, garden tasks and the bonuses of bonus buttons.
#pragma once

#include <vector>

#include "master/enums/shop.h"
#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Holds the calls that claim a quest's reward, take up a quest, complete a garden task and collect
// a spot bonus. Each request names its reply type in Response, and the replies other than the
// challenge's carry the items gained. The challenge returns quest records instead.
struct QuestReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct QuestReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "quest/receive";
  using Response = QuestReceiveApiResponse;

  // The id of the user's own quest record, whereas quest/challenge below takes a questId; the two
  // are the same C++ type and easy to mix up.
  int64_t userQuestId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userQuestId)
};

struct QuestChallengeApiResponse : VelmoraApiResponse {
  std::vector<UserQuestInfo> userQuestList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userQuestList)
};

struct QuestChallengeApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "quest/challenge";
  using Response = QuestChallengeApiResponse;

  int64_t questId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, questId)
};

// Completing a task can touch tasks, elements and items, so one reply brings the three lists and
// they should be applied together.
struct TaskCompleteApiResponse : VelmoraApiResponse {
  std::vector<UserTaskInfo> userTaskList;
  std::vector<UserElementInfo> userElementList;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userTaskList, userElementList, rewardItemList)
};

struct TaskCompleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "task/complete";
  using Response = TaskCompleteApiResponse;

  int64_t userTaskId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userTaskId)
};

struct SpotBonusReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct SpotBonusReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "spotBonus/receive";
  using Response = SpotBonusReceiveApiResponse;

  SpotBonusType spotBonusType{};
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, spotBonusType)
};

}  // namespace velmora

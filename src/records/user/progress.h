// What the server counts for a user: quests, picturebooks, points and purchases. A time at or before the epoch is a
// step that has not happened.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/enums/progress.h"
#include "master/enums/shop.h"

namespace velmora {

struct UserQuestInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t questId = 0;
  int32_t num = 0;         // The progress made.
  DateTime challengeTime;  // When the quest was started.
  DateTime completeTime;
  DateTime receiveTime;
  VELMORA_FIELDS(id, userId, userGardenId, questId, num, challengeTime, completeTime, receiveTime)
};

// What a completed quest did in a rush event.
struct QuestRushEventResultInfo {
  int64_t questId = 0;
  int64_t rushEventId = 0;
  bool isJoined = false;  // The user has just joined the event, in the group below.
  int64_t groupId = 0;
  bool isPointAdded = false;
  int32_t point = 0;
  VELMORA_FIELDS(questId, rushEventId, isJoined, groupId, isPointAdded, point)
};

// What a request achieved in quests.
struct QuestResultInfo {
  std::vector<UserQuestInfo> completedUserQuestList;
  std::vector<QuestRushEventResultInfo> rushEventResultInfoList;
  VELMORA_FIELDS(completedUserQuestList, rushEventResultInfoList)
};

// A completed picturebook.
struct UserPicturebookInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t picturebookId = 0;
  DateTime completeTime;
  VELMORA_FIELDS(id, userId, picturebookId, completeTime)
};

struct UserPicturebookSheetInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t picturebookSheetId = 0;
  int32_t bonusLevel = 0;
  DateTime completeTime;
  DateTime receivedTime;
  VELMORA_FIELDS(id, userId, picturebookSheetId, bonusLevel, completeTime, receivedTime)
};

// How far one crop, material, animal, obje or piece of equipment has been collected.
struct UserPicturebookStatusInfo {
  int64_t id = 0;
  int64_t userId = 0;
  PicturebookCategoryType category{};
  int64_t targetId = 0;
  int32_t num = 0;
  QualityType quality{};  // The best so far.
  // For an animal, the decorations it visited most, best first.
  std::vector<int64_t> topRankingTargetIdList;
  std::vector<int64_t> topRankingTargetNumList;
  VELMORA_FIELDS(id, userId, category, targetId, num, quality, topRankingTargetIdList, topRankingTargetNumList)
};

struct UserGachaPointInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t gachaBoxId = 0;
  int32_t num = 0;
  VELMORA_FIELDS(id, userId, gachaBoxId, num)
};

struct UserRisingPurchaseHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  RisingPurchaseTableGroupType groupId{};
  int32_t count = 0;
  VELMORA_FIELDS(id, userId, groupId, count)
};

struct UserMaterialPurchaseHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  MaterialPurchaseType materialPurchaseType{};
  int32_t count = 0;
  VELMORA_FIELDS(id, userId, materialPurchaseType, count)
};

}  // namespace velmora

// The master tables of achievement packs, invitations, the partner collaboration and questionnaires.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/event.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// Holds the master data of campaigns, in which an owning row lists the ids of its quests and the
// quest row says what to reach and what it pays. The quest rows here have no field pointing back
// to their pack or event, so finding the owner of a quest means searching the owners' lists. Some
// rows carry a period or a conditionId that refers to the condition table.
struct AchievementPackMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/achievementPack"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  int64_t propertyId = 0;  // The pack's property type, which marks the pack as owned.
  int64_t shopItemId = 0;
  std::vector<int64_t> achievementPackQuestIdList;
  VELMORA_FIELDS(id, title, description, propertyId, shopItemId, achievementPackQuestIdList)
};

struct AchievementPackQuestMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/achievementPackQuest"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  int64_t targetTaskId = 0;
  // Wider than the int32_t progressScore of a battle stage, so the two are compared after
  // widening, not by narrowing this one.
  int64_t targetBattleStageProgressScore = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, title, description, targetTaskId, targetBattleStageProgressScore, rewardItemList)
};

// Its texts are single columns, shown as they stand in every language.
struct InviteEventMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/inviteEvent"};

  int64_t id = 0;
  std::string title;
  std::string description;
  InviteEventType type{};
  std::string url;
  DateTime startDate;
  DateTime endDate;
  int32_t limitTimes = 0;
  std::vector<int64_t> initialQuestIdList;
  // A single id, where the normal case above takes a list; limitTimes is the limit it refers to.
  int64_t initialQuestIdWhenLimitExceeded = 0;
  std::string shareText;
  VELMORA_FIELDS(id, title, description, type, url, startDate, endDate, limitTimes, initialQuestIdList,
                 initialQuestIdWhenLimitExceeded, shareText)
};

struct LuskenCollaborationMB {
  // The path has a capital after the slash, unlike most tables here. It is a plain string, so the
  // compiler would not notice a change of case.
  static constexpr MasterEntryAttribute kEntry{.path = "master/LuskenCollaboration"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  std::string url;
  DateTime startDate;
  DateTime endDate;
  // Names only the quests to begin with, so it is not a full list of the event's quests.
  std::vector<int64_t> initialLuskenCollaborationQuestIdList;
  int64_t conditionId = 0;
  int32_t eventDays = 0;  // Above 0, each user has a personal period of this length.
  VELMORA_FIELDS(id, title, description, url, startDate, endDate, initialLuskenCollaborationQuestIdList, conditionId,
                 eventDays)
};

struct LuskenCollaborationQuestMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/LuskenCollaborationQuest"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  int32_t numToClear = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, title, description, numToClear, rewardItemList)
};

struct PopupQuestionnaireMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/popupQuestionnaire"};

  int64_t id = 0;
  LocalizedText title;
  int32_t inputType = 0;  // 2 allows several choices.
  bool isRandomized = false;
  std::vector<ItemMI> rewardItemList;
  // Each language has a whole list of its own, so the lists should keep the same length and order
  // for a position to mean the same choice in every language.
  Localized<std::vector<std::string>> choicesList;
  int64_t conditionId = 0;
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, title, inputType, isRandomized, rewardItemList, choicesList, conditionId, startDate, endDate)
};

}  // namespace velmora

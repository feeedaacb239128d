// The master tables of collection events, rush events and ranking rewards.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/avatar.h"
#include "master/enums/event.h"
#include "master/enums/item.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// Holds the master data of ranked events and the rewards they pay. A collection event nests its
// point milestones, rank bands, item bonuses and group division in one row, and the outfit contest
// tables reuse several of these types. A rush event first sorts users into a group rank by score,
// then picks rewards by that group rank together with the place reached. The last two tables stand
// alone, with one row for each band or step.
struct CollectionEventMilestoneRewardItemListForEachPointMI {
  int64_t point = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(point, rewardItemList)
};

// Here the bands belong to the event that nests them, so they carry no dates or event id of their
// own.
struct CollectionEventRankingRewardItemListForEachRankMI {
  int32_t rankFrom = 0;
  int32_t rankTo = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(rankFrom, rankTo, rewardItemList)
};

// A bonus for the avatar items that any of its ids names.
struct CollectionEventSpecialEffectAvatarEquipmentCoefficientMI {
  // The ids widen the bonus and do not narrow it: with brandId 12 and gachaBoxId 40, an item of
  // brand 12 counts even if it is not from box 40. An id left at 0 is unset and must not be taken
  // for a match.
  int64_t avatarEquipmentId = 0;
  int64_t brandId = 0;
  int64_t gachaBoxId = 0;
  int64_t grade = 0;
  AvatarEquipmentType avatarEquipmentType{};
  // The integer and float forms are separate fields, and setting one does not fill in the other.
  int32_t coefficient = 0;
  float coefficientFloat = 0;
  float coefficientByNum = 0;
  VELMORA_FIELDS(avatarEquipmentId, brandId, gachaBoxId, grade, avatarEquipmentType, coefficient, coefficientFloat,
                 coefficientByNum)
};

struct CollectionEventGroupDivideRuleRangeMI {
  // What kind of id the range covers is not stored here but in the targetIdType of the rule that
  // holds the range. An unset divideNum is 0, which cannot serve as a divisor.
  int64_t startId = 0;
  int64_t endId = 0;
  int64_t divideNum = 0;
  int64_t additionalCondition = 0;
  VELMORA_FIELDS(startId, endId, divideNum, additionalCondition)
};

// How participants are divided into ranking groups.
struct CollectionEventGroupDivideRuleMI {
  CollectionEventGroupDivideRuleTargetIdType targetIdType{};
  std::vector<CollectionEventGroupDivideRuleRangeMI> rangeList;
  VELMORA_FIELDS(targetIdType, rangeList)
};

struct CollectionEventMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/collectionEvent"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  CollectionEventType type{};
  CollectionEventSubType subType{};
  DateTime startDate;
  DateTime endDate;
  DateTime aggregateDate;
  DateTime expireDate;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> milestoneRewardItemListForEachPointList;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> royalMilestoneRewardItemListForEachPointList;
  std::vector<CollectionEventRankingRewardItemListForEachRankMI> rankingRewardItemListForEachRankList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientMI> mainEffectAvatarEquipmentCoefficientList;
  int32_t mainEffectiveCap = 0;
  // The main effect gives a coefficient per entry, while the brands in this list share the one sub
  // coefficient below. The two effects have separate caps.
  std::vector<int64_t> subEffectiveBrandIdList;
  int32_t subEffectiveCoefficient = 0;
  float subEffectiveCoefficientFloat = 0;
  int32_t subEffectiveCap = 0;
  CollectionEventGroupDivideRuleMI groupDivideRule;
  std::string playDescriptionUrl;
  std::string effectiveDescriptionUrl;
  VELMORA_FIELDS(id, title, description, type, subType, startDate, endDate, aggregateDate, expireDate,
                 milestoneRewardItemListForEachPointList, royalMilestoneRewardItemListForEachPointList,
                 rankingRewardItemListForEachRankList, mainEffectAvatarEquipmentCoefficientList, mainEffectiveCap,
                 subEffectiveBrandIdList, subEffectiveCoefficient, subEffectiveCoefficientFloat, subEffectiveCap,
                 groupDivideRule, playDescriptionUrl, effectiveDescriptionUrl)
};

// Maps a span of scores to a groupRank, the key that the ranking rewards are looked up by. With
// ranges 0 to 999 for rank 1 and 1000 to 4999 for rank 2, a score of 1500 gives group rank 2.
struct RushEventGroupDivideRuleRangeMI {
  int64_t minScore = 0;
  int64_t maxScore = 0;
  int32_t groupRank = 0;
  VELMORA_FIELDS(minScore, maxScore, groupRank)
};

struct RushEventGroupDivideRuleMI {
  std::vector<RushEventGroupDivideRuleRangeMI> rangeList;
  VELMORA_FIELDS(rangeList)
};

// Both keys have to match. A user in group rank 2 who finishes 3rd takes the entry with groupRank
// 2 whose band holds 3, not a band with the same places under group rank 1. A groupRank produced
// by the division but absent here has no reward entry.
struct RushEventRankingRewardItemListForEachRankMI {
  int32_t groupRank = 0;
  int32_t rankFrom = 0;
  int32_t rankTo = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(groupRank, rankFrom, rankTo, rewardItemList)
};

// A short ranking among a group of users, which starts when a user enters.
struct RushEventMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/rushEvent"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  DateTime startDate;
  DateTime endDate;
  DateTime expireDate;
  // Lengths in seconds and not dates, because a group's ranking starts when a user enters and so
  // has no fixed calendar time. With 3600, a ranking begun at 10:00 ends at 11:00.
  int32_t groupRankingEndSeconds = 0;
  int32_t groupRankingAggregateSeconds = 0;
  int32_t groupRankingExpireSeconds = 0;
  int32_t groupMaxCapacity = 0;
  RushEventGroupDivideRuleMI groupDivideRule;
  std::vector<RushEventRankingRewardItemListForEachRankMI> groupRankingRewardItemListForEachRankList;
  std::vector<int64_t> ignoreQuestIdList;
  std::string playDescriptionUrl;
  VELMORA_FIELDS(id, title, description, startDate, endDate, expireDate, groupRankingEndSeconds,
                 groupRankingAggregateSeconds, groupRankingExpireSeconds, groupMaxCapacity, groupDivideRule,
                 groupRankingRewardItemListForEachRankList, ignoreQuestIdList, playDescriptionUrl)
};

struct GPRankingRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/gpRankingReward"};

  int64_t id = 0;
  // Sets this table apart from BattleRankingRewardMB, which otherwise has the same columns: rows
  // of different ranking types can share dates and ranks, so a lookup has to filter by type as
  // well.
  RankingType rankingType{};
  DateTime startDate;
  DateTime endDate;
  int32_t startRank = 0;
  int32_t endRank = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, rankingType, startDate, endDate, startRank, endRank, rewardItemList)
};

// One step of the repeating reward cycle of the shake-to-match challenge.
struct GpsChallengeRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/gpsChallengeReward"};

  int64_t id = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  // The step's place in the cycle. As the cycle repeats, a cycle numbered 1 to 5 goes back to 1
  // after 5, so a gap in the numbers would leave a step without a reward row.
  int32_t cycleNumber = 0;
  VELMORA_FIELDS(id, itemType, itemId, num, cycleNumber)
};

}  // namespace velmora

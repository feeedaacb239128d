// The master tables of the two outfit contests.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/event.h"
#include "master/enums/item.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/event.h"

namespace velmora {

// Holds the master data of two contests that share their vote settings: the range of good points
// and the reward for voting are the same types in both. The first contest keeps its point rewards
// in a separate table that refers back by fashionContestId. The second nests its milestone and
// ranking rewards in its own row, and borrows those types and the group division from the
// collection events. A change to one of the borrowed types therefore reaches both this contest and
// the collection events.
struct FashionContestVoteGoodPointMI {
  int32_t min = 0;
  int32_t max = 0;
  VELMORA_FIELDS(min, max)
};

// Close to ItemMI but without an owner or extended parameters. ItemMI takes the owner before the
// count when it is built from a braced list, as PresentManagementMB does, so copying these three
// values across in order would put num in the owner's place.
struct FashionContestVoteRewardMI {
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  VELMORA_FIELDS(itemType, itemId, num)
};

struct FashionContestMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/fashionContest"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText theme;
  FashionContestType type{};
  // A count of days despite its name: with a settingDate of 1 May and a value of 3, the window
  // runs to 4 May. OshamasMB gives a settingEndDate instead.
  int32_t targetDateUserChangeAvatar = 0;  // Days of the entry window, from `settingDate`.
  int32_t pickUpCandidateTargetNum = 0;
  int32_t voteNumPerDay = 0;
  FashionContestVoteGoodPointMI voteGoodPoint;
  int32_t goodRateContribution = 0;
  int32_t rarityContribution = 0;
  int32_t pickUpBrandContribution = 0;
  int32_t boostContribution = 0;
  float displayContributionRate = 0;
  // Brand ids are int32_t here but int64_t in the collection event types, so comparing the two
  // needs a widening.
  std::vector<int32_t> pickUpBrandIdList;
  FashionContestVoteRewardMI voteReward;
  DateTime startDate;
  DateTime endDate;
  DateTime settingDate;
  DateTime aggregateDate;
  DateTime resultDate;
  VELMORA_FIELDS(id, name, theme, type, targetDateUserChangeAvatar, pickUpCandidateTargetNum, voteNumPerDay,
                 voteGoodPoint, goodRateContribution, rarityContribution, pickUpBrandContribution, boostContribution,
                 displayContributionRate, pickUpBrandIdList, voteReward, startDate, endDate, settingDate, aggregateDate,
                 resultDate)
};

struct FashionContestRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/fashionContestReward"};

  int64_t id = 0;
  int64_t fashionContestId = 0;
  // One row is one band of points, so a contest with several bands has several rows with the same
  // fashionContestId.
  int32_t targetPointStart = 0;
  int32_t targetPointEnd = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, fashionContestId, targetPointStart, targetPointEnd, rewardItemList)
};

struct OshamasVoteTicketDistributionRuleMI {
  // The position in the list stands for the day. A list of {5, 3} has nothing for a third day, so
  // the size has to be checked before indexing.
  std::vector<int32_t> dailyDistributionNumList;
  VELMORA_FIELDS(dailyDistributionNumList)
};

// A vote event.
struct OshamasMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/oshamas"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText theme;
  OshamasType type{};
  int32_t pickUpCandidateTargetNum = 0;
  FashionContestVoteGoodPointMI voteGoodPoint;
  int32_t baseContribution = 0;
  int32_t goodRateContribution = 0;
  int32_t rarityContribution = 0;
  int32_t pickUpBrandContribution = 0;
  float displayContributionRate = 0;
  std::vector<int32_t> pickUpBrandIdList;
  FashionContestVoteRewardMI voteReward;
  DateTime settingDate;
  DateTime settingEndDate;
  DateTime startDate;
  DateTime endDate;
  DateTime aggregateDate;
  DateTime expireDate;
  // The normal and royal lists have the same type, so mixing them up still compiles; only the name
  // tells them apart.
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> milestoneRewardItemListForEachPointList;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> royalMilestoneRewardItemListForEachPointList;
  std::vector<CollectionEventRankingRewardItemListForEachRankMI> rankingRewardItemListForEachRankList;
  // The stocked and equipped effects are parallel sets, each with its own list and its own cap. An
  // entry moved between the lists falls under the other cap.
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientMI> stockedEffectAvatarEquipmentCoefficientList;
  int32_t stockedEffectiveCap = 0;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientMI> equippedEffectAvatarEquipmentCoefficientList;
  int32_t equippedEffectiveCap = 0;
  CollectionEventGroupDivideRuleMI groupDivideRule;
  OshamasVoteTicketDistributionRuleMI voteTicketDistributionRule;
  std::string playDescriptionUrl;
  std::string effectiveDescriptionUrl;
  int32_t maxSlotNumber = 0;
  VELMORA_FIELDS(id, name, theme, type, pickUpCandidateTargetNum, voteGoodPoint, baseContribution, goodRateContribution,
                 rarityContribution, pickUpBrandContribution, displayContributionRate, pickUpBrandIdList, voteReward,
                 settingDate, settingEndDate, startDate, endDate, aggregateDate, expireDate,
                 milestoneRewardItemListForEachPointList, royalMilestoneRewardItemListForEachPointList,
                 rankingRewardItemListForEachRankList, stockedEffectAvatarEquipmentCoefficientList, stockedEffectiveCap,
                 equippedEffectAvatarEquipmentCoefficientList, equippedEffectiveCap, groupDivideRule,
                 voteTicketDistributionRule, playDescriptionUrl, effectiveDescriptionUrl, maxSlotNumber)
};

// Has no kEntry, so it is not a table. It ties a slot number to a garden and a deck; the row's
// maxSlotNumber is not checked here.
struct OshamasEntrySetMI {
  int64_t userGardenId = 0;
  int32_t slotNumber = 0;
  int32_t deckNo = 0;
  VELMORA_FIELDS(userGardenId, slotNumber, deckNo)
};

}  // namespace velmora

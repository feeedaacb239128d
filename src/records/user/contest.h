// Entries, outfits and votes of the two avatar contests: the fashion contest and the Oshamas.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "records/user/avatar.h"

namespace velmora {

// The entry of a user or a couple.
struct UserFashionContestInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t fashionContestId = 0;
  int64_t userAvatarId = 0;
  int64_t targetId = 0;
  uint8_t gender = 0;
  int32_t displayNum = 0;  // How often voters were shown the entry.
  int32_t goodNum = 0;     // How often they chose it.
  float goodRate = 0;
  int32_t rarityScore = 0;
  int32_t pickUpBrandScore = 0;
  int32_t normalScore = 0;
  int32_t boostScore = 0;
  float displayContributionRate = 0;
  DateTime boostLimitTime;
  int32_t point = 0;
  bool isDistributed = false;  // The rewards were handed out.
  bool isParent = false;       // The user represents a couple's entry.
  int32_t vipLevel = 0;
  int64_t shareUserId = 0;
  float normalScoreMultipliedDisplayContributionRate = 0;
  float boostScoreMultipliedDisplayContributionRate = 0;
  VELMORA_FIELDS(id, userId, userGardenId, fashionContestId, userAvatarId, targetId, gender, displayNum, goodNum,
                 goodRate, rarityScore, pickUpBrandScore, normalScore, boostScore, displayContributionRate,
                 boostLimitTime, point, isDistributed, isParent, vipLevel, shareUserId,
                 normalScoreMultipliedDisplayContributionRate, boostScoreMultipliedDisplayContributionRate)
};

struct UserFashionContestAvatarInfo : AvatarOutfit {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t fashionContestId = 0;
  DateTime changedTime;
  VELMORA_FIELDS_EXPANDED(id, userId, userGardenId, fashionContestId, VELMORA_AVATAR_OUTFIT_FIELDS, changedTime)

  UserAvatarInfo ToUserAvatarInfo() const;
};

struct UserFashionContestVoteHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userFashionContestId = 0;
  int64_t fashionContestId = 0;
  VELMORA_FIELDS(id, userId, userFashionContestId, fashionContestId)
};

// The entry of a user or a couple.
struct UserOshamasInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t oshamasId = 0;
  int64_t userGardenId = 0;
  uint8_t isJoined = 0;
  int64_t groupId = 0;
  int64_t userAvatarId = 0;
  int64_t targetId = 0;
  uint8_t gender = 0;
  int32_t displayNum = 0;  // How often voters were shown the entry.
  int32_t goodNum = 0;     // How often they chose it.
  float goodRate = 0;
  int32_t rarityScore = 0;
  int32_t pickUpBrandScore = 0;
  float normalScore = 0;
  float displayContributionRate = 0;
  int64_t point = 0;
  int64_t votingAdditionalPoint = 0;  // Earned by voting.
  bool isDistributed = false;         // The rewards were handed out.
  bool isParent = false;              // The user represents a couple's entry.
  int32_t vipLevel = 0;
  int64_t shareUserId = 0;
  float normalScoreMultipliedDisplayContributionRate = 0;
  std::vector<int64_t> receivedMilestoneRewardPointList;
  std::vector<int64_t> receivedRoyalMilestoneRewardPointList;
  bool isReceivedRankingReward = false;
  PropertyType boostPropertyType{};
  int32_t boostEffectRestCount = 0;
  VELMORA_FIELDS(id, userId, oshamasId, userGardenId, isJoined, groupId, userAvatarId, targetId, gender, displayNum,
                 goodNum, goodRate, rarityScore, pickUpBrandScore, normalScore, displayContributionRate, point,
                 votingAdditionalPoint, isDistributed, isParent, vipLevel, shareUserId,
                 normalScoreMultipliedDisplayContributionRate, receivedMilestoneRewardPointList,
                 receivedRoyalMilestoneRewardPointList, isReceivedRankingReward, boostPropertyType,
                 boostEffectRestCount)
};

struct UserOshamasAvatarInfo : AvatarOutfit {
  int64_t id = 0;
  int64_t userOshamasId = 0;
  int64_t userId = 0;
  int64_t oshamasId = 0;
  int64_t userGardenId = 0;
  int32_t slotNumber = 0;
  int32_t displayNum = 0;
  int32_t goodNum = 0;
  float goodRate = 0;
  int64_t point = 0;
  DateTime changedTime;
  VELMORA_FIELDS_EXPANDED(id, userOshamasId, userId, oshamasId, userGardenId, slotNumber, displayNum, goodNum, goodRate,
                          point, VELMORA_AVATAR_OUTFIT_FIELDS, changedTime)

  // The slot becomes the deck number.
  UserAvatarInfo ToUserAvatarInfo() const;
};

struct UserOshamasVoteHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t oshamasId = 0;
  int64_t selectedUserOshamasId = 0;
  int32_t selectedSlotNumber = 0;
  int64_t selectedAdditionalPoint = 0;
  int64_t selectedTotalPoint = 0;
  int64_t notSelectedUserOshamasId = 0;
  int32_t notSelectedSlotNumber = 0;
  int64_t notSelectedAdditionalPoint = 0;
  int64_t notSelectedTotalPoint = 0;
  VELMORA_FIELDS(id, userId, oshamasId, selectedUserOshamasId, selectedSlotNumber, selectedAdditionalPoint,
                 selectedTotalPoint, notSelectedUserOshamasId, notSelectedSlotNumber, notSelectedAdditionalPoint,
                 notSelectedTotalPoint)
};

}  // namespace velmora

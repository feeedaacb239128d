// The account of a user, with its profile details and option switches.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/user.h"
#include "records/qen_env.h"

namespace velmora {

struct UserInfo {
  int64_t id = 0;
  std::string playerId;  // The public id that others search by.
  uint8_t deviceType = 0;
  DateTime registerTime;
  DateTime lastAccess;
  // How far the user's calendar day is shifted against the server's.
  int32_t dateSwitchReferenceMinute = 0;
  VELMORA_FIELDS(id, playerId, deviceType, registerTime, lastAccess, dateSwitchReferenceMinute)
};

struct UserDetailInfo {
  int64_t id = 0;
  int64_t userId = 0;
  std::string name;
  std::string beforeName;
  DateTime renameTime;
  GenderType gender{};
  int64_t countryId = 0;
  int64_t residenceId = 0;
  DateTime birthday;        // 1901-01-01 until it is entered.
  DateTime beforeBirthday;  // 1901-01-01 until the birthday is changed.
  int32_t level = 0;
  int32_t knowledgeCrop = 0;
  int32_t knowledgeMaterial = 0;
  int32_t knowledgeAnimal = 0;
  int32_t knowledgeObje = 0;
  int32_t knowledgeAvatarEquipment = 0;
  int32_t vipLevel = 0;
  int32_t emblemLevel = 0;
  int32_t fashionContestRestVoteNum = 0;
  std::vector<int64_t> receivedSpotBonusIdList;
  std::vector<int64_t> receivedGPRankingRewardIdList;
  std::vector<int64_t> receivedBattleRankingRewardIdList;
  CertImageStatusType certImageStatusType{};  // How the age verification stands.
  int32_t tutorialPlayType = 0;               // Which variant of the tutorial is played.
  double latitude = 0;
  double longitude = 0;
  DateTime locationCheckTime;  // When the country was last confirmed from the device's location.
  DateTime matchingBoostExpirationTime = QenEnv::Epoch();
  DateTime chatRestrictionStartDate = QenEnv::Epoch();
  std::vector<int64_t> selectedRibbonIdList;
  DateTime lastReceivedVoteTicketTime = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, name, beforeName, renameTime, gender, countryId, residenceId, birthday, beforeBirthday,
                 level, knowledgeCrop, knowledgeMaterial, knowledgeAnimal, knowledgeObje, knowledgeAvatarEquipment,
                 vipLevel, emblemLevel, fashionContestRestVoteNum, receivedSpotBonusIdList,
                 receivedGPRankingRewardIdList, receivedBattleRankingRewardIdList, certImageStatusType,
                 tutorialPlayType, latitude, longitude, locationCheckTime, matchingBoostExpirationTime,
                 chatRestrictionStartDate, selectedRibbonIdList, lastReceivedVoteTicketTime)
};

struct UserOptionSettingsInfo {
  int64_t id = 0;
  int64_t userId = 0;
  uint8_t inAppLanguage = 0;
  bool enableExclusiveMode = false;  // The user takes no new partner.
  bool enableAgeUnpublishingMode = false;
  bool enableDistanceUnpublishingMode = false;
  bool enableDomesticMode = false;  // Matching stays within the user's country.
  bool isApplyFaceToAvatarDeck = false;
  bool enableShadowBannedUserIgnoringMode = false;
  VELMORA_FIELDS(id, userId, inAppLanguage, enableExclusiveMode, enableAgeUnpublishingMode,
                 enableDistanceUnpublishingMode, enableDomesticMode, isApplyFaceToAvatarDeck,
                 enableShadowBannedUserIgnoringMode)
};

namespace UserDetailExtends {

// In whole years on the server's clock: one more at 00:00 of each birthday, which for someone born on 29 February is
// 28 February in other years.
int CalculateAge(DateTime birthday);
// As CalculateAge; 0 while no birthday is entered.
int Age(const UserDetailInfo& userDetail);
bool CanMatching(const UserDetailInfo& userDetail);
// A birthday may be changed once.
bool CanChangeBirthday(const UserDetailInfo& userDetail);

}  // namespace UserDetailExtends

}  // namespace velmora

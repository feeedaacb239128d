// How users meet: profile answers, offers, filters, invitations and locations, and what restricts them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/user.h"
#include "master/tables/matching.h"
#include "records/qen_env.h"

namespace velmora {

// The answer to one profile question: a single choice, several choices or a text.
struct UserProfileInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t profileId = 0;
  int64_t profileValue = 0;
  // Absent where the server left them so; what was absent goes back absent.
  std::optional<std::vector<int32_t>> profileValueList;
  std::optional<std::string> profileValueString;
  DateTime answerTime;
  VELMORA_FIELDS(id, userId, profileId, profileValue, profileValueList, profileValueString, answerTime)

  // The several choices if there are any, else the single one.
  std::vector<int32_t> GetProfileValueAsList() const;
  void SetProfileValueAsList(std::vector<int32_t> values, bool isOnCheckBox);
};

struct UserPairOfferInfo {
  int64_t id = 0;
  uint8_t isDeleted = 0;
  int64_t userId = 0;       // Who sent the offer.
  int64_t shareUserId = 0;  // Whom it was sent to.
  std::string message;
  bool isOfferedAsMatchingBoost = false;
  VELMORA_FIELDS(id, isDeleted, userId, shareUserId, message, isOfferedAsMatchingBoost)
};

struct UserPairOfferSuperInfo : UserPairOfferInfo {
  DateTime lastAccess;
  int32_t blankGardenNum = 0;  // How many empty partner gardens the other user has.
  VELMORA_FIELDS_AFTER(UserPairOfferInfo, lastAccess, blankGardenNum)
};

struct UserBuddyOfferInfo {
  int64_t id = 0;
  int64_t userId = 0;       // Who received the offer.
  int64_t shareUserId = 0;  // Who sent it.
  std::string message;
  DateTime acceptedDate = QenEnv::Epoch();
  std::string acceptMessage;
  DateTime deniedDate = QenEnv::Epoch();
  std::string denyMessage;
  VELMORA_FIELDS(id, userId, shareUserId, message, acceptedDate, acceptMessage, deniedDate, denyMessage)
};

struct UserCoupleOfferInfo {
  int64_t id = 0;
  int64_t userId = 0;       // Who received the offer.
  int64_t shareUserId = 0;  // Who sent it.
  std::string message;
  DateTime acceptedDate = QenEnv::Epoch();
  std::string acceptMessage;
  DateTime deniedDate = QenEnv::Epoch();
  std::string denyMessage;
  VELMORA_FIELDS(id, userId, shareUserId, message, acceptedDate, acceptMessage, deniedDate, denyMessage)
};

// Whom a user wants to see, among candidates or among received offers.
struct UserMatchingFilterInfo {
  int64_t id = 0;
  int64_t userId = 0;
  GenderType gender{};
  // Absent until the user has chosen genders; what the server left absent goes back absent.
  std::optional<std::vector<GenderType>> genderList;
  int32_t fromAge = 0;
  int32_t toAge = 0;
  float maxDistanceKilometers = 0;  // No limit unless positive.
  // Like the genders, absent until the user has chosen some.
  std::optional<std::vector<int64_t>> ageIdList;
  std::optional<std::vector<int64_t>> residenceIdList;
  std::optional<std::vector<ProfileFilterMI>> profileFilterList;
  VELMORA_FIELDS(id, userId, gender, genderList, fromAge, toAge, maxDistanceKilometers, ageIdList, residenceIdList,
                 profileFilterList)

  // The snapshot that tells whether the user has changed the filter.
  MatchingFilterMI CreateMatchingFilterMI() const;
};

struct UserPenaltyInfo {
  int64_t id = 0;
  int64_t userId = 0;
  PenaltyType penaltyType{};
  int64_t penaltyValue = 0;  // The garden slot in which no new pair may start.
  DateTime since = QenEnv::Epoch();
  DateTime until = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, penaltyType, penaltyValue, since, until)
};

struct UserWarningInfo {
  int64_t id = 0;
  std::string warningTitle;
  std::string warningText;
  VELMORA_FIELDS(id, warningTitle, warningText)
};

struct UserInviteInfo {
  int64_t id = 0;
  int64_t userId = 0;  // Who invited.
  int64_t invitedUserId = 0;
  int64_t inviteEventId = 0;
  bool isUsed = false;
  bool isExcessLimitTimes = false;  // The inviting user is over the limit of invitations.
  int64_t initialQuestId = 0;
  VELMORA_FIELDS(id, userId, invitedUserId, inviteEventId, isUsed, isExcessLimitTimes, initialQuestId)
};

// A location fix.
struct UserGpsInfo {
  int64_t id = 0;
  int64_t userId = 0;
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  double horizontalAccuracy = 0;
  double verticalAccuracy = 0;
  DateTime dateTime;
  int64_t acceptedUserId = 0;
  VELMORA_FIELDS(id, userId, latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy, dateTime,
                 acceptedUserId)
};

struct UserGpsChallengeHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int32_t rewardCount = 0;
  VELMORA_FIELDS(id, userId, userGardenId, rewardCount)
};

struct UserPrivateQuestionInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t privateQuestionId = 0;
  std::string answer;
  DateTime answerTime;
  DateTime openTime = QenEnv::Epoch();  // When the answer was opened to the partner.
  VELMORA_FIELDS(id, userId, userGardenId, privateQuestionId, answer, answerTime, openTime)
};

}  // namespace velmora

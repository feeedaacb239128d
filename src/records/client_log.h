// The client log, which travels to the server with the next login: its lines and the records that go into them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "base/reflection.h"
#include "master/enums/pair.h"
#include "master/enums/user.h"

namespace velmora {

// One line of the log.
struct ClientLog {
  std::string time;
  std::string type;     // The name of a ClientLogUtil::LogType.
  std::string subType;  // The name of the logged record's type.
  std::string body;     // That record as JSON.
  VELMORA_FIELDS(time, type, subType, body)
};

struct ApplicationLog {
  std::string message;
  std::string stackTrace;
  VELMORA_FIELDS(message, stackTrace)
};

struct UserActivityLogBase {
  int64_t userId = 0;
  VELMORA_FIELDS(userId)
};

struct AgeVerificationSendLog : UserActivityLogBase {};

struct AvatarActionLog : UserActivityLogBase {
  int64_t userGardenId = 0;
  int64_t actionId = 0;
  VELMORA_FIELDS_AFTER(UserActivityLogBase, userGardenId, actionId)
};

// Only the id of the kind whose page was opened is set.
struct ExternalLinkLog : UserActivityLogBase {
  DateTime time;
  int64_t avatarEquipmentId = 0;
  int64_t gachaBoxId = 0;
  VELMORA_FIELDS_AFTER(UserActivityLogBase, time, avatarEquipmentId, gachaBoxId)
};

struct GardenChangeUserActivityLog : UserActivityLogBase {
  int64_t fromUserGardenId = 0;
  int64_t toUserGardenId = 0;
  VELMORA_FIELDS_AFTER(UserActivityLogBase, fromUserGardenId, toUserGardenId)
};

struct InviteLinkGetLog : UserActivityLogBase {
  int64_t inviteEventId = 0;
  std::string url;
  VELMORA_FIELDS_AFTER(UserActivityLogBase, inviteEventId, url)
};

struct MatchingJudgeLog : UserActivityLogBase {
  int64_t targetUserId = 0;
  MatchingDialogType matchingDialogType{};
  JudgeType judgeType{};
  std::string targetUserAvatarJson;
  GenderType targetGender{};
  int32_t targetAge = 0;
  std::string targetRegion;
  int32_t afterMatchingNum = 0;
  std::string userMatchingFilterJson;
  int64_t conditionMatchId = 0;
  int64_t countryId = 0;
  int32_t distanceMeters = 0;  // 0 in the Japanese edition.
  VELMORA_FIELDS_AFTER(UserActivityLogBase, targetUserId, matchingDialogType, judgeType, targetUserAvatarJson,
                       targetGender, targetAge, targetRegion, afterMatchingNum, userMatchingFilterJson,
                       conditionMatchId, countryId, distanceMeters)
};

struct ReviewActionLog : UserActivityLogBase {
  ReviewActionType reviewActionType{};
  VELMORA_FIELDS_AFTER(UserActivityLogBase, reviewActionType)
};

struct VibrationChangeLog : UserActivityLogBase {
  bool isEnableVibration = false;
  VELMORA_FIELDS_AFTER(UserActivityLogBase, isEnableVibration)
};

namespace ClientLogUtil {

VELMORA_ENUM(LogType, int32_t, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4, UserActivity = 5);

std::string GetAppendedText(LogType type, const TypeInfo& recordType, const void* record);

// The line for a record, with its line feed. Any thread may call it.
template <class Record>
std::string GetAppendedText(LogType type, const Record& record) {
  return GetAppendedText(type, TypeOf<Record>(), &record);
}

// Skips what cannot be decoded, so that a line cut short by a crash never blocks a login.
std::vector<ClientLog> Explode(std::string_view logFileText);
// Throws JsonError.
bool IsUserActivityLog(std::string_view clientLogJson);

}  // namespace ClientLogUtil

}  // namespace velmora

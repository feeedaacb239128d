// Reading the state of the signed-in user and of others, and storing profile answers and device facts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Loads the signed-in user's state in full or in part, looks up other users, and stores profile
// answers and device facts. For user/data and user/fetch the state itself isn't a member of these
// replies, so it arrives through VelmoraApiResponse; the first adds only login bonuses and an
// announcement time. Other users are read through user/get, which picks parts by flag, or through
// three batch calls that take a list of ids. Player ids must first be exchanged for user ids.
struct UserDataApiResponse : VelmoraApiResponse {
  std::vector<DailyLoginBonusInfo> dailyLoginBonusInfoList;
  std::vector<SpecialLoginBonusInfo> specialLoginBonusInfoList;
  // Lets the caller compare with the time it last showed the announcements.
  DateTime lastUpdatedAnnouncementTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, dailyLoginBonusInfoList, specialLoginBonusInfoList,
                       lastUpdatedAnnouncementTime)
};

// Fetches the whole state, and counts as the day's login.
struct UserDataApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/data";
  using Response = UserDataApiResponse;

  std::optional<std::string> deviceToken;  // Null while the push service has given none.
  // This and osVer are plain strings, so they are empty when unset, whereas deviceToken can be
  // null.
  std::string deviceInfo;
  std::string osVer;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, deviceToken, deviceInfo, osVer)
};

// Has no member of its own: the changes come through the base response, so code that handles the
// base handles this reply too.
struct UserFetchApiResponse : VelmoraApiResponse {};

// Fetches only what has changed.
struct UserFetchApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/fetch";
  using Response = UserFetchApiResponse;
};

// Built on VornApiResponse and listed with VELMORA_FIELDS, which names only targetUserData and not
// the base, unlike most replies here. The requested data sits inside this one record and belongs
// to the target, so it must not be merged into the signed-in user's state.
struct UserGetApiResponse : VornApiResponse {
  UserDataInfo targetUserData;
  VELMORA_FIELDS(targetUserData)
};

// Each flag asks for one member of the target's state.
struct UserGetApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "user/get";
  using Response = UserGetApiResponse;

  // The flags start false, so a fresh request asks for nothing. To read the pets of user 42, set
  // isUserPetList to true and targetUserId to 42, and leave the other 34 flags alone. Parts that
  // weren't asked for shouldn't be read as empty in the reply.
  bool isUserDetail = false;
  bool isUserCurrency = false;
  bool isUserAvatar = false;
  bool isUserOptionSettings = false;
  bool isUserInvite = false;
  bool isUserPropertyList = false;
  bool isUserProfileList = false;
  bool isUserCalendarEventList = false;
  bool isUserAvatarEquipmentList = false;
  bool isUserPetList = false;
  bool isUserPresentBoxList = false;
  bool isUserFarmList = false;
  bool isUserCropList = false;
  bool isUserSeedList = false;
  bool isUserFertilizerList = false;
  bool isUserMineList = false;
  bool isUserMaterialList = false;
  // Separate from isUserObjeSkillList: asking for one doesn't set the other.
  bool isUserObjeList = false;
  bool isUserObjeSkillList = false;
  bool isUserGardenList = false;
  bool isUserAreaList = false;
  bool isUserElementList = false;
  bool isUserDecorationList = false;
  bool isUserTaskList = false;
  bool isUserQuestList = false;
  bool isUserAnimalList = false;
  // Covers the picturebook entries only; their status has its own flag on the next line.
  bool isUserPicturebookList = false;
  bool isUserPicturebookStatusList = false;
  bool isUserFeedList = false;
  bool isUserAvatarDeckList = false;
  bool isUserHouseList = false;
  bool isUserPenaltyList = false;
  bool isUserGachaPointList = false;
  bool isUserGachaTicketList = false;
  bool isUserStampList = false;
  // The one member that isn't a flag, and it starts at 0, so it has to be set along with the
  // flags.
  int64_t targetUserId = 0;
  // Lists the 35 flags and then the target id. The compiler doesn't compare this list with the
  // members above, so a flag added to the struct but left out here would still compile.
  VELMORA_FIELDS(isUserDetail, isUserCurrency, isUserAvatar, isUserOptionSettings, isUserInvite, isUserPropertyList,
                 isUserProfileList, isUserCalendarEventList, isUserAvatarEquipmentList, isUserPetList,
                 isUserPresentBoxList, isUserFarmList, isUserCropList, isUserSeedList, isUserFertilizerList,
                 isUserMineList, isUserMaterialList, isUserObjeList, isUserObjeSkillList, isUserGardenList,
                 isUserAreaList, isUserElementList, isUserDecorationList, isUserTaskList, isUserQuestList,
                 isUserAnimalList, isUserPicturebookList, isUserPicturebookStatusList, isUserFeedList,
                 isUserAvatarDeckList, isUserHouseList, isUserPenaltyList, isUserGachaPointList, isUserGachaTicketList,
                 isUserStampList, targetUserId)
};

// The common, profile and share calls have the same shape: a list of ids in, a list of
// UserDataInfo out. They differ in path and in the name of the reply's list, so the three can't
// share one reply type.
struct UserGetUserDataCommonApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataCommonList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataCommonList)
};

struct UserGetUserDataCommonApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/getUserDataCommon";
  using Response = UserGetUserDataCommonApiResponse;

  // Several users fit in one request. Match the replies by the user they describe rather than by
  // position, since nothing in these types ties the two orders together.
  std::vector<int64_t> userIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userIdList)
};

struct UserGetUserDataProfileApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataProfileList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataProfileList)
};

struct UserGetUserDataProfileApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/getUserDataProfile";
  using Response = UserGetUserDataProfileApiResponse;

  // Same form as the common call's list, but the answer arrives in userDataProfileList.
  std::vector<int64_t> userIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userIdList)
};

struct UserGetUserDataShareApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataShareList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataShareList)
};

struct UserGetUserDataShareApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/getUserDataShare";
  using Response = UserGetUserDataShareApiResponse;

  // Here the answer arrives in userDataShareList.
  std::vector<int64_t> userIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userIdList)
};

struct UserDetectNgWordApiResponse : VelmoraApiResponse {
  std::vector<std::string> ngWordList;  // Empty when the text is acceptable.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, ngWordList)
};

struct UserDetectNgWordApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/detectNgWord";
  using Response = UserDetectNgWordApiResponse;

  std::string message;
  // Tells whether message is a name rather than free text; it starts false, so a check on a name
  // must set it.
  bool isName = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, message, isName)
};

// Also tells whether the found user has finished the tutorial, so the caller can decide on that
// without a second request.
struct UserGetUserIdFromPlayerIdApiResponse : VelmoraApiResponse {
  int64_t targetUserId = 0;
  bool isTutorialCompleted = false;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, targetUserId, isTutorialCompleted)
};

struct UserGetUserIdFromPlayerIdApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/getUserIdFromPlayerId";
  using Response = UserGetUserIdFromPlayerIdApiResponse;

  // A string, unlike the int64_t user ids that the other calls take; the reply's targetUserId is
  // what to pass on to them.
  std::string targetPlayerId;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetPlayerId)
};

struct UserRecalculateStatusApiResponse : VelmoraApiResponse {};

struct UserRecalculateStatusApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/recalculateStatus";
  using Response = UserRecalculateStatusApiResponse;

  // Names the garden whose status is worked out again; the reply has no field for the result.
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct UserRegisterAdvertisingIdApiResponse : VelmoraApiResponse {};

struct UserRegisterAdvertisingIdApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/registerAdvertisingId";
  using Response = UserRegisterAdvertisingIdApiResponse;

  // Both strings start empty and neither is optional, so a missing value looks the same as an
  // empty one.
  std::string advertisingId;
  std::string conversionData;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, advertisingId, conversionData)
};

struct UserSetDeviceSpecificSettingApiResponse : VelmoraApiResponse {
  // Both flags are negated: false means the keyboard or time zone does count as Japanese, and
  // false is also the default. Code that wants the positive question has to invert them.
  bool isNotJapaneseKeyboard = false;
  bool isNotJapaneseTimeZone = false;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isNotJapaneseKeyboard, isNotJapaneseTimeZone)
};

struct UserSetDeviceSpecificSettingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/setDeviceSpecificSetting";
  using Response = UserSetDeviceSpecificSettingApiResponse;

  std::string systemLanguage;         // Its English name without spaces, such as "ChineseTraditional".
  // The offset is needed to fix the instant: 09:05 at +09:00 is 00:05 UTC on the same day, while
  // 08:05 there is still the day before in UTC.
  std::string currentDate;            // The device's wall time with its offset, as in "2024-05-01T09:05:00+09:00".
  std::string currentDateTimeOffset;  // The same.
  // Sent besides the offset, because an offset alone doesn't identify a zone: several zones can
  // share one, and daylight saving can change it.
  std::string timeZoneId;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, systemLanguage, currentDate, currentDateTimeOffset, timeZoneId)
};

// An answer can earn items, which come back here.
struct UserUpdateProfileApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct UserUpdateProfileApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "user/updateProfile";
  using Response = UserUpdateProfileApiResponse;

  // Says which profile question is answered; the value goes in one of the three fields below,
  // according to the kind of question.
  int64_t profileId = 0;
  // Not optional, so it stays 0 when the answer is a list or a text.
  int64_t profileValue = 0;
  // Absent when the answer isn't a list, which keeps that apart from a list with nothing chosen.
  // The same goes for profileValueString and an empty text.
  std::optional<std::vector<int32_t>> profileValueList;
  std::optional<std::string> profileValueString;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, profileId, profileValue, profileValueList, profileValueString)
};

}  // namespace velmora

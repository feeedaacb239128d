// The calls that read parts of any user's state and store profile answers and device facts. Those that fetch the user
// data itself are in server/api/user_data.h.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/user.h"

namespace velmora::APIConnection {

Observable<UserRecalculateStatusApiResponse> UserRecalculateStatus(int64_t targetUserGardenId);
Observable<UserUpdateProfileApiResponse> UpdateProfile(const UserProfileInfo& userProfile);

// These five read one list of any user's state, which is not merged into the user data.
Observable<UserGetApiResponse> GetUserAvatarEquipmentList(int64_t targetUserId);

Observable<UserGetApiResponse> GetUserGardenList(int64_t targetUserId);
Observable<UserGetApiResponse> GetUserTaskList(int64_t targetUserId);
Observable<UserGetApiResponse> GetUserAreaList(int64_t targetUserId);
Observable<UserGetApiResponse> GetUserCalendarEventList(int64_t targetUserId);
Observable<UserGetUserIdFromPlayerIdApiResponse> UserGetUserIdFromPlayerId(const std::string& targetPlayerId);

// `currentDate` is the device's wall time, which is `utcOffset` ahead of UTC.
Observable<UserSetDeviceSpecificSettingApiResponse> UserSetDeviceSpecificSetting(const std::string& systemLanguage,
                                                                                 DateTime currentDate,
                                                                                 TimeSpan utcOffset,
                                                                                 const std::string& timeZoneId);

Observable<UserRegisterAdvertisingIdApiResponse> UserRegisterAdvertisingId(const std::string& advertisingId,
                                                                           const std::string& conversionData);
Observable<UserDetectNgWordApiResponse> UserDetectNgWord(const std::string& message, bool isName);

}  // namespace velmora::APIConnection

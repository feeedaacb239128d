/*
 * Reads parts of any user's state, stores profile values and reports facts about the device. The
 * five list readers share GetMember, which switches on one flag of a common request type, so each
 * returns a UserGetApiResponse from which the caller takes the list it asked for. The device call
 * joins wall time and UTC offset into one text through ZoneDesignator.
 */
#include "server/api/endpoints/user.h"

#include <cstdlib>

#include "base/format.h"
#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// `wanted` points to a bool member of the request, so a further list reader needs no more than the
// address of its flag.
Observable<UserGetApiResponse> GetMember(int64_t targetUserId, bool UserGetApiRequest::* wanted) {
  UserGetApiRequest request;
  request.targetUserId = targetUserId;
  // Only the chosen flag is set; the other flags keep the request's defaults.
  request.*wanted = true;
  return Send(request);
}

}  // namespace

// Nine hours ahead gives "+09:00", three and a half hours behind gives "-03:30". The sign comes
// from the whole span because the hours can lose it: 30 minutes behind has 0 hours but must give
// "-00:30". The parts of a negative span are negative themselves, hence std::abs on both.
std::string ZoneDesignator(TimeSpan utcOffset) {
  return Format("{0}{1:00}:{2:00}", utcOffset < TimeSpan() ? '-' : '+', std::abs(utcOffset.Hours()),
                std::abs(utcOffset.Minutes()));
}

Observable<UserRecalculateStatusApiResponse> UserRecalculateStatus(int64_t targetUserGardenId) {
  UserRecalculateStatusApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

// Only these four fields of the record are sent. The value has three forms, a number, a list and a
// text, and all are copied without choosing one by profileId.
Observable<UserUpdateProfileApiResponse> UpdateProfile(const UserProfileInfo& userProfile) {
  UserUpdateProfileApiRequest request;
  request.profileId = userProfile.profileId;
  request.profileValue = userProfile.profileValue;
  request.profileValueList = userProfile.profileValueList;
  request.profileValueString = userProfile.profileValueString;
  return Send(request);
}

Observable<UserGetApiResponse> GetUserAvatarEquipmentList(int64_t targetUserId) {
  return GetMember(targetUserId, &UserGetApiRequest::isUserAvatarEquipmentList);
}

Observable<UserGetApiResponse> GetUserGardenList(int64_t targetUserId) {
  return GetMember(targetUserId, &UserGetApiRequest::isUserGardenList);
}

Observable<UserGetApiResponse> GetUserTaskList(int64_t targetUserId) {
  return GetMember(targetUserId, &UserGetApiRequest::isUserTaskList);
}

Observable<UserGetApiResponse> GetUserAreaList(int64_t targetUserId) {
  return GetMember(targetUserId, &UserGetApiRequest::isUserAreaList);
}

Observable<UserGetApiResponse> GetUserCalendarEventList(int64_t targetUserId) {
  return GetMember(targetUserId, &UserGetApiRequest::isUserCalendarEventList);
}

Observable<UserGetUserIdFromPlayerIdApiResponse> UserGetUserIdFromPlayerId(const std::string& targetPlayerId) {
  UserGetUserIdFromPlayerIdApiRequest request;
  request.targetPlayerId = targetPlayerId;
  return Send(request);
}

Observable<UserSetDeviceSpecificSettingApiResponse> UserSetDeviceSpecificSetting(const std::string& systemLanguage,
                                                                                 DateTime currentDate,
                                                                                 TimeSpan utcOffset,
                                                                                 const std::string& timeZoneId) {
  UserSetDeviceSpecificSettingApiRequest request;
  request.systemLanguage = systemLanguage;
  // The offset is appended, not applied: the wall time stays as it is and the suffix says how far
  // it is ahead of UTC. Converting to UTC first would count the offset twice.
  request.currentDate = currentDate.ToString() + ZoneDesignator(utcOffset);
  request.timeZoneId = timeZoneId;
  // Copies the finished text, so it has to stay below the line that builds currentDate.
  request.currentDateTimeOffset = request.currentDate;
  return Send(request);
}

Observable<UserRegisterAdvertisingIdApiResponse> UserRegisterAdvertisingId(const std::string& advertisingId,
                                                                           const std::string& conversionData) {
  UserRegisterAdvertisingIdApiRequest request;
  request.advertisingId = advertisingId;
  request.conversionData = conversionData;
  return Send(request);
}

Observable<UserDetectNgWordApiResponse> UserDetectNgWord(const std::string& message, bool isName) {
  UserDetectNgWordApiRequest request;
  request.message = message;
  request.isName = isName;
  return Send(request);
}

}  // namespace velmora::APIConnection

/*
 * Sends the requests for user data and puts parts of the player's own answer aside for later.
 * GetUserInfo fills its request by hand and passes each answer to StoreForLater, which adds login
 * bonuses to the stored lists, records the news time and has the calendar badges refreshed. The
 * three views of other users share GetViews and differ only in their record types.
 */
#include "server/api/user_data.h"

#include "base/format.h"
#include "platform/device/device_info.h"
#include "prefs/badge.h"
#include "prefs/stackable_dialog.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "server/api/hooks.h"
#include "server/api/request.h"
#include "server/context/application_context.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kUserDataErrors[] = {{"Specified deleted user.", "[ACCOUNT_BANNED_CONTENT_2]"}};

template <class Key, class Bonus>
void Append(const Key& key, const std::vector<Bonus>& bonuses) {
  // Adds to what is stored instead of replacing it, so bonuses from an earlier answer survive.
  // Duplicates are not looked for: a bonus answered twice is stored twice.
  std::vector<Bonus> stored = key.Get();
  stored.insert(stored.end(), bonuses.begin(), bonuses.end());
  key.Set(stored);
}

void StoreForLater(const UserDataApiResponse& response, const GetUserInfoOptions& options) {
  // Logs that a step was reached whether or not it applies, then hands the condition back to the
  // if. Step 2 logs "[2]GetUserInfo", and "[2_1]GetUserInfo" as well when there are bonuses to
  // keep.
  const auto step = [&](int number, bool applies) {
    if (options.addLogAction) options.addLogAction(Format("[{0}]GetUserInfo", number));
    if (options.addLogAction && applies) options.addLogAction(Format("[{0}_1]GetUserInfo", number));
    return applies;
  };
  const bool keepsBonuses = !options.isSkipLoginBonusStackableDialog;
  if (step(2, keepsBonuses && !response.dailyLoginBonusInfoList.empty())) {
    Append(LocalPrefsUtil::StackableDialog::DailyLoginBonus, response.dailyLoginBonusInfoList);
  }
  if (step(3, keepsBonuses && !response.specialLoginBonusInfoList.empty())) {
    Append(LocalPrefsUtil::StackableDialog::SpecialLoginBonus, response.specialLoginBonusInfoList);
  }
  // A time at or before the epoch leaves the stored one alone.
  if (step(4, response.lastUpdatedAnnouncementTime > QenEnv::Epoch())) {
    LocalPrefsUtil::Badge::NewsLastUpdateTime.Set(response.lastUpdatedAnnouncementTime);
  }
  if (step(5, response.userData && response.userData->userCalendarEventList.IsPresent()))
    ApiHooks().refreshCalendarBadges(options.addLogAction);
}

template <class Request>
Observable<typename Request::Response> GetViews(std::vector<int64_t> userIdList, bool isShowLoadingView) {
  Request request;
  request.userIdList = std::move(userIdList);
  return Send(std::move(request), {.displayLoadingView = isShowLoadingView});
}

}  // namespace

Observable<UserDataApiResponse> GetUserInfo(GetUserInfoOptions options) {
  if (options.addLogAction) options.addLogAction("[1]GetUserInfo");
  // Filled when GetUserInfo is called, not on subscription, so subscribing again later sends the
  // same ids and token.
  UserDataApiRequest request;
  request.userId = LocalPrefsUtil::User::UserId.Get();
  // The garden being shown, which need not be the player's own; 0 while none is set or known.
  request.userGardenId = ApplicationContext::currentUserGardenId();
  request.deviceInfo = Device::Model();
  if (std::string token = ApiHooks().deviceToken(); !token.empty()) request.deviceToken = std::move(token);
  request.osVer = Device::OperatingSystem();
  // The held user data is emptied before this answer is merged, and fillsIds is off so that the
  // ids set above are the ones sent. The callback copies the options because it runs after this
  // function has returned.
  return Send(std::move(request), {.displayLoadingView = options.displayLoadingView,
                                   .errorHandler = ErrorMap(kUserDataErrors, options.onErrorAction),
                                   .isForceUpdateUserData = true,
                                   .fillsIds = false})
      .Do([options](const UserDataApiResponse& response) { StoreForLater(response, options); });
}

Observable<UserFetchApiResponse> UserFetch() { return Send(UserFetchApiRequest{}); }

Observable<UserGetUserDataCommonApiResponse> UserGetUserDataCommon(std::vector<int64_t> userIdList,
                                                                   bool isShowLoadingView) {
  return GetViews<UserGetUserDataCommonApiRequest>(std::move(userIdList), isShowLoadingView);
}

Observable<UserGetUserDataProfileApiResponse> UserGetUserDataProfile(std::vector<int64_t> userIdList,
                                                                     bool isShowLoadingView) {
  return GetViews<UserGetUserDataProfileApiRequest>(std::move(userIdList), isShowLoadingView);
}

Observable<UserGetUserDataShareApiResponse> UserGetUserDataShare(std::vector<int64_t> userIdList,
                                                                 bool isShowLoadingView) {
  return GetViews<UserGetUserDataShareApiRequest>(std::move(userIdList), isShowLoadingView);
}

}  // namespace velmora::APIConnection

// The calls that fetch user data: the player's own, and the three views of other users.
#pragma once

#include "base/observable.h"
#include "records/endpoints/user.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

struct GetUserInfoOptions {
  bool displayLoadingView = false;
  bool isSkipLoginBonusStackableDialog = false;
  ApiErrorAction onErrorAction;
  // Is given a label for each step that was reached.
  std::function<void(std::string_view label)> addLogAction;
};

// Replaces the user data with the whole of it, and stores the login bonuses for their notices.
Observable<UserDataApiResponse> GetUserInfo(GetUserInfoOptions options = {});
// Fetches only what has changed.
Observable<UserFetchApiResponse> UserFetch();

Observable<UserGetUserDataCommonApiResponse> UserGetUserDataCommon(std::vector<int64_t> userIdList,
                                                                   bool isShowLoadingView = true);
Observable<UserGetUserDataProfileApiResponse> UserGetUserDataProfile(std::vector<int64_t> userIdList,
                                                                     bool isShowLoadingView = true);
Observable<UserGetUserDataShareApiResponse> UserGetUserDataShare(std::vector<int64_t> userIdList,
                                                                 bool isShowLoadingView = true);

}  // namespace velmora::APIConnection

// Other users' data, fetched on demand and kept until it is cleared.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora {

// How much of a user is needed: IUserDataCommonInfo, IUserDataProfileInfo or IUserDataShareInfo.
enum class UserDataView { Common, Profile, Share };

class UserDataCacheException : public std::runtime_error {
 public:
  explicit UserDataCacheException(const std::string& message);
};

namespace UserDataCacheManager {

// A copy of the record as last received, or empty.
std::optional<UserDataInfo> Get(int64_t userId);
// Empty also when the record holds less than the view needs.
std::optional<UserDataInfo> Get(int64_t userId, UserDataView view);
// Whether `Get` would give the record in that view, without copying it.
bool Holds(int64_t userId, UserDataView view);

// Throws UserDataCacheException for a record that does not say whose it is.
void Set(const UserDataInfo& userData);
void Set(const std::vector<UserDataInfo>& userDataList);

// Returns whether the user was cached.
bool Clear(int64_t userId);
void Clear();

}  // namespace UserDataCacheManager

namespace ApplicationContext {

// Whether the player's own record or a cached one that holds what the view needs is at hand.
bool HoldsUserDataInfo(UserDataView view, int64_t userId);
// A copy of the player's own record, or of the cached one if it holds what the view needs; empty otherwise.
std::optional<UserDataInfo> FindCachedUserDataInfo(UserDataView view, int64_t userId);
// Fetches into the cache the records that it does not hold in that view, and gives those; the others are not copied.
Observable<std::vector<UserDataInfo>> FetchUncachedUserDataInfoList(UserDataView view, std::vector<int64_t> userIdList,
                                                                    bool isShowLoadingView = true);
// The player's own and the cached records first, in the order asked for, then those that had to be fetched.
Observable<std::vector<UserDataInfo>> FetchUserDataInfoListFromCache(UserDataView view, std::vector<int64_t> userIdList,
                                                                     bool isShowLoadingView = true);
// Empty when the server does not know the user.
Observable<std::optional<UserDataInfo>> FetchUserDataInfoFromCache(UserDataView view, int64_t userId,
                                                                   bool isShowLoadingView = true);
// Drops what the cache holds of the user and fetches it again into the cache: for what the user may have changed since
// it was cached, which nothing else tells, such as the answers of a profile.
Observable<std::optional<UserDataInfo>> FetchUserDataInfoAnew(UserDataView view, int64_t userId,
                                                              bool isShowLoadingView = true);
// Always asks the server, and leaves the cache alone.
Observable<std::vector<UserDataInfo>> UserGetUserData(UserDataView view, std::vector<int64_t> userIdList,
                                                      bool isShowLoadingView = true);

bool ClearUserDataInfoFromCache(int64_t userId);
std::vector<bool> ClearUserDataInfoListFromCache(const std::vector<int64_t>& userIdList);

// The id of the partner of that name, or 0.
Observable<int64_t> GetShareUserIdFromName(std::string name);

}  // namespace ApplicationContext
}  // namespace velmora

#include "services/core/other_users.h"

#include "base/log.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"

namespace velmora {
namespace {

std::map<int64_t, UserDataInfo>& Cached() {
  static std::map<int64_t, UserDataInfo> users;
  return users;
}

bool Satisfies(const UserDataInfo& userData, UserDataView view) {
  switch (view) {
    case UserDataView::Common: return IUserDataCommonInfoExtends::Validate(userData);
    case UserDataView::Profile: return IUserDataProfileInfoExtends::Validate(userData);
    case UserDataView::Share: return IUserDataShareInfoExtends::Validate(userData);
  }
  return false;
}

}  // namespace

UserDataCacheException::UserDataCacheException(const std::string& message) : runtime_error(message) {
  Log("UserDataCacheException: " + message);
}

namespace UserDataCacheManager {

const UserDataInfo* Get(int64_t userId) {
  const auto entry = Cached().find(userId);
  return entry == Cached().end() ? nullptr : &entry->second;
}

const UserDataInfo* Get(int64_t userId, UserDataView view) {
  const UserDataInfo* userData = Get(userId);
  return userData && Satisfies(*userData, view) ? userData : nullptr;
}

void Set(const UserDataInfo& userData) {
  if (!userData.user) throw UserDataCacheException("userData.user is null");
  if (userData.user->id <= 0) throw UserDataCacheException("userData.user.id is not specified");
  Cached()[userData.user->id] = userData;
}

void Set(const std::vector<UserDataInfo>& userDataList) {
  for (const UserDataInfo& userData : userDataList) Set(userData);
}

bool Clear(int64_t userId) { return Cached().erase(userId) > 0; }

void Clear() { Cached().clear(); }

}  // namespace UserDataCacheManager

namespace ApplicationContext {

const UserDataInfo* FindCachedUserDataInfo(UserDataView view, int64_t userId) {
  return userId == ApplicationContext::userId() ? &UserData() : UserDataCacheManager::Get(userId, view);
}

Observable<std::vector<UserDataInfo>> FetchUncachedUserDataInfoList(UserDataView view, std::vector<int64_t> userIdList,
                                                                    bool isShowLoadingView) {
  std::erase_if(userIdList, [view](int64_t id) { return FindCachedUserDataInfo(view, id) != nullptr; });
  if (userIdList.empty()) co_return {};
  std::vector<UserDataInfo> fetched = co_await UserGetUserData(view, std::move(userIdList), isShowLoadingView);
  UserDataCacheManager::Set(fetched);
  co_return fetched;
}

Observable<std::vector<UserDataInfo>> FetchUserDataInfoListFromCache(UserDataView view, std::vector<int64_t> userIdList,
                                                                     bool isShowLoadingView) {
  std::vector<UserDataInfo> users;
  users.reserve(userIdList.size());
  for (const int64_t id : userIdList) {
    if (const UserDataInfo* known = FindCachedUserDataInfo(view, id)) users.push_back(*known);
  }
  const std::vector<UserDataInfo> fetched =
      co_await FetchUncachedUserDataInfoList(view, std::move(userIdList), isShowLoadingView);
  users.insert(users.end(), fetched.begin(), fetched.end());
  co_return users;
}

Observable<std::optional<UserDataInfo>> FetchUserDataInfoFromCache(UserDataView view, int64_t userId,
                                                                   bool isShowLoadingView) {
  std::vector<UserDataInfo> users = co_await FetchUserDataInfoListFromCache(view, {userId}, isShowLoadingView);
  if (users.empty()) co_return std::nullopt;
  co_return std::move(users.front());
}

Observable<std::vector<UserDataInfo>> UserGetUserData(UserDataView view, std::vector<int64_t> userIdList,
                                                      bool isShowLoadingView) {
  switch (view) {
    case UserDataView::Common:
      co_return (co_await APIConnection::UserGetUserDataCommon(userIdList, isShowLoadingView)).userDataCommonList;
    case UserDataView::Profile:
      co_return (co_await APIConnection::UserGetUserDataProfile(userIdList, isShowLoadingView)).userDataProfileList;
    case UserDataView::Share:
      co_return (co_await APIConnection::UserGetUserDataShare(userIdList, isShowLoadingView)).userDataShareList;
  }
}

bool ClearUserDataInfoFromCache(int64_t userId) { return UserDataCacheManager::Clear(userId); }

std::vector<bool> ClearUserDataInfoListFromCache(const std::vector<int64_t>& userIdList) {
  std::vector<bool> removed;
  for (const int64_t id : userIdList) removed.push_back(UserDataCacheManager::Clear(id));
  return removed;
}

Observable<int64_t> GetShareUserIdFromName(std::string name) {
  std::vector<int64_t> partnerIds;
  for (const UserGardenInfo& garden : UserData().userGardenList) {
    if (garden.shareUserId > 0) partnerIds.push_back(garden.shareUserId);
  }
  const std::vector<UserDataInfo> partners = co_await FetchUserDataInfoListFromCache(UserDataView::Common, partnerIds);
  for (const UserDataInfo& partner : partners) {
    if (partner.userDetail && partner.userDetail->name == name) co_return partner.user->id;
  }
  co_return 0;
}

}  // namespace ApplicationContext
}  // namespace velmora

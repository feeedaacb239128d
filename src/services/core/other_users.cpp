#include "services/core/other_users.h"

#include <any>
#include <map>
#include <memory>

#include "base/log.h"
#include "base/process_state.h"
#include "base/reflection.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"

namespace velmora {
namespace {

bool SatisfiesView(const UserDataInfo& userData, UserDataView view) {
  switch (view) {
    case UserDataView::Common: return IUserDataCommonInfoExtends::Validate(userData);
    case UserDataView::Profile: return IUserDataProfileInfoExtends::Validate(userData);
    case UserDataView::Share: return IUserDataShareInfoExtends::Validate(userData);
  }
  return false;
}

constexpr UserDataView kViews[] = {UserDataView::Common, UserDataView::Profile, UserDataView::Share};

template <class T>
bool IsSent(const std::optional<T>& member) {
  return member.has_value();
}
template <class T>
bool IsSent(const OptionalList<T>& member) {
  return member.IsPresent();
}

// A cached user, holding only the members that the server sent. A record has room for some thirty lists, and another
// user's profile fills two of them: a ranking caches a thousand such users, so their empty lists would weigh more than
// all that they hold.
class CompactUserData {
 public:
  explicit CompactUserData(UserDataInfo userData) {
    for (const UserDataView view : kViews) {
      if (SatisfiesView(userData, view)) _views |= Bit(view);
    }
    uint8_t index = 0;
    ForEachField(userData, [this, &index](auto& member) {
      if (IsSent(member)) _sent.push_back({index, std::any(std::move(member))});
      ++index;
    });
    _sent.shrink_to_fit();
  }

  bool Satisfies(UserDataView view) const { return (_views & Bit(view)) != 0; }

  UserDataInfo Expand() const {
    UserDataInfo userData;
    auto next = _sent.begin();
    uint8_t index = 0;
    ForEachField(userData, [this, &next, &index](auto& member) {
      if (next != _sent.end() && next->index == index) {
        member = std::any_cast<const std::remove_reference_t<decltype(member)>&>(next->member);
        ++next;
      }
      ++index;
    });
    return userData;
  }

 private:
  struct SentMember {
    uint8_t index;
    std::any member;
  };

  static uint8_t Bit(UserDataView view) { return static_cast<uint8_t>(1U << static_cast<unsigned>(view)); }

  std::vector<SentMember> _sent;  // In the record's order.
  uint8_t _views = 0;
};

// What the server tells of another player depends on who asks, so it is kept for the sign-in that asked only.
std::map<int64_t, CompactUserData>& Cached() {
  static SignInState<std::map<int64_t, CompactUserData>> users;
  return *users;
}

using Fetched = std::vector<UserDataInfo>;

struct FetchUnderWay {
  // Its only copy: once the fetch is taken out of those under way without an answer, whoever waits is unwound.
  Completer<Fetched> answer;
};

// The fetches of one user in one view that are on their way. Who asks for the same user meanwhile, as each row of a
// list that shows one face does, waits for that answer rather than asking the server again.
std::map<std::pair<UserDataView, int64_t>, std::shared_ptr<FetchUnderWay>>& FetchesUnderWay() {
  static SignInState<std::map<std::pair<UserDataView, int64_t>, std::shared_ptr<FetchUnderWay>>> fetches;
  return *fetches;
}

// The fetch is no one caller's: it ends for all who wait, also when the first of them has gone. A call given up
// brings nothing, and those who wait for it are unwound, as they are when the sign-in that asked is over; whoever asks
// next asks the server again.
Observable<Fetched> FetchSharedWithOthers(UserDataView view, int64_t userId, bool isShowLoadingView) {
  const auto key = std::pair(view, userId);
  std::shared_ptr<FetchUnderWay>& entry = FetchesUnderWay()[key];
  if (entry) return entry->answer.AsObservable();
  entry = std::make_shared<FetchUnderWay>();
  const Observable<Fetched> answer = entry->answer.AsObservable();
  // Empty once the fetch was taken out, or forgotten with its sign-in.
  const auto takeOut = [key, weak = std::weak_ptr(entry)]() -> std::shared_ptr<FetchUnderWay> {
    std::shared_ptr<FetchUnderWay> self = weak.lock();
    const auto found = FetchesUnderWay().find(key);
    if (!self || found == FetchesUnderWay().end() || found->second != self) return nullptr;
    FetchesUnderWay().erase(found);
    return self;
  };
  auto fetched = std::make_shared<Fetched>();
  ApplicationContext::UserGetUserData(view, {userId}, isShowLoadingView)
      .Finally([takeOut] { takeOut(); })
      .Subscribe([fetched](Fetched users) { *fetched = std::move(users); },
                 [takeOut](std::exception_ptr error) {
                   if (const auto self = takeOut()) self->answer.Fail(error);
                 },
                 [takeOut, fetched] {
                   const auto self = takeOut();
                   if (!self) return;
                   try {
                     UserDataCacheManager::Set(*fetched);
                   } catch (const UserDataCacheException&) {
                     return self->answer.Fail(std::current_exception());
                   }
                   self->answer.Complete(std::move(*fetched));
                 });
  return answer;
}

}  // namespace

UserDataCacheException::UserDataCacheException(const std::string& message) : runtime_error(message) {
  Log("UserDataCacheException: " + message);
}

namespace UserDataCacheManager {

std::optional<UserDataInfo> Get(int64_t userId) {
  const auto entry = Cached().find(userId);
  if (entry == Cached().end()) return std::nullopt;
  return entry->second.Expand();
}

std::optional<UserDataInfo> Get(int64_t userId, UserDataView view) {
  const auto entry = Cached().find(userId);
  if (entry == Cached().end() || !entry->second.Satisfies(view)) return std::nullopt;
  return entry->second.Expand();
}

bool Holds(int64_t userId, UserDataView view) {
  const auto entry = Cached().find(userId);
  return entry != Cached().end() && entry->second.Satisfies(view);
}

void Set(const UserDataInfo& userData) {
  if (!userData.user) throw UserDataCacheException("userData.user is null");
  if (userData.user->id <= 0) throw UserDataCacheException("userData.user.id is not specified");
  Cached().insert_or_assign(userData.user->id, CompactUserData(userData));
}

void Set(const std::vector<UserDataInfo>& userDataList) {
  for (const UserDataInfo& userData : userDataList) Set(userData);
}

bool Clear(int64_t userId) { return Cached().erase(userId) > 0; }

void Clear() { Cached().clear(); }

}  // namespace UserDataCacheManager

namespace ApplicationContext {

bool HoldsUserDataInfo(UserDataView view, int64_t userId) {
  return userId == ApplicationContext::userId() || UserDataCacheManager::Holds(userId, view);
}

std::optional<UserDataInfo> FindCachedUserDataInfo(UserDataView view, int64_t userId) {
  return userId == ApplicationContext::userId() ? UserData() : UserDataCacheManager::Get(userId, view);
}

Observable<std::vector<UserDataInfo>> FetchUncachedUserDataInfoList(UserDataView view, std::vector<int64_t> userIdList,
                                                                    bool isShowLoadingView) {
  std::erase_if(userIdList, [view](int64_t id) { return HoldsUserDataInfo(view, id); });
  if (userIdList.empty()) co_return {};
  if (userIdList.size() == 1) co_return co_await FetchSharedWithOthers(view, userIdList.front(), isShowLoadingView);
  std::vector<UserDataInfo> fetched = co_await UserGetUserData(view, std::move(userIdList), isShowLoadingView);
  UserDataCacheManager::Set(fetched);
  co_return fetched;
}

Observable<std::vector<UserDataInfo>> FetchUserDataInfoListFromCache(UserDataView view, std::vector<int64_t> userIdList,
                                                                     bool isShowLoadingView) {
  std::vector<UserDataInfo> users;
  users.reserve(userIdList.size());
  for (const int64_t id : userIdList) {
    if (auto known = FindCachedUserDataInfo(view, id)) users.push_back(std::move(*known));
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

Observable<std::optional<UserDataInfo>> FetchUserDataInfoAnew(UserDataView view, int64_t userId,
                                                              bool isShowLoadingView) {
  ClearUserDataInfoFromCache(userId);
  return FetchUserDataInfoFromCache(view, userId, isShowLoadingView);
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

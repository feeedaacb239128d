/*
 * Looks gardens up in the player's user data and hands them out by value, so that a caller holds
 * no pointer into it. Names come from the user cache instead, which may have to be waited for.
 */
#include "services/util/user_gardens.h"

#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"

namespace velmora::UserGardens {
namespace {

std::optional<UserGardenInfo> Copy(const UserGardenInfo* garden) {
  return garden ? std::optional(*garden) : std::nullopt;
}

}  // namespace

std::optional<UserGardenInfo> WithId(int64_t userGardenId) {
  return Copy(GardenUtil::FindGarden(ApplicationContext::UserData(), userGardenId));
}

std::optional<UserGardenInfo> SharedWith(int64_t shareUserId) {
  return Copy(GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), shareUserId));
}

// A current garden id that matches no garden gives 0 as well.
int64_t CurrentPartnerId() {
  const auto garden = WithId(ApplicationContext::currentUserGardenId());
  return garden ? garden->shareUserId : 0;
}

Observable<std::string> NameOf(int64_t userId) {
  const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, userId);
  // A user who is known but has no details also gets the empty name.
  co_return user && user->userDetail ? TextUtil::ShownUserName(user->userDetail->name) : "";
}

}  // namespace velmora::UserGardens

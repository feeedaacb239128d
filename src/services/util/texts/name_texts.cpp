/*
 * Puts user names into messages. The player's own name comes from the loaded user data, another
 * user's from an asynchronous fetch that gives an empty name when the user has no detail. The
 * message functions first settle how the two users are related, fetch the name only if that calls
 * for it, and then fill the placeholders.
 */
#include "base/lists.h"
#include "base/strings.h"
#include "master/constants/user.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"

namespace velmora {

namespace {

constexpr std::string_view kUserName = "{userName}";
constexpr std::string_view kShareUserName = "{shareUserName}";

// Needs the player's own detail to be loaded, since `value()` has no fallback.
std::string OwnName() { return ApplicationContext::UserData().userDetail.value().name; }

// As the server names the user: quest and message texts take a deleted account's name as it is sent.
Observable<std::string> FetchName(UserDataView view, int64_t userId) {
  const std::optional<UserDataInfo> user = co_await ApplicationContext::FetchUserDataInfoFromCache(view, userId);
  co_return user && user->userDetail ? user->userDetail->name : "";
}

std::string FillNames(std::string_view message, std::string_view userName, std::string_view shareUserName) {
  return Replace(Replace(message, kUserName, userName), kShareUserName, shareUserName);
}

// Asks in one direction only: an invitation from `invitedUserId` to `userId` does not count.
bool HasInvited(int64_t userId, int64_t invitedUserId) {
  return std::ranges::any_of(ApplicationContext::UserData().userInviteList, [&](const UserInviteInfo& invite) {
    return invite.userId == userId && invite.invitedUserId == invitedUserId;
  });
}

}  // namespace

namespace TextUtil {

std::string ShownUserName(std::string_view name) {
  return name == ConstUserProfile::DeletedUserName() ? Text("[DELETED_USER_NAME]") : std::string(name);
}

std::string ReplaceQuestName(std::string_view message, std::string userName, std::string shareUserName, bool isParent,
                             DoingPersonType doingPersonType) {
  // With equal names the reader could not tell the two apart. The labels are added before any
  // swap, so each stays with its person.
  if (userName == shareUserName) {
    userName += Format("({0})", Text("[ME]"));
    shareUserName += Format("({0})", Text("[OTHER_PERSON]"));
  }
  // With `isParent` true and a quest for the child, the partner acts and `{userName}` takes the
  // partner's name. A quest for neither side in particular leaves the names in place.
  const bool isPartnersTurn = doingPersonType == (isParent ? DoingPersonType::Child : DoingPersonType::Parent);
  return isPartnersTurn ? FillNames(message, shareUserName, userName) : FillNames(message, userName, shareUserName);
}

Observable<std::string> ReplaceQuestNameObservable(std::string message, int64_t userId, int64_t shareUserId,
                                                   QuestCategory category, DoingPersonType doingPersonType) {
  bool isParent = false;
  if (category == QuestCategory::InviteEvent) {
    isParent = HasInvited(userId, shareUserId);
    // Overrides the quest's own doer: the invited side counts as the child. If `userId` sent the
    // invitation, `{userName}` therefore becomes the other user.
    doingPersonType = DoingPersonType::Child;
  } else if (const UserGardenInfo* garden =
                 GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), shareUserId)) {
    // Copied out before the fetch below, so that no pointer into the user data is held while the
    // coroutine waits.
    isParent = garden->isParent;
  } else {
    co_return Replace(message, kUserName, OwnName());
  }
  const std::string shareUserName = co_await FetchName(UserDataView::Common, shareUserId);
  co_return ReplaceQuestName(message, OwnName(), shareUserName, isParent, doingPersonType);
}

Observable<std::string> ReplaceNameObservable(std::string message, int64_t shareUserId) {
  if (!GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), shareUserId))
    co_return Replace(message, kUserName, OwnName());
  const std::string shareUserName = co_await FetchName(UserDataView::Common, shareUserId);
  co_return FillNames(message, OwnName(), shareUserName);
}

}  // namespace TextUtil

Observable<std::string> ItemUtil::GetOwnerInfoTextObservable(int64_t ownerUserId, std::vector<int64_t> shareUserIdList,
                                                             bool isGetAllUser) {
  if (ownerUserId == 0) co_return Text("[EARN_YOURSELF]");
  const bool isPartner = Contains(shareUserIdList, ownerUserId);
  // Decided before the fetch, so the name of someone who is no partner is requested only if
  // `isGetAllUser` allows it.
  if (!isPartner && !isGetAllUser) co_return Text("[PRESENT_FROM_OTHER_USER]");

  const std::string name = co_await FetchName(isPartner ? UserDataView::Share : UserDataView::Common, ownerUserId);
  co_return Text("[PRESENT_FROM_SHARE_USER]", TextUtil::ShownUserName(name));
}

}  // namespace velmora

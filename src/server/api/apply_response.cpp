#include "server/api/apply_response.h"

#include "base/process_state.h"
#include "prefs/icon_badge.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"

namespace velmora::APIConnection {
namespace {

// The notifications of answers given up, oldest first, for the user whom they came to: another who signs in on the
// device meanwhile is not told them.
struct KeptNews {
  int64_t userId = 0;
  std::vector<UserNotificationInfo> notifications;
};
SignInState<KeptNews> gKeptNews;

std::vector<UserNotificationInfo> TakeKeptNews() {
  KeptNews kept = std::exchange(*gKeptNews, {});
  if (kept.userId != ApplicationContext::userId()) return {};
  return std::move(kept.notifications);
}

bool ChangesCurrencies(const UserDataInfo& changes) {
  return changes.userPropertyList.IsPresent() || changes.userCurrency || changes.userGachaTicketList.IsPresent();
}

bool ChangesGardenHeader(const UserDataInfo& changes) {
  const auto isExp = [](const UserPropertyInfo& property) { return property.propertyId == PropertyType::Exp; };
  return changes.userDetail || changes.userGardenList.IsPresent() ||
         std::ranges::any_of(changes.userPropertyList, isExp);
}

void ApplyUserData(const UserDataInfo& changes, const RequestOptions& options) {
  if (options.isShowGPToast && changes.userGardenList.IsPresent()) ApiHooks().showGPToast(changes.userGardenList);
  if (changes.userDetail) ApiHooks().showLevelUpToast(*changes.userDetail);

  if (options.isForceUpdateUserData) ApplicationContext::SignedInUserData() = {};
  ApplicationContext::MergeIntoSignedInUserData(changes);

  if (ChangesCurrencies(changes)) ApiHooks().syncCurrencyBar();
  if (ChangesGardenHeader(changes)) ApiHooks().syncGarden();
  ApiHooks().activateBadge(changes);
}

// Returns whether the user entered a new rush-event group.
bool ApplyQuestResults(const QuestResultInfo& results) {
  for (const UserQuestInfo& quest : results.completedUserQuestList) ApiHooks().showQuestCompleteToast(quest);
  return !results.rushEventResultInfoList.empty() && ApiHooks().applyRushEventResults(results.rushEventResultInfoList);
}

}  // namespace

void ApplyResponse(const VelmoraApiResponse& response, const RequestOptions& options) {
  if (response.userData) ApplyUserData(*response.userData, options);
  const bool enteredNewGroup = response.questResultInfo && ApplyQuestResults(*response.questResultInfo);

  std::vector<UserNotificationInfo> notifications = TakeKeptNews();
  notifications.insert(notifications.end(), response.userNotificationList.begin(), response.userNotificationList.end());
  const bool hasNotifications = !notifications.empty();
  for (const UserNotificationInfo& notification : notifications) ApiHooks().executeNotification(notification);
  if (hasNotifications) ApiHooks().setIconBadge(LocalPrefsUtil::IconBadge::Total());
  if (hasNotifications || enteredNewGroup) ApiHooks().restackDialogs();
}

void KeepNewsOf(const VelmoraApiResponse& response, int64_t userId) {
  if (response.userNotificationList.empty()) return;
  if (gKeptNews->userId != userId) *gKeptNews = {.userId = userId};
  std::vector<UserNotificationInfo>& kept = gKeptNews->notifications;
  kept.insert(kept.end(), response.userNotificationList.begin(), response.userNotificationList.end());
}

}  // namespace velmora::APIConnection

/*
 * Ends a pair: sends the withdrawal to the server, then clears what the game still stores and
 * shows of the partner. ExecutePairWithdrawObservable first switches away from the garden if it is
 * the current one, then hands over to Withdraw, which waits for the server's answer and shows up
 * to three dialogs in turn. TidyGardenScreen runs after the last of them.
 */
#include "features/matching/offer_flows.h"

#include "features/pair/pair_withdrawn_reward_receive_dialog.h"
#include "features/present/present_flows.h"
#include "prefs/badge.h"
#include "prefs/matching.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/util/matching_state.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::MatchingUtil {

namespace {

// The last two calls are the reverse of those GpsPanel makes for a new pair in exclusive mode.
void TidyGardenScreen(int64_t partnerId) {
  VelmoraPushNotificationManager::RemoveAndRefreshIconBadgeCount({partnerId});
  LocalPrefsUtil::Badge::HgpRankingRank.Set(0);
  GardenManager::ActivateBadge();
  GardenManager::RefreshPairButton();
  GardenManager::RefreshTopLeftButtonPosition();
  GardenManager::ShowOnArrowButton();
  GardenManager::ExpandPairButton(true);
}

Observable<Unit> Withdraw(UserGardenInfo garden, std::string message, DateTime validationTime) {
  const int64_t partnerId = garden.shareUserId;
  const auto response = co_await APIConnection::PairWithdraw(partnerId, message, validationTime, OnErrorAction);
  co_await ItemUtil::GetUnreceivedPresentObservable(partnerId, QenEnv::Now());
  // Not awaited, so the refresh may still be running while the dialogs below are up.
  GardenManager::RefreshObservable(false).Subscribe();
  // This list is keyed by garden id, the penalty entry below by the partner's user id.
  LocalPrefsUtil::Matching::PairWithdrawConfirmDialogSkipUserGardenIdList.Remove(garden.id);
  LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partnerId).Delete();

  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[PAIR_WITHDRAW]"), Text("[PAIR_WITHDRAWN]"));
  // The two reward lists are independent, and an empty one shows no dialog.
  if (!response.ignorePenaltyRewardItemList.empty()) {
    co_await CommonReceiveDialogFactory::Create(response.ignorePenaltyRewardItemList,
                                                Text("[RECEIVING_RESULT_APOLOGY]"));
  }
  if (!response.rewardItemList.empty()) {
    co_await PairWithdrawnRewardReceiveDialogFactory::Create(
        {.shareUserId = partnerId, .rewardItemList = response.rewardItemList, .pairWithdrawnDateTime = QenEnv::Now()});
  }
  TidyGardenScreen(partnerId);
  UpdateMatchableReferenceDate();
  co_return {};
}

}  // namespace

Observable<Unit> ExecutePairWithdrawObservable(const UserGardenInfo& targetUserGarden, std::string withdrawMessage,
                                               bool isIgnorePenalty) {
  // This function is no coroutine, so the garden switch happens at the call itself, before the
  // request. Withdraw takes its arguments by value, so targetUserGarden need only last for this
  // call.
  if (targetUserGarden.id == ApplicationContext::currentUserGardenId()) {
    ApplicationContext::SetAndSaveCurrentUserGardenId(ApplicationContext::userGardenId());
    if (GardenManager::IsPairLoggedIn()) GardenManager::RemovePairPlayer();
  }
  return Withdraw(targetUserGarden, std::move(withdrawMessage), isIgnorePenalty ? QenEnv::Now() : QenEnv::Epoch());
}

}  // namespace velmora::MatchingUtil

/*
 * Sets which of the menu's buttons, locks and grey-outs are visible, and runs the menu's actions
 * that need only the partner. ShowOffers and ShowCoax keep no state: they derive everything from
 * the partner and the offers at the time of the call, so they have to be called again after either
 * changes. The actions read what they need from the partner first and then hand over to a dialog
 * or to GardenManager.
 */
#include "features/chat/chat_menu.h"

#include "features/profile/fashion_check_dialog.h"
#include "master/constants/shop.h"
#include "prefs/stackable_dialog.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

// A couple gets the replay button in place of the couple offer, and a running buddy term hides the
// buddy offer. Lock and grey-out also depend on their base being shown, so none of them stays
// active for an offer that is hidden.
void ChatMenu::ShowOffers(const ChatPartner& partner, const ChatOffers& offers) const {
  const bool isCouple = partner.garden().isCouple;
  replayCoupleEffectBase.SetActive(isCouple);
  coupleOfferBase.SetActive(!isCouple);
  coupleOfferLock.SetActive(!isCouple && offers.IsLockedCoupleOffer());
  coupleOfferGrayOut.SetActive(!isCouple && offers.IsShowCoupleOfferButtonGrayOutPanel());
  const bool isRunning = partner.IsBuddyTermRunning();
  buddyOfferBase.SetActive(!isRunning);
  buddyOfferGrayOut.SetActive(!isRunning && offers.IsShowBuddyOfferButtonGrayOutPanel());
  buddyOfferLock.SetActive(!isRunning && offers.IsLockedBuddyOffer());
}

void ChatMenu::ShowCoax(const ChatPartner& partner) const {
  const bool isCleared = partner.IsCleared(ConstCoax::OpenTaskId());
  coaxSendGrayOut.SetActive(!isCleared);
  coaxReceiveGrayOut.SetActive(!isCleared);
}

namespace ChatMenuActions {
namespace {

// The parameters are taken by value because the coroutine goes on after the fetch, when a
// reference to the caller's data might no longer hold.
Observable<Unit> OpenProfileOf(int64_t partnerId, std::vector<UserTaskInfo> tasks, ProfileDialogTabType tab,
                               int64_t focusProfileId, int64_t focusPrivateQuestionId) {
  // Asked anew: the partner may have answered more of the profile since it was cached.
  const auto info = co_await ApplicationContext::FetchUserDataInfoAnew(UserDataView::Profile, partnerId);
  // Without the partner's data no dialog opens, and the action simply ends.
  if (!info) co_return {};
  PrivateQuestionBoxDialogRequest request;
  request.tabType = tab;
  request.shareUserId = partnerId;
  request.focusProfileId = focusProfileId;
  request.focusPrivateQuestionId = focusPrivateQuestionId;
  request.userAvatar = info->userAvatar.value_or(UserAvatarInfo{});
  request.userProfileList = info->userProfileList;
  request.emblemLevel = info->userDetail ? info->userDetail->emblemLevel : 0;
  request.userAvatarDeckList = info->userAvatarDeckList;
  request.userTaskList = std::move(tasks);
  request.onErrorAction = ChatOnErrorAction;
  co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
  co_return {};
}

Observable<Unit> ChangeGardenTo(UserGardenInfo garden) {
  // The id is set before the change is awaited, so IsShowingPartnersGarden already goes by the new
  // garden while the change runs. The balloon is made ready only after the change has finished.
  ApplicationContext::SetAndSaveCurrentUserGardenId(garden.id);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  co_await GardenManager::ChangeGardenObservable(garden);
  GardenManager::SetReadyToShowFashionContestBalloon(true);
  co_return {};
}

}  // namespace

Observable<Unit> OpenProfile(const ChatPartner& partner, ProfileDialogTabType tab, int64_t focusProfileId,
                             int64_t focusPrivateQuestionId) {
  return OpenProfileOf(partner.userId(), partner.request().userTaskList, tab, focusProfileId, focusPrivateQuestionId);
}

Observable<Unit> OpenFashionCheck(const ChatPartner& partner) {
  const int64_t userId = ApplicationContext::userId();
  const int64_t partnerId = partner.userId();
  const bool isParent = partner.garden().isParent;
  // The garden's isParent decides the sides: with player 7 and partner 9, left is 7 and right is 9
  // if it is set, and the other way round if not.
  return FashionCheckDialogFactory::Create(
             {.leftUserId = isParent ? userId : partnerId, .rightUserId = isParent ? partnerId : userId})
      .AsUnit();
}

bool IsShowingPartnersGarden(const ChatPartner& partner) {
  return ApplicationContext::currentUserGardenId() == partner.garden().id;
}

Observable<Unit> ChangeGarden(const ChatPartner& partner) {
  // For a partner on the withdrawn list the current garden id stays untouched: the chat's error
  // action runs instead, and the returned action completes at once.
  if (LocalPrefsUtil::StackableDialog::PairWithdrawnIdList.Contains(partner.userId())) {
    ChatOnErrorAction();
    return Observable<Unit>::Return();
  }
  return ChangeGardenTo(partner.garden());
}

Observable<Unit> OpenReportPage() {
  return WebViewDialogFactory::CreatePage("[CONTACT_US]", ConfigData::Instance().velmoraReportURL);
}

}  // namespace ChatMenuActions

}  // namespace velmora

/*
 * Announces a buddy offer or its answer, after checking on the notice's turn that it is still due.
 * Push takes a copy of the player's gardens and queues ShowIfDue with a priority and a key.
 * ShowIfDue fetches the current offers, then either goes on to Create or ends with a default
 * response. Calling Create directly skips these checks.
 */
#include "features/couple/buddy_notification_dialog.h"

#include "features/pair/partner_notice.h"
#include "records/qen_env.h"
#include "server/api/endpoints/buddy.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/vibration/vibration.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class BuddyNotificationDialogUIScript
    : public GenericDialogBase<BuddyNotificationDialogRequest, BuddyNotificationDialogResponse> {
 public:
  static constexpr auto kTemplate = "buddy_notification_dialog";

  void Init() override {
    // Must be set before SetShareUserInfo, whose callback picks the text by it. Until then it is
    // 0, which is BuddyOffer, so a lookup that answered at once would show the offer text for
    // every type.
    _buddyNotificationType = param().buddyNotificationType;
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    SetShareUserInfo(param().shareUserId);
    if (_buddyNotificationType == BuddyNotificationType::BuddyAccept)
      VibrationManager::Vibrate(VibrationConfig::buddyAccept);
  }

 private:
  void SetShareUserInfo(int64_t shareUserId) {
    _thumbnailIconButton->SetThumbnail(shareUserId, {.isShowLoadingView = true});
    _thumbnailIconButton->SetFrameImage(shareUserId);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          // The text waits for the lookup, while the button already works. If no partner is found,
          // the text is left untouched.
          if (partner) _contentText.SetText(GetContentText(partner->userDetail.value().name));
        })
        .AddTo(bindings());
  }

  std::string GetContentText(const std::string& userName) const {
    switch (_buddyNotificationType) {
      case BuddyNotificationType::BuddyOffer: return Text("[BUDDY_OFFERED_FROM]", userName);
      case BuddyNotificationType::BuddyDeny: return Text("[BUDDY_OFFER_DENIED_CONTENT_FROM]");
      case BuddyNotificationType::BuddyAccept: return Text("[BUDDY_OFFER_ACCEPT_CONTENT]", userName);
    }
    // Reached only by a value outside the three enumerators.
    return "";
  }

  Child<ThumbnailIconButton> _thumbnailIconButton{this, "thumbnailIconButton"};
  Button _okButton{this, "okButton"};
  Label _contentText{this, "contentText"};
  BuddyNotificationType _buddyNotificationType{};
};

// Type and partner both go into the key, so an offer and an acceptance from the same partner are
// separate notices. Push and IsStacked both build it here and so cannot drift apart.
std::string Key(BuddyNotificationType type, int64_t shareUserId) {
  return NoticeKey("BuddyNotificationDialogUIScript", type, shareUserId);
}

NoticePriority GetPriority(BuddyNotificationType type) {
  switch (type) {
    case BuddyNotificationType::BuddyOffer: return NoticePriority::BuddyOffer;
    case BuddyNotificationType::BuddyDeny: return NoticePriority::BuddyDeny;
    case BuddyNotificationType::BuddyAccept: return NoticePriority::BuddyAccept;
  }
  return NoticePriority::None;
}

// An offer is open while both its dates are still at or before the epoch; a denied date one second
// later closes it. One open offer from the partner is enough, whatever became of earlier ones. An
// empty list gives false.
bool HasOpenOffer(const std::vector<UserBuddyOfferInfo>& offers, int64_t shareUserId) {
  return std::ranges::any_of(offers, [shareUserId](const UserBuddyOfferInfo& offer) {
    return offer.shareUserId == shareUserId && offer.acceptedDate <= QenEnv::Epoch() &&
           offer.deniedDate <= QenEnv::Epoch();
  });
}

// Asked on the notice's turn of the gardens as they stood when it was queued, and of the offers as they stand now.
Observable<BuddyNotificationDialogResponse> ShowIfDue(BuddyNotificationDialogRequest request,
                                                      std::vector<UserGardenInfo> gardens) {
  const auto offers = co_await APIConnection::BuddyGetOfferList();
  const bool sharesGarden = PartnerNotice::SharesGarden(gardens, request.shareUserId);
  // Only an offer can go stale: if it is accepted or denied while its notice waits, the notice is
  // dropped. A denial or an acceptance is news in itself and needs no open offer.
  const bool isStale = request.buddyNotificationType == BuddyNotificationType::BuddyOffer &&
                       !HasOpenOffer(offers.receivedUserBuddyOfferList, request.shareUserId);
  // The shared garden is required for all three types. Ending with a default response still gives
  // the subscriber an answer, so a dropped notice does not leave it waiting.
  if (!sharesGarden || isStale) co_return {};
  co_return co_await BuddyNotificationDialogFactory::Create(request);
}

}  // namespace

Observable<BuddyNotificationDialogResponse> BuddyNotificationDialogFactory::Create(
    BuddyNotificationDialogRequest request) {
  return ShowDialog<BuddyNotificationDialogUIScript>(std::move(request));
}

Observable<BuddyNotificationDialogResponse> BuddyNotificationDialogFactory::Push(
    BuddyNotificationDialogRequest request) {
  const BuddyNotificationType type = request.buddyNotificationType;
  // The request is copied, not moved: Key reads its shareUserId in the same call, and C++ does not
  // fix the order in which arguments are evaluated. The garden list is copied too, so later
  // changes to the user data do not reach the waiting notice.
  return StackableDialogManager::Push(ShowIfDue(request, ApplicationContext::UserData().userGardenList),
                                      GetPriority(type), Key(type, request.shareUserId));
}

bool BuddyNotificationDialogFactory::IsStacked(BuddyNotificationType type, int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(type, shareUserId));
}

}  // namespace velmora

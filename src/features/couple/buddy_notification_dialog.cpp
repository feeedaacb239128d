#include "features/couple/buddy_notification_dialog.h"

#include "context/application_context.h"
#include "features/pair/partner_notice.h"
#include "server/api/endpoints/buddy.h"
#include "server/records/qen_env.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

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

bool HasOpenOffer(const std::vector<UserBuddyOfferInfo>& offers, int64_t shareUserId) {
  return std::ranges::any_of(offers, [shareUserId](const UserBuddyOfferInfo& offer) {
    return offer.shareUserId == shareUserId && offer.acceptedDate <= QenEnv::Epoch() &&
           offer.deniedDate <= QenEnv::Epoch();
  });
}

Observable<BuddyNotificationDialogResponse> ShowIfDue(BuddyNotificationDialogRequest request, bool sharesGarden) {
  const auto offers = co_await APIConnection::BuddyGetOfferList();
  const bool isStale = request.buddyNotificationType == BuddyNotificationType::BuddyOffer &&
                       !HasOpenOffer(offers.receivedUserBuddyOfferList, request.shareUserId);
  if (!sharesGarden || isStale) co_return {};
  co_return co_await BuddyNotificationDialogFactory::Create(request);
}

}  // namespace

Observable<BuddyNotificationDialogResponse> BuddyNotificationDialogFactory::Create(BuddyNotificationDialogRequest) {
  return ViewNotBuiltYet("BuddyNotificationDialogUIScript");
}

Observable<BuddyNotificationDialogResponse> BuddyNotificationDialogFactory::Push(
    BuddyNotificationDialogRequest request) {
  const BuddyNotificationType type = request.buddyNotificationType;
  const bool sharesGarden =
      PartnerNotice::SharesGarden(ApplicationContext::UserData().userGardenList, request.shareUserId);
  return StackableDialogManager::Push(ShowIfDue(request, sharesGarden), GetPriority(type),
                                      Key(type, request.shareUserId));
}

bool BuddyNotificationDialogFactory::IsStacked(BuddyNotificationType type, int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(type, shareUserId));
}

}  // namespace velmora

// Announces a buddy offer or the answer to one.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

VELMORA_ENUM(BuddyNotificationType, int32_t, BuddyOffer = 0, BuddyDeny = 1, BuddyAccept = 2);

struct BuddyNotificationDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  BuddyNotificationType buddyNotificationType{};
};

using BuddyNotificationDialogResponse = CommonDialogResponse;

namespace BuddyNotificationDialogFactory {
Observable<BuddyNotificationDialogResponse> Create(BuddyNotificationDialogRequest request);
// Answers Yes whether it was shown or no longer due.
Observable<BuddyNotificationDialogResponse> Push(BuddyNotificationDialogRequest request);
bool IsStacked(BuddyNotificationType type, int64_t shareUserId);
}  // namespace BuddyNotificationDialogFactory

}  // namespace velmora

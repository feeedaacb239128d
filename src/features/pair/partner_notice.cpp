/*
 * Decides from the garden list and the stored withdrawals whether a partner's notice still
 * applies.
 */
#include "features/pair/partner_notice.h"

#include <algorithm>

#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"

namespace velmora::PartnerNotice {

bool SharesGarden(Gardens gardens, int64_t shareUserId) {
  return std::ranges::find(gardens, shareUserId, &UserGardenInfo::shareUserId) != gardens.end();
}

bool IsStillPartner(Gardens gardens, int64_t shareUserId) {
  // With gardens for 7 and 9 where 9 is the couple, 7 no longer counts as a partner but 9 does,
  // because a couple garden rules out everyone except its own partner.
  const auto isCoupleWithAnother = [shareUserId](const UserGardenInfo& garden) {
    return garden.isCouple && garden.shareUserId != shareUserId;
  };
  return SharesGarden(gardens, shareUserId) && std::ranges::none_of(gardens, isCoupleWithAnother);
}

bool HasWithdrawn(int64_t shareUserId) {
  return LocalPrefsUtil::StackableDialog::PairWithdrawnIdList.Contains(shareUserId);
}

bool IsDue(int64_t shareUserId) {
  return IsStillPartner(ApplicationContext::UserData().userGardenList, shareUserId) && !HasWithdrawn(shareUserId);
}

}  // namespace velmora::PartnerNotice

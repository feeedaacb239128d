/*
 * Keeps a stored list of the partners whose couple offer awaits an answer, and refreshes the chat
 * and home tab badges when that list changes. Note changes one partner, while NoteAll replaces the
 * list from the received offers.
 */
#include "features/couple/waiting_couple_offer.h"

#include <algorithm>

#include "prefs/badge.h"
#include "records/qen_env.h"
#include "scene/garden_manager.h"

namespace velmora::WaitingCoupleOffer {
namespace {

namespace Stored = LocalPrefsUtil::Badge;

// An offer is open while both dates are no later than the epoch; a later date in either closes it.
bool IsOpen(const UserCoupleOfferInfo& offer) {
  return offer.acceptedDate <= QenEnv::Epoch() && offer.deniedDate <= QenEnv::Epoch();
}

void RefreshBadges() {
  GardenManager::ActivateChatTabBadge();
  GardenManager::ActivateHomeTabBadge();
}

}  // namespace

void Note(int64_t partnerId, bool isWaiting) {
  if (Stored::CoupleOfferWaitingUserIdList.Contains(partnerId) == isWaiting) return;
  if (isWaiting) {
    Stored::CoupleOfferWaitingUserIdList.Add(partnerId);
  } else {
    Stored::CoupleOfferWaitingUserIdList.Remove(partnerId);
  }
  RefreshBadges();
}

void NoteAll(const std::vector<UserCoupleOfferInfo>& received) {
  std::vector<int64_t> waiting;
  for (const UserCoupleOfferInfo& offer : received) {
    if (IsOpen(offer) && std::ranges::find(waiting, offer.shareUserId) == waiting.end()) {
      waiting.push_back(offer.shareUserId);
    }
  }
  // Both lists are sorted so that order does not count: stored 9, 4 against waiting 4, 9 writes
  // nothing.
  std::vector<int64_t> stored = Stored::CoupleOfferWaitingUserIdList.Get();
  std::ranges::sort(stored);
  std::ranges::sort(waiting);
  if (stored == waiting) return;
  Stored::CoupleOfferWaitingUserIdList.Set(waiting);
  RefreshBadges();
}

}  // namespace velmora::WaitingCoupleOffer

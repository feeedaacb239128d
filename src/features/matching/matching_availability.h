// Whether matching is open to the player, and what is offered where it is held back: emblems, orbs and the shop.
#pragma once

#include "base/observable.h"
#include "master/enums/item.h"
#include "server/records/user/pair.h"

namespace velmora {

namespace MatchingUtil {

int64_t GetOpenTaskId();
bool IsOpened();
// Keeps the date since which the player has been able to match without a break. For whatever changes their pairs.
void UpdateMatchableReferenceDate();

bool ShouldShowEmblemPromotion();
Observable<Unit> OpenEmblemPromotionDialogObservable();

// Offers to lift, for orbs, the ban on a new pair. Emits whether it was lifted.
Observable<bool> OpenClearPenaltyDialogObservable(UserPenaltyInfo userPenalty);
// Leads to the shop for a card or ticket that the player lacks.
Observable<Unit> OpenShopDialogObservable(PropertyType propertyType, bool isSkipShopConfirm);

}  // namespace MatchingUtil

namespace GardenUtil {
// Explains a slot that a higher VIP level opens, and offers the orb shop.
Observable<Unit> OpenLockedHeartplotDialogObservable();
}  // namespace GardenUtil

}  // namespace velmora

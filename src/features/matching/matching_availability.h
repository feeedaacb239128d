// What is offered where matching is held back: emblems, orbs and the shop. Whether it is open is in
// services/util/matching_state.h.
#pragma once

#include "base/observable.h"
#include "master/enums/item.h"
#include "records/user/pair.h"

namespace velmora {

namespace MatchingUtil {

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

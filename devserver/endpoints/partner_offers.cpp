// What partners have asked of each other: to become buddies or a couple, or for an item. An offer is stored with the
// player who received it, and a coax with the garden.

#include <algorithm>

#include "devserver/core/endpoint.h"
#include "devserver/endpoints/partner_bonds.h"
#include "devserver/services/tasks.h"
#include "master/constants/matching.h"
#include "records/endpoints/buddy.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/couple.h"

namespace velmora::devserver {
namespace {

template <class Offer>
struct Offers {
  std::vector<Offer> sent;
  std::vector<Offer> received;
  // The partners with whom no offer is open, in gardens that have come far enough for one.
  std::vector<int64_t> offerableUserIds;
};

// Adds the offers that `sender` has made to `receiver`, and tells whether one of them still waits for its answer.
template <class Offer>
bool Collect(Player sender, Player receiver, std::vector<Offer>& offers) {
  bool isOpen = false;
  for (const Offer& offer : receiver.All<Offer>()) {
    if (offer.shareUserId != sender.id()) continue;
    offers.push_back(offer);
    isOpen |= offer.acceptedDate <= QenEnv::Epoch() && offer.deniedDate <= QenEnv::Epoch();
  }
  return isOpen;
}

template <class Offer>
Offers<Offer> OffersOf(Player player, int64_t requiredTaskId) {
  Offers<Offer> offers;
  for (const Garden garden : player.gardens()) {
    const std::optional<Player> partner = garden.partner();
    if (!partner) continue;
    const bool awaitsPartner = Collect(player, *partner, offers.sent);
    const bool awaitsPlayer = Collect(*partner, player, offers.received);
    if (awaitsPartner || awaitsPlayer) continue;
    if (HasCompleted(garden, requiredTaskId)) offers.offerableUserIds.push_back(partner->id());
  }
  return offers;
}

CoupleGetOfferListApiResponse GetCoupleOffers(Call& call, const CoupleGetOfferListApiRequest&) {
  auto offers = OffersOf<UserCoupleOfferInfo>(call.player(), ConstPair::OfferableTaskIdOfCouple());
  // A player has one couple at most.
  std::erase_if(offers.offerableUserIds, [&call](int64_t partnerId) {
    return PartnerBonds::IsInCouple(call.player()) ||
           PartnerBonds::IsInCouple(*call.player().GardenSharedWith(partnerId)->partner());
  });
  return {.sentUserCoupleOfferList = offers.sent,
          .receivedUserCoupleOfferList = offers.received,
          .canCoupleOfferShareUserIdList = offers.offerableUserIds};
}

BuddyGetOfferListApiResponse GetBuddyOffers(Call& call, const BuddyGetOfferListApiRequest&) {
  auto offers = OffersOf<UserBuddyOfferInfo>(call.player(), ConstPair::OfferableTaskIdOfBuddy());
  std::erase_if(offers.offerableUserIds, [&call](int64_t partnerId) {
    return call.player().GardenSharedWith(partnerId)->info().buddyExpirationTime > QenEnv::Now();
  });
  return {.sentUserBuddyOfferList = offers.sent,
          .receivedUserBuddyOfferList = offers.received,
          .canBuddyOfferShareUserIdList = offers.offerableUserIds};
}

// No garden asks for those of every garden, as the gacha does. Only the requests made to the caller are listed. A
// garden that is no longer the caller's, as after parting, is refused in the words that the app explains.
CoaxGetApiResponse GetCoaxes(Call& call, const CoaxGetApiRequest& request) {
  std::vector<Garden> gardens = call.player().gardens();
  if (request.targetUserGardenId != 0) {
    const std::optional<Garden> garden = call.player().FindGarden(request.targetUserGardenId);
    if (!garden) Refuse("UserGarden not found");
    gardens = {*garden};
  }
  CoaxGetApiResponse response;
  for (const Garden& garden : gardens) {
    for (const UserCoaxInfo& coax : garden.All<UserCoaxInfo>()) {
      if (coax.userId == call.player().id() && coax.expiredAt > QenEnv::Now()) response.userCoaxList.push_back(coax);
    }
  }
  return response;
}

const Endpoints kEndpoints{GetCoupleOffers, GetBuddyOffers, GetCoaxes};

}  // namespace
}  // namespace velmora::devserver

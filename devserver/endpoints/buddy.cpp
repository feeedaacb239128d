// Partners who ask each other to become buddies for a while. An offer is stored with the player who received it.

#include "server/records/endpoints/buddy.h"
#include "devserver/core/endpoint.h"
#include "devserver/endpoints/partner_bonds.h"
#include "devserver/services/notifications.h"
#include "master/constants/matching.h"

namespace velmora::devserver {
namespace {

using Event = NotificationNoticeEventType;

BuddyOfferApiResponse Offer(Call& call, const BuddyOfferApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  const Player partner = *garden.partner();
  PartnerBonds::CheckOfferable(player, partner);
  if (garden.info().buddyExpirationTime > QenEnv::Now()) Refuse("Already buddies");
  if (!PartnerBonds::HasReached(garden, ConstPair::OfferableTaskIdOfBuddy())) Refuse("The garden is not ready");
  PartnerBonds::CheckMessage(request.message, false);

  UserBuddyOfferInfo& offer = partner.All<UserBuddyOfferInfo>().Add(
      {.userId = partner.id(), .shareUserId = player.id(), .message = request.message});
  Notify(partner, Event::BuddyOffered, player.id());
  return {.userBuddyOffer = offer};
}

BuddyAcceptApiResponse Accept(Call& call, const BuddyAcceptApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  UserBuddyOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserBuddyOfferInfo>(player, request.shareUserId);
  PartnerBonds::CheckMessage(request.message, false);
  offer.acceptedDate = QenEnv::Now();
  offer.acceptMessage = request.message;
  const DateTime until = QenEnv::Now().AddDays(ConstBuddy::ApplyPeriodDays());
  for (const Garden side : garden.sides()) side.info().buddyExpirationTime = until;
  Notify(*garden.partner(), Event::BuddyAccepted, player.id());
  return {.userBuddyOffer = offer};
}

BuddyDenyApiResponse Deny(Call& call, const BuddyDenyApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  UserBuddyOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserBuddyOfferInfo>(player, request.shareUserId);
  PartnerBonds::CheckMessage(request.message, false);
  offer.deniedDate = QenEnv::Now();
  offer.denyMessage = request.message;
  Notify(*garden.partner(), Event::BuddyDenied, player.id());
  return {.userBuddyOffer = offer};
}

const Endpoints kEndpoints{Offer, Accept, Deny};

}  // namespace
}  // namespace velmora::devserver

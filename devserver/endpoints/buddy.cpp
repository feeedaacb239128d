// Partners who ask each other to become buddies for a while. An offer is stored with the player who received it.

#include "records/endpoints/buddy.h"
#include "devserver/core/endpoint.h"
#include "devserver/endpoints/partner_bonds.h"
#include "devserver/services/notifications.h"
#include "master/constants/matching.h"
#include "records/endpoints/develop.h"

namespace velmora::devserver {
namespace {

using Event = NotificationNoticeEventType;

// Lets the two partners of a shared garden become buddies for ConstBuddy::ApplyPeriodDays days. An
// offer is one record in the receiver's list, so Accept and Deny look it up among the caller's own
// offers and close it by setting a date on it. Accepting also writes one buddyExpirationTime to
// both sides of the garden, and that time tells whether the pair are buddies. The handlers check
// first, then write, then notify the partner.
BuddyOfferApiResponse Offer(Call& call, const BuddyOfferApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  const Player partner = *garden.partner();
  PartnerBonds::CheckOfferable(player, partner);
  // The time is compared with now and is not cleared when it runs out, so an old bond does not
  // stand in the way of a new offer.
  if (garden.info().buddyExpirationTime > QenEnv::Now()) Refuse("Already buddies");
  if (!PartnerBonds::HasReached(garden, ConstPair::OfferableTaskIdOfBuddy())) Refuse("The garden is not ready");
  PartnerBonds::CheckMessage(request.message.value_or(""), false);

  UserBuddyOfferInfo& offer = partner.All<UserBuddyOfferInfo>().Add(
      {.userId = partner.id(), .shareUserId = player.id(), .message = request.message.value_or("")});
  Notify(partner, Event::BuddyOffered, player.id());
  TellToFetch(partner, player);
  return {.userBuddyOffer = offer};
}

BuddyAcceptApiResponse Accept(Call& call, const BuddyAcceptApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  UserBuddyOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserBuddyOfferInfo>(player, request.shareUserId);
  // The text is checked before the offer is touched, so a refused message leaves the offer open
  // for another answer.
  PartnerBonds::CheckMessage(request.message, false);
  offer.acceptedDate = QenEnv::Now();
  offer.acceptMessage = request.message;
  const DateTime until = QenEnv::Now().AddDays(ConstBuddy::ApplyPeriodDays());
  // Both sides need the same moment, because Offer reads just the caller's side. With a period of
  // 7 days, accepting on 1 May at 10:00 gives both 8 May at 10:00.
  for (const Garden side : garden.sides()) side.info().buddyExpirationTime = until;
  Notify(*garden.partner(), Event::BuddyAccepted, player.id());
  TellToFetch(*garden.partner(), player);
  return {.userBuddyOffer = offer};
}

// For developers: the partner offers and the caller accepts at once, without waiting for the garden to be ready.
void DevelopOfferAndAccept(Call& call, const DevelopBuddyOfferAndAcceptApiRequest& request) {
  const Player player = call.player();
  const Garden garden = player.RequireGarden(request.targetUserGardenId);
  if (!garden.partner() || !garden.partner()->IsRegistered()) Refuse("ShareUserGarden not found");
  const Player partner = *garden.partner();
  if (garden.info().buddyExpirationTime > QenEnv::Now()) Refuse("Already buddies");
  // The caller plays the receiver here, so the record goes to the caller's list and names the
  // partner as shareUserId, as a real offer from the partner would.
  UserBuddyOfferInfo& offer =
      player.All<UserBuddyOfferInfo>().Add({.userId = player.id(), .shareUserId = partner.id()});
  offer.acceptedDate = QenEnv::Now();
  const DateTime until = QenEnv::Now().AddDays(ConstBuddy::ApplyPeriodDays());
  for (const Garden side : garden.sides()) side.info().buddyExpirationTime = until;
  Notify(partner, Event::BuddyAccepted, player.id());
}

BuddyDenyApiResponse Deny(Call& call, const BuddyDenyApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  UserBuddyOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserBuddyOfferInfo>(player, request.shareUserId);
  PartnerBonds::CheckMessage(request.message, false);
  // A denial dates the record and leaves it in the list. The garden is not touched.
  offer.deniedDate = QenEnv::Now();
  offer.denyMessage = request.message;
  Notify(*garden.partner(), Event::BuddyDenied, player.id());
  TellToFetch(*garden.partner(), player);
  return {.userBuddyOffer = offer};
}

const Endpoints kEndpoints{Offer, Accept, Deny, DevelopOfferAndAccept};

}  // namespace
}  // namespace velmora::devserver

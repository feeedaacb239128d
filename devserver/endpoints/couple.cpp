// Partners who ask each other to become a couple. An offer is stored with the player who received it; accepting it
// makes the two a couple in their shared garden, and each receives the reward of the other's emblem.

#include <algorithm>

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/endpoints/partner_bonds.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "master/constants/matching.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/develop.h"

namespace velmora::devserver {
namespace {

using Event = NotificationNoticeEventType;

// What the emblem of `holder` grants their new couple partner, granted to that partner.
std::vector<ItemMI> GrantEmblemReward(Player holder, Player partner) {
  const EmblemMB* emblem = GetMasterOf<EmblemMB>().Find(&EmblemMB::level, holder.detail().emblemLevel);
  if (!emblem) return {};
  const ItemMI reward{.itemType = emblem->itemType, .itemId = emblem->itemId, .num = emblem->num};
  Grant(partner, reward);
  return {reward};
}

CoupleOfferApiResponse Offer(Call& call, const CoupleOfferApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  const Player partner = *garden.partner();
  PartnerBonds::CheckOfferable(player, partner);
  // A player has one couple at most. Buddies have no such bound: a couple may still ask to be buddies for a while.
  if (PartnerBonds::IsInCouple(player) || PartnerBonds::IsInCouple(partner)) Refuse("Already in a couple");
  if (!PartnerBonds::HasReached(garden, ConstPair::OfferableTaskIdOfCouple())) Refuse("The garden is not ready");
  PartnerBonds::CheckMessage(request.message, true);

  UserCoupleOfferInfo& offer = partner.All<UserCoupleOfferInfo>().Add(
      {.userId = partner.id(), .shareUserId = player.id(), .message = request.message});
  Notify(partner, Event::CoupleOffered, player.id());
  return {.userCoupleOffer = offer};
}

// Makes the two a couple on the offer that `player` received from `sender`.
CoupleAcceptApiResponse Join(Player player, Garden garden, Player sender, UserCoupleOfferInfo& offer,
                             const std::string& message) {
  for (const Player side : {player, sender}) {
    if (PartnerBonds::IsInCouple(side)) Refuse("Already in a couple");
  }
  offer.acceptedDate = QenEnv::Now();
  offer.acceptMessage = message;
  for (const Garden side : garden.sides()) {
    side.info().isCouple = true;
    side.info().closeness += ConstPair::ClosenessAdditionalPointAtCoupleAccept();
  }
  // Whatever else was asked between the two has been overtaken.
  for (const auto& [receiver, other] : {std::pair(player, sender), std::pair(sender, player)}) {
    for (UserBuddyOfferInfo& buddy : receiver.All<UserBuddyOfferInfo>()) {
      if (buddy.shareUserId == other.id() && PartnerBonds::IsOpen(buddy)) buddy.deniedDate = QenEnv::Now();
    }
  }

  CoupleAcceptApiResponse response{.userCoupleOffer = offer,
                                   .shareUserEmblemLevel = sender.detail().emblemLevel,
                                   .rewardItemList = GrantEmblemReward(sender, player)};
  if (!GrantEmblemReward(player, sender).empty()) {
    UserPropertyInfo emblem;
    emblem.userId = player.id();
    emblem.propertyId = PropertyTypeExtends::Emblem(player.detail().emblemLevel);
    emblem.num = 1;
    Notify(sender, Event::CoupleRewardReceived, player.id(), ToJson(emblem));
  }
  Notify(sender, Event::CoupleAccepted, player.id());
  return response;
}

CoupleAcceptApiResponse Accept(Call& call, const CoupleAcceptApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  const Player sender = *garden.partner();
  UserCoupleOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserCoupleOfferInfo>(player, sender.id());
  for (const Player side : {player, sender}) {
    if (PartnerBonds::IsInCouple(side)) Refuse("Already in a couple");
  }
  PartnerBonds::CheckMessage(request.message, true);
  CoupleAcceptApiResponse response = Join(player, garden, sender, offer, request.message);
  TellToFetch(sender, player);
  return response;
}

// For developers: the partner offers and the caller accepts at once, without waiting for the garden to be ready.
void DevelopOfferAndAccept(Call& call, const DevelopCoupleOfferAndAcceptApiRequest& request) {
  const Player player = call.player();
  const Garden garden = player.RequireGarden(request.targetUserGardenId);
  if (!garden.partner() || !garden.partner()->IsRegistered()) Refuse("ShareUserGarden not found");
  const Player partner = *garden.partner();
  UserCoupleOfferInfo& offer =
      player.All<UserCoupleOfferInfo>().Add({.userId = player.id(), .shareUserId = partner.id()});
  Join(player, garden, partner, offer, "");
}

CoupleDenyApiResponse Deny(Call& call, const CoupleDenyApiRequest& request) {
  const Player player = call.player();
  const Garden garden = PartnerBonds::RequireSharedGarden(call, request.userGardenId, request.shareUserId);
  UserCoupleOfferInfo& offer = PartnerBonds::RequireOpenOffer<UserCoupleOfferInfo>(player, request.shareUserId);
  PartnerBonds::CheckMessage(request.message, true);
  offer.deniedDate = QenEnv::Now();
  offer.denyMessage = request.message;
  Notify(*garden.partner(), Event::CoupleDenied, player.id());
  TellToFetch(*garden.partner(), player);
  return {.userCoupleOffer = offer};
}

// Those that made a couple of the player, whichever side sent them; the latest first.
CoupleGetAcceptedOfferHistoryListApiResponse AcceptedHistory(Call& call,
                                                             const CoupleGetAcceptedOfferHistoryListApiRequest&) {
  const Player player = call.player();
  std::vector<UserCoupleOfferInfo> accepted;
  const auto collect = [&accepted](Player receiver, int64_t senderId) {
    for (const UserCoupleOfferInfo& offer : receiver.All<UserCoupleOfferInfo>()) {
      if (offer.acceptedDate > QenEnv::Epoch() && (senderId == 0 || offer.shareUserId == senderId))
        accepted.push_back(offer);
    }
  };
  collect(player, 0);
  for (const Garden garden : player.gardens()) {
    if (const auto partner = garden.partner()) collect(*partner, player.id());
  }
  std::ranges::sort(accepted, std::ranges::greater{}, &UserCoupleOfferInfo::acceptedDate);
  return {.acceptedUserCoupleOfferList = accepted};
}

// Holding an emblem is what the couple reward asks of the partner, so the level follows the emblems owned.
void FollowEmblems(const ItemGained& gained) {
  if (gained.item.itemType != ItemType::Property) return;
  const int level = PropertyTypeExtends::EmblemLevel(static_cast<PropertyType>(gained.item.itemId));
  int32_t& emblemLevel = gained.player.detail().emblemLevel;
  if (level > emblemLevel && CountOf(gained.player, gained.item) > 0) emblemLevel = level;
}

const Endpoints kEndpoints{Offer, Accept, Deny, AcceptedHistory, DevelopOfferAndAccept};
const Listeners kListeners{FollowEmblems};

}  // namespace
}  // namespace velmora::devserver

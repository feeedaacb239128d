// What the couple and buddy offers share: the garden that the two must share, the offers still open between them and
// the rules for their messages.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "devserver/core/call.h"
#include "devserver/services/players.h"
#include "devserver/services/tasks.h"
#include "records/user/pair.h"

namespace velmora::devserver::PartnerBonds {

template <class Offer>
bool IsOpen(const Offer& offer) {
  return offer.acceptedDate <= QenEnv::Epoch() && offer.deniedDate <= QenEnv::Epoch();
}

template <class Offer>
bool HasOpenOffer(Player receiver, int64_t senderId) {
  return std::ranges::any_of(receiver.All<Offer>(),
                             [&](const Offer& offer) { return offer.shareUserId == senderId && IsOpen(offer); });
}

// Either way between the two.
template <class Offer>
bool HasOpenOfferBetween(Player one, Player other) {
  return HasOpenOffer<Offer>(one, other.id()) || HasOpenOffer<Offer>(other, one.id());
}

template <class Offer>
Offer& RequireOpenOffer(Player receiver, int64_t senderId) {
  for (Offer& offer : receiver.All<Offer>()) {
    if (offer.shareUserId == senderId && IsOpen(offer)) return offer;
  }
  Refuse("The offer is not found");
}

inline bool IsInCouple(Player player) {
  return std::ranges::any_of(player.gardens(), [](Garden garden) { return garden.info().isCouple; });
}

// The garden named by the request must be the caller's, and the partner must share one with the caller.
inline Garden RequireSharedGarden(Call& call, int64_t userGardenId, int64_t shareUserId) {
  if (userGardenId != 0 && !call.player().FindGarden(userGardenId)) Refuse("userGardenId is unavailable");
  const std::optional<Garden> garden = call.player().GardenSharedWith(shareUserId);
  if (!garden || !garden->partner() || !garden->partner()->IsRegistered()) Refuse("ShareUserGarden not found");
  return *garden;
}

// A new offer waits for no other between the two.
inline void CheckOfferable(Player sender, Player receiver) {
  if (HasOpenOfferBetween<UserCoupleOfferInfo>(sender, receiver)) Refuse("Already received CoupleOffer");
  if (HasOpenOfferBetween<UserBuddyOfferInfo>(sender, receiver)) Refuse("Already received BuddyOffer");
}

inline bool HasReached(Garden garden, int64_t taskId) { return taskId == 0 || HasCompleted(garden, taskId); }

inline void CheckMessage(const std::string& message, bool isRequired) {
  if (isRequired && std::ranges::all_of(message, [](unsigned char c) { return std::isspace(c); }))
    Refuse("The message is empty");
  CheckPlayerText(message, PlayerText::OfferMessage, "The message");
  if (!NgWordsIn(message, false).empty()) Refuse("The message holds a word that is not allowed");
}

}  // namespace velmora::devserver::PartnerBonds

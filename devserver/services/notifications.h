// Telling a player something: with the next answer to their device, or at once over the real-time channel.
#pragma once

#include <string>
#include <vector>

#include "devserver/core/call.h"

namespace velmora::devserver {

// Both are kept until an answer carries them, once. An equal one that is still waiting is not repeated.
void Notify(Player player, NotificationType type, int64_t value = 0, std::string message = {});
void Notify(Player player, NotificationNoticeEventType event, int64_t value = 0, std::string message = {});

// Sent only if the call succeeds, and lost if the player is not connected. An equal message to the same player is sent
// once for the call.
void SendRealtime(Player player, MQMessageInfo message);

// A partner who shows the shared garden fetches what `changer` changed there at once, and lays the garden out anew;
// one who is elsewhere does so with the next answer. Nothing happens for a garden that is not shared.
void TellPartnerOfChange(Garden garden, Player changer);

// Has the player's game fetch its user data at once, for news that its next answer brings: an offer, an answer, a
// partner's new name. `about` is the player the news is of, and may be a stranger, so a player is asked once in a few
// seconds at most, and the requests that one player causes are bounded too (core/outbox.h).
void TellToFetch(Player player, Player about);

// The ids of the player's partners, whose queues alone the player's account may publish to.
std::vector<int64_t> PartnersOf(Player player);
// Tells the broker whom the player may now publish to, before the call ends, so that the game may speak to a new
// partner at once.
void LetReachPartners(Player player);

}  // namespace velmora::devserver

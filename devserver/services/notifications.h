// Telling a player something: with the next answer to their device, or at once over the real-time channel.
#pragma once

#include <string>

#include "devserver/core/call.h"

namespace velmora::devserver {

// Both are kept until an answer carries them, once. An equal one that is still waiting is not repeated.
void Notify(Player player, NotificationType type, int64_t value = 0, std::string message = {});
void Notify(Player player, NotificationNoticeEventType event, int64_t value = 0, std::string message = {});

// Sent only if the call succeeds, and lost if the player is not connected.
void SendRealtime(Player player, MQMessageInfo message);

}  // namespace velmora::devserver

// A call that the app sends again, after a time-out or a lost answer, carries the request id of its first sending. The
// answer of a call that changed stored data is kept under that id, in the same transaction as the change, so that the
// call is applied once and answered alike each time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devserver/core/call.h"

namespace velmora::devserver {

// What a call is known by when it comes again.
struct SentCall {
  std::string_view requestId;
  std::string_view path;
  std::string_view body;
};

// The result kept for the call, if any. Refuses an id that the player gave to another call.
std::optional<std::string> RecallAnswer(Player player, const SentCall& sent);
// Keeps the result if the call changed more than the session's own bookkeeping, and forgets the player's oldest.
void KeepAnswer(Player player, const SentCall& sent, std::string_view result);

}  // namespace velmora::devserver

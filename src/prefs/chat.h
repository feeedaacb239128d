// Preferences of the chat screen.
#pragma once

#include "base/describe.h"
#include "master/enums/pair.h"
#include "prefs/keys.h"

namespace velmora {

// The messages that a player writes to the partner in a dialog of their own.
VELMORA_ENUM(PartnerMessageKind, int32_t, CoupleOffer = 0, CoupleAccept = 1, CoupleDeny = 2, Parting = 3);

}  // namespace velmora

namespace velmora::LocalPrefsUtil::Chat {

// What was typed and not sent.
constexpr TextKey EnteringText(int64_t userGardenId) { return {{"chat/enteringText_{}", userGardenId}}; }
// A line sent and not yet acknowledged, and when it went: the next chat with that partner looks for it among the
// lines that the server holds, and takes it out of what was typed if it is there.
constexpr TextKey SendingText(int64_t userGardenId) { return {{"chat/sendingText_{}", userGardenId}}; }
constexpr DateKey SendingTime(int64_t userGardenId) { return {{"chat/sendingTime_{}", userGardenId}, Scope::Prefixed}; }
// What was typed in the dialog of such a message to that partner and not sent.
constexpr TextKey EnteringPartnerMessage(int64_t shareUserId, PartnerMessageKind kind) {
  return {{"chat/enteringPartnerMessage_{}_{}", shareUserId, kind}};
}
// When that message may be sent again.
constexpr DateKey FixedMessagePermittedDateTime(int64_t userGardenId, FixedMessageType type) {
  return {{"chat/fixedMessagePermittedDateTime_{}_{}", userGardenId, type}};
}
inline constexpr FlagKey ChatMenuIsExpanded{"chat/chatMenuIsExpanded"};
inline constexpr LongKey SelectedStampCategoryId{"chat/selectedStampCategoryId"};

}  // namespace velmora::LocalPrefsUtil::Chat

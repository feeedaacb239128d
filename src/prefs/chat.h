// Preferences of the chat screen.
#pragma once

#include "master/enums/pair.h"
#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Chat {

// What was typed and not sent.
constexpr TextKey EnteringText(int64_t userGardenId) { return {{"chat/enteringText_{}", userGardenId}}; }
// When that message may be sent again.
constexpr DateKey FixedMessagePermittedDateTime(int64_t userGardenId, FixedMessageType type) {
  return {{"chat/fixedMessagePermittedDateTime_{}_{}", userGardenId, type}};
}
inline constexpr FlagKey ChatMenuIsExpanded{"chat/chatMenuIsExpanded"};
inline constexpr LongKey SelectedStampCategoryId{"chat/selectedStampCategoryId"};

}  // namespace velmora::LocalPrefsUtil::Chat

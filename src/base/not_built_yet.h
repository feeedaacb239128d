// Marks a call into a feature that the app does not have yet.
#pragma once

#include <string_view>

namespace velmora {

enum class TellPlayer : bool { No, Yes };

// Logs the call and, unless told not to, gives the player a short notice.
void NotBuiltYet(std::string_view what, TellPlayer tell = TellPlayer::Yes);

}  // namespace velmora

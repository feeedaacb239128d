// The invitation that brought the player.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Invite {

// The plain query of a link that arrived before registration.
inline constexpr TextKey ReceivedDeepLink{"invite/receivedDeepLink"};
inline constexpr LongKey InvitingUserId{"invite/invitingUserId"};
inline constexpr LongKey InviteEventId{"invite/inviteEventId"};

}  // namespace velmora::LocalPrefsUtil::Invite

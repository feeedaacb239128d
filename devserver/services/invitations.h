// What other features hear of invitations.
#pragma once

#include "devserver/core/call.h"

namespace velmora::devserver {

// The time to open the invitation's quests for both.
struct InvitationCompleted {
  Player inviter;
  Player guest;
  UserInviteInfo invitation;
};

}  // namespace velmora::devserver

// What other features hear of invitations.
#pragma once

#include "devserver/core/call.h"

namespace velmora::devserver {

// The guest's copy of the invitation that brought them. The player's own list holds only the invitations they made, as
// the app reads it so.
struct ReceivedInvitation {
  int64_t id = 0;
  UserInviteInfo invitation;
  VELMORA_FIELDS(id, invitation)
};

// A player is invited once at most.
inline const UserInviteInfo* InvitationThatBrought(Player guest) {
  auto& received = guest.All<ReceivedInvitation>();
  return received.begin() == received.end() ? nullptr : &received.begin()->invitation;
}

// The time to open the invitation's quests for both.
struct InvitationCompleted {
  Player inviter;
  Player guest;
  UserInviteInfo invitation;
};

}  // namespace velmora::devserver

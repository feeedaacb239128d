// The calls for invitations to the game.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/invite.h"

namespace velmora::APIConnection {

Observable<InviteGetApiResponse> InviteGet();
Observable<InviteCompleteApiResponse> InviteComplete(int64_t inviteEventId, const std::string& invitingPlayerId);

}  // namespace velmora::APIConnection

#include "server/api/endpoints/invite.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<InviteGetApiResponse> InviteGet() { return Send(InviteGetApiRequest{}); }

Observable<InviteCompleteApiResponse> InviteComplete(int64_t inviteEventId, const std::string& invitingPlayerId) {
  InviteCompleteApiRequest request;
  request.inviteEventId = inviteEventId;
  request.invitingPlayerId = invitingPlayerId;
  return Send(request);
}

}  // namespace velmora::APIConnection

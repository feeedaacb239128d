// Invitations to the game.
#pragma once

#include <optional>
#include <string>

#include "records/api_base.h"

namespace velmora {

struct InviteCompleteApiResponse : VelmoraApiResponse {
  bool isInvited = false;
  bool isInvitingInLimitTime = false;  // The inviting user is still within the limit of invitations.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isInvited, isInvitingInLimitTime)
};

struct InviteCompleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "invite/complete";
  using Response = InviteCompleteApiResponse;

  int64_t inviteEventId = 0;
  int64_t invitingUserId = 0;  // Takes precedence over the player id.
  std::string invitingPlayerId;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, inviteEventId, invitingUserId, invitingPlayerId)
};

struct InviteGetApiResponse : VelmoraApiResponse {
  std::optional<UserInviteInfo> invitingUserInvite;  // The invitation under which the user joined.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, invitingUserInvite)
};

struct InviteGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "invite/get";
  using Response = InviteGetApiResponse;
};

}  // namespace velmora

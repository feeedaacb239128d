// Who invited whom. Both players hold a record of the invitation.

#include "records/endpoints/invite.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/invitations.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "records/endpoints/develop.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

std::optional<Player> FindInviter(Call& call, const InviteCompleteApiRequest& request) {
  if (request.invitingUserId > 0) return call.FindPlayer(request.invitingUserId);
  return FindByPlayerId(call, request.invitingPlayerId);
}

InviteGetApiResponse Get(Call& call, const InviteGetApiRequest&) {
  InviteGetApiResponse response;
  if (const UserInviteInfo* invitation = InvitationThatBrought(call.player()))
    response.invitingUserInvite = *invitation;
  return response;
}

// A stale or foreign link is no error: the app would send it again at every start.
InviteCompleteApiResponse Complete(Call& call, const InviteCompleteApiRequest& request) {
  const Player guest = call.player();
  const InviteEventMB* event = GetMasterOf<InviteEventMB>().Get(request.inviteEventId);
  if (!event || !DateTimeUtil::IsInSession(event->startDate, event->endDate)) return {};
  const auto inviter = FindInviter(call, request);
  if (!inviter || *inviter == guest || !inviter->IsRegistered() || InvitationThatBrought(guest)) return {};

  const auto earlier = std::ranges::count_if(inviter->All<UserInviteInfo>(), [&](const UserInviteInfo& invitation) {
    return invitation.userId == inviter->id() && invitation.inviteEventId == event->id;
  });
  const bool isInLimit = earlier < event->limitTimes;
  // Each guest within the limit starts the next of the event's chains, and the last one serves for all after it.
  const auto& chains = event->initialQuestIdList;
  const int64_t questId = isInLimit && !chains.empty() ? chains[std::min(earlier, std::ssize(chains) - 1)]
                                                       : event->initialQuestIdWhenLimitExceeded;
  const UserInviteInfo invitation{.userId = inviter->id(),
                                  .invitedUserId = guest.id(),
                                  .inviteEventId = event->id,
                                  .isUsed = true,
                                  .isExcessLimitTimes = !isInLimit,
                                  .initialQuestId = questId};
  guest.All<ReceivedInvitation>().Add({.invitation = invitation});
  Announce(InvitationCompleted{*inviter, guest, inviter->All<UserInviteInfo>().Add(invitation)});
  Notify(*inviter, NotificationNoticeEventType::InviteCompleted, guest.id());

  InviteCompleteApiResponse response;
  response.isInvited = true;
  response.isInvitingInLimitTime = isInLimit;
  return response;
}

// The developer's shortcut: the same invitation, asked for by the guest without a link.
DevelopInviteCompleteApiResponse DevelopComplete(Call& call, const DevelopInviteCompleteApiRequest& request) {
  DevelopInviteCompleteApiResponse response;
  static_cast<InviteCompleteApiResponse&>(response) = Complete(call, request);
  return response;
}

const Endpoints kEndpoints{Get, Complete, DevelopComplete};

}  // namespace
}  // namespace velmora::devserver

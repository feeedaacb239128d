// The links by which a player invites friends during an invite event.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora {

struct InviteEventMB;
struct QuestMB;

namespace InviteUtil {

// Encrypted anew each time.
std::string GetDeepLinkQuery(const InviteEventMB& inviteEvent);
std::string GetDeepLink(const InviteEventMB& inviteEvent);
// The event's words, and the link on a line below.
std::string GetShareText(const InviteEventMB& inviteEvent);
void CopyShareText(const InviteEventMB& inviteEvent);
void ShareInvitation(const InviteEventMB& inviteEvent);

// Asks the server who invited the player and stores the answer; 0 for nobody.
Observable<int64_t> GetInvitingUserIdObservable();
// The far end of the chain that the first of each quest's `idListToOpen` makes.
int64_t GetInitialQuestId(const QuestMB& quest);

}  // namespace InviteUtil
}  // namespace velmora

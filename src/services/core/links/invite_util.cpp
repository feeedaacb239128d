/*
 * Builds the encrypted link and the share text of an invite event, reads who invited the player
 * and follows a chain of quests. Copying and sharing both go through GetShareText to GetDeepLink,
 * so each use makes a new link and a new activity log entry. The user data must hold the player's
 * record before a link is built, as `value()` throws without it.
 */
#include "services/core/links/invite_util.h"

#include "base/log.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/task.h"
#include "platform/device/sharing.h"
#include "prefs/invite.h"
#include "records/client_log.h"
#include "server/api/endpoints/invite.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/velmora_logger.h"
#include "services/core/config_data.h"
#include "services/core/core_hooks.h"
#include "services/core/links/link_cipher.h"

namespace velmora::InviteUtil {

std::string GetDeepLinkQuery(const InviteEventMB& inviteEvent) {
  const std::string query =
      Format("playerId={0}&inviteEventId={1}", ApplicationContext::UserData().user.value().playerId, inviteEvent.id);
  Log("InviteUtil.GetDeepLinkObservable: query=" + query);
  return VelmoraLuskenEncryptor::Encrypt(query);
}

std::string GetDeepLink(const InviteEventMB& inviteEvent) {
  // The sign after the marker is all that an encrypted query has to escape.
  const std::string link = ConfigData::Instance().velmoraDeepLinkBase +
                           "?deep_link_value=" + Replace(GetDeepLinkQuery(inviteEvent), "=", "%3d");
  // The entry takes the same link that is handed out: a second call would encrypt the query anew
  // and log a different text.
  VelmoraLogger::AddUserActivityLog(InviteLinkGetLog{{ApplicationContext::userId()}, inviteEvent.id, link});
  Log("InviteUtil.GetDeepLinkObservable: uri=" + link);
  return link;
}

std::string GetShareText(const InviteEventMB& inviteEvent) {
  return inviteEvent.shareText + "\n" + GetDeepLink(inviteEvent);
}

void CopyShareText(const InviteEventMB& inviteEvent) {
  CoreHooks().copyToClipboard(GetShareText(inviteEvent), Text("[COPIED_INVITATION_LINK_TO_CLIPBOARD]"));
}

void ShareInvitation(const InviteEventMB& inviteEvent) { ShareSheet::Open(GetShareText(inviteEvent)); }

Observable<int64_t> GetInvitingUserIdObservable() {
  const auto invitation = (co_await APIConnection::InviteGet()).invitingUserInvite;
  // Nobody's invitation leaves the two stored ids as they were.
  if (!invitation) co_return 0;
  LocalPrefsUtil::Invite::InvitingUserId.Set(invitation->userId);
  LocalPrefsUtil::Invite::InviteEventId.Set(invitation->inviteEventId);
  co_return invitation->userId;
}

int64_t GetInitialQuestId(const QuestMB& quest) {
  const QuestMB* current = &quest;
  std::set<int64_t> visited{quest.id};
  // Where 5 opens 8 and 8 opens 11, quest 5 gives 11. `visited` ends a loop: if 8 opens 5 again, 5
  // gives 8. An id without a master record also ends the walk, at the last quest found.
  while (!current->idListToOpen.empty()) {
    const QuestMB* next = GetMasterOf<QuestMB>().Get(current->idListToOpen.front());
    if (!next || !visited.insert(next->id).second) break;
    current = next;
  }
  return current->id;
}

}  // namespace velmora::InviteUtil

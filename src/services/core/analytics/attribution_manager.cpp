/*
 * Starts the attribution service and files the deep links that it delivers. A link that was found
 * is decrypted into a query, and the query's form decides whether it is kept as a collaboration
 * link or as an invitation. Both are only stored in the local preferences here, for other code to
 * pick up.
 */
#include "services/core/analytics/attribution_manager.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "platform/device/measurement.h"
#include "prefs/invite.h"
#include "prefs/lusken.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "services/core/links/link_cipher.h"
#include "services/core/links/lusken_link.h"

namespace velmora::AttributionManager {
namespace {

void FileCollaborationLink(const std::string& query) {
  LocalPrefsUtil::Lusken::ReceivedDeepLink.Set(query);
  // Called after the link is stored, so that whatever the hook runs can already read it.
  ApiHooks().restackDialogs();
}

void FileInvitation(const std::string& query) {
  const auto& detail = ApplicationContext::UserData().userDetail;
  // A user with no detail yet, or with an empty name, counts as not registered and may still be
  // invited.
  if (detail && !detail->name.empty()) return Log("The invitation is refused, since the user has registered.");
  LocalPrefsUtil::Invite::ReceivedDeepLink.Set(query);
}

void OnDeepLinkReceived(const AttributionService::DeepLink& link) {
  Log(Format("Deep link status: {0}", link.status));
  if (link.status != AttributionService::DeepLinkStatus::Found) return;
  Log(Format("{0} deep link: {1}", link.isDeferred ? "Deferred" : "Direct", link.value));
  try {
    const std::string query = VelmoraLuskenEncryptor::Decrypt(link.value);
    Log("Deep link query: " + query);
    LuskenCollaborationUtil::IsLuskenCollaborationQueryLink(query) ? FileCollaborationLink(query)
                                                                   : FileInvitation(query);
  } catch (const CryptoError& error) {
    LogWarning(Format("The deep link cannot be read: {0}", error.what()));
  }
}

}  // namespace

void Init() {
  static Subscription reception;
  Log("The attribution service starts.");
  // Ends the subscription of an earlier Init, so that a second call does not have each link filed
  // twice.
  reception.Dispose();
  // Subscribed before the start, so that a link delivered while the service starts finds its
  // handler. The static keeps the subscription alive after this function returns.
  reception = AttributionService::OnDeepLink().Subscribe(&OnDeepLinkReceived);
  AttributionService::Start();
}

void SetUserId(const std::string& userId) { AttributionService::SetCustomerUserId(userId); }

}  // namespace velmora::AttributionManager

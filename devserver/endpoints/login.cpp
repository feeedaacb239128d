// Discovery, new installations and sessions.

#include "records/endpoints/login.h"

#include "devserver/core/access.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/session.h"
#include "devserver/core/sign_ups.h"
#include "devserver/host/published_files.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/access.h"

namespace velmora::devserver {
namespace {

// Kept per player and warning: warningId names the master row and lastShown the moment of its
// latest showing. TakeDueWarnings reads it to decide whether the warning is due again.
struct ShownWarning {
  int64_t id = 0;
  int64_t warningId = 0;
  DateTime lastShown;
  VELMORA_FIELDS(id, warningId, lastShown)
};

EndpointApiResponse Discover(Call& call, const EndpointApiRequest&) {
  // Joins the server's base URL and a location without adding a separator; with an empty location
  // it gives the base URL itself.
  const auto at = [&](std::string_view location) { return call.surroundings().baseUrl + std::string(location); };
  EndpointApiResponse response;
  response.apiEndpoint = at("");
  response.assetBundleLocationRoot = response.sharedAssetLocationRoot = at(Locations::kAssets);
  response.assetBundleCatalogUri = Format("{0}Android/{1}", at(Locations::kAssets), Locations::kAssetCatalogName);
  response.masterLocationRoot = at(Locations::kMaster);
  response.masterCatalogUri = at(Locations::kMaster) + "master-catalog.mct";
  response.webLocationRoot = Format("{0}{1}/", at(Locations::kWeb), Locations::WebFolderOf(call.client().language));
  response.thumbnailLocationRoot = at(Locations::kThumbnails);
  return response;
}

CreateUserApiResponse CreateUser(Call& call, const CreateUserApiRequest& request) {
  // Anyone may sign up, so what a sign-up keeps is bounded before a player is made for it.
  CheckDeviceText(request.uuid, "uuid");
  CountSignUp(call);
  const Player player = CreatePlayer(call);
  RememberSignUp(player);
  // The client key is tied to the player here because NewSession opens a session only when the
  // user id and the client key belong together. Without this step the new player could not log in.
  BindInstallation(player, request.clientKey, request.uuid);
  CreateUserApiResponse response;
  response.userId = player.id();
  return response;
}

// Collects the warnings to show at this login and marks them as shown in the same pass. A second
// call can therefore return fewer, so call it only when the result is really sent.
std::vector<UserWarningInfo> TakeDueWarnings(Player player) {
  const DateTime now = QenEnv::Now();
  std::vector<UserWarningInfo> due;
  for (const WarnedAccountMB* warning : GetMasterOf<WarnedAccountMB>().FindAll(&WarnedAccountMB::userId, player.id())) {
    // The start belongs to the period and the end does not: a warning that ends at 12:00 is no
    // longer given at 12:00 sharp.
    if (now < warning->startDate || now >= warning->endDate) continue;
    ShownWarning* shown = player.All<ShownWarning>().Find(&ShownWarning::warningId, warning->id);
    const FrequencyToDisplayType frequency = warning->frequencyToDisplay;
    if (shown && frequency == FrequencyToDisplayType::OnlyOnce) continue;
    // Compares calendar dates, not elapsed hours: shown at 23:50, the warning is due again at
    // 00:10. A frequency other than these two passes both checks and is shown at each new session.
    if (shown && frequency == FrequencyToDisplayType::OncePerDay && shown->lastShown.Date() == now.Date()) continue;
    (shown ? *shown : player.All<ShownWarning>().Add({.warningId = warning->id})).lastShown = now;
    due.push_back({warning->id, warning->warningTitle, warning->warningText});
  }
  return due;
}

NewSessionApiResponse NewSession(Call& call, const NewSessionApiRequest& request) {
  const std::optional<Player> player = call.FindPlayer(request.userId);
  // An unknown user and a wrong client key get the same answer. The test for an empty player must
  // stay first, since the second one dereferences it.
  if (!player || !IsInstallationOf(*player, request.clientKey)) Refuse("invalid login info");
  NewSessionApiResponse response;
  response.sessionToken = OpenSession(*player);
  response.userWarningInfoList = TakeDueWarnings(*player);
  response.isDebugUser = IsDebugUser(*player);
  return response;
}

// Getting past the checks that every call meets is the whole answer.
void CheckStatus(Call&, const ServerStatusApiRequest&) {}

// A client has no session token until NewSession has answered, so the calls that lead up to it are
// registered apart from CheckStatus.
const PublicEndpoints kPublicEndpoints{Discover, CreateUser, NewSession};
const Endpoints kEndpoints{CheckStatus};

}  // namespace
}  // namespace velmora::devserver

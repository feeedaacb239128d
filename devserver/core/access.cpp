/*
 * Decides whether a player's call may go ahead, and says no by throwing, so a normal return means
 * yes. The checks run in a fixed order, and the first that fails sets the status and text the app
 * gets: a banned player hears of the ban even during maintenance. Time limits are measured on the
 * server's shiftable clock, QenEnv::Now().
 */
#include "devserver/core/access.h"

#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/access.h"

namespace velmora::devserver {
namespace {

// Numbers compare part by part, so "1.10" ({1, 10}) ranks above "1.9" ({1, 9}), which as text it
// would not. A part that does not parse counts as 0.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& part : Split(version, ".")) parts.push_back(ParseInt(part).value_or(0));
  return parts;
}

void CheckBan(Player player) {
  const BanAccountMB* ban = GetMasterOf<BanAccountMB>().Find([&](const BanAccountMB& row) {
    // An indefinite ban holds whatever its cancelDateTime; a timed one ends at that very moment.
    const bool isRunning = row.banType == BanType::PeriodSpecified && QenEnv::Now() < row.cancelDateTime;
    return row.userId == player.id() && (isRunning || row.banType == BanType::Indefinite);
  });
  if (ban) throw Refusal(WebApiStatusCode::BannedAccount, WebApiCommonError::BannedAccount, ban->comment);
}

void CheckMaintenance(Player player) {
  const Client& client = player.call().client();
  const DateTime now = QenEnv::Now();
  const MaintenanceMB* maintenance = GetMasterOf<MaintenanceMB>().Find([&](const MaintenanceMB& row) {
    // A row for DeviceType::None applies to every device.
    const bool isForDevice = row.deviceType == DeviceType::None || row.deviceType == client.deviceType;
    return isForDevice && row.startTime <= now && now < row.endTime;
  });
  const auto* exemption = GetMasterOf<MaintenanceIgnoredUserMB>().Find(&MaintenanceIgnoredUserMB::userId, player.id());
  if (!maintenance || (exemption && exemption->isEnabled)) return;
  throw Refusal(WebApiStatusCode::Maintenance, WebApiCommonError::OnMaintenance, "On maintenance",
                maintenance->display.In(client.language));
}

void CheckVersion(const Client& client) {
  const ClientVersionMB* oldest = GetMasterOf<ClientVersionMB>().Find(&ClientVersionMB::deviceType, client.deviceType);
  // A device type without a row has no oldest version, so any version passes.
  if (!oldest || VersionParts(client.version) >= VersionParts(oldest->validVersion)) return;
  throw Refusal(WebApiStatusCode::InvalidClientVersion, WebApiCommonError::RequestValidateError, "The app is too old",
                oldest->downloadUrl);
}

}  // namespace

bool IsDebugUser(Player player) {
  return player.call().surroundings().everyoneIsDebugUser || player.One<Account>().isDebugUser;
}

void CheckAccess(Player player, std::string_view path) {
  CheckBan(player);
  CheckMaintenance(player);
  CheckVersion(player.call().client());
  // The app tells a deleted user so when it asks for the user data, and must get that far.
  if (player.One<Account>().isDeleted && path != "info/status") Refuse("Specified deleted user.");
  if (path.starts_with("develop/") && !IsDebugUser(player)) Refuse("Only a debug user may call this");
}

}  // namespace velmora::devserver

/*
 * Turns an environment into base addresses and holds the one set of locations in use. API and CDN
 * bases come from separate maps in the settings, keyed by the environment's name. Current() seeds
 * the locations from the settings, and callers can change them through the reference it returns.
 */
#include "server/api/server_config.h"

#include <optional>

#include "base/format.h"
#include "base/process_state.h"

namespace velmora::ServerConfig {
namespace {

std::string BaseOf(const std::map<std::string, std::string>& bases, EnvironmentTarget target, bool hasBase) {
  if (!hasBase) throw std::invalid_argument(Format("Illegal environment target: {0}", target));
  const auto base = bases.find(ToString(target));
  // A valid environment without an entry gives an empty base, so its master address is just
  // "master-data/".
  return base == bases.end() ? "" : base->second;
}

std::optional<Locations>& HeldLocations() {
  static Resettable<std::optional<Locations>> locations;
  return *locations;
}

}  // namespace

Locations& Current() {
  std::optional<Locations>& locations = HeldLocations();
  // Filled only while nothing is held, so later calls keep what was written through the reference.
  if (!locations) {
    locations = Locations{.endPointURL = GetApiUrl(EnvironmentTarget::Production),
                          .mqClientUser = AppSettings().broker.user,
                          .mqClientPass = AppSettings().broker.password};
  }
  return *locations;
}

std::string GetApiUrl(EnvironmentTarget target) { return BaseOf(AppSettings().api, target, IsDefined(target)); }

std::string GetCdnUrl(EnvironmentTarget target) {
  using enum EnvironmentTarget;
  // BaseOf throws for any other target, even if the map names it.
  return BaseOf(AppSettings().cdn, target, target == Development || target == Staging || target == Production);
}

std::string MasterCatalogUrl(EnvironmentTarget target) { return GetApiUrl(target) + "master-data/"; }
std::string AssetBundleUrl(EnvironmentTarget target) { return GetCdnUrl(target) + "contents/asset-data/"; }
std::string ThumbnailUrl(EnvironmentTarget target) { return GetCdnUrl(target) + "contents/thumbnail-data/"; }

bool IsStaging() { return AppSettings().environment == EnvironmentTarget::Staging; }
bool IsProduction() { return AppSettings().environment == EnvironmentTarget::Production; }

}  // namespace velmora::ServerConfig

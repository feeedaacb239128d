// Preferences of the installation and its start-up.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::System {

// The installation's credential: its bytes joined with commas, encrypted under the protected key store.
class CredentialKey : public Key {
 public:
  constexpr CredentialKey(KeyName name) : Key(name, Scope::Prefixed) {}

  // Empty when there is none, or when the key that protected it is gone.
  std::vector<uint8_t> Get() const;
  // On disk when it returns.
  void Set(const std::vector<uint8_t>& bytes) const;
};

inline constexpr TextKey KeyPrefix{"system/keyprefix", Scope::Shared};
inline constexpr TextKey AppVersion{"system/appVersion", Scope::Shared};
// The developer's server configuration, as JSON.
inline constexpr TextKey INI{"system/ini", Scope::Shared};
// The version of the terms that the player agreed to.
inline constexpr IntKey TermsOfUseAgreement{"system/termsOfUseAgreement"};
inline constexpr FlagKey RevieweGuidanceAnswered{"system/reviewGuidanceAnswered"};
inline constexpr CredentialKey ClientKey{"system/clientKey"};
inline constexpr FlagKey HaveTriedFirstDownload{"system/haveTriedFirstDownload"};
// Set while the app is in the background from the nearby search.
inline constexpr FlagKey ExclusiveModeOff{"system/exclusiveModeOff"};
inline constexpr FlagKey AccountBanned{"system/accountBanned"};
inline constexpr TextKey AdvertisingId{"system/advertisingId"};
inline constexpr DateKey AssetLastCheckedTime{"system/assetLastCheckedTime"};
inline constexpr FlagKey IsActiveDebugConsole{"system/isActiveDebugConsole", true};

}  // namespace velmora::LocalPrefsUtil::System

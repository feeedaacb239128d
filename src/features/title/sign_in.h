// The steps between a session and the download, for a newcomer and for a returning player.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/observable.h"
#include "master/enums/user.h"

namespace velmora::SignIn {

struct Newcomer {
  std::string name;
  GenderType gender{};
  int64_t countryId = 0;
};

// Ends without a value, after its notice, during maintenance and for a version that is too old.
Observable<Unit> RequestServerStatusObservable();

// Whether this device may register or take over an account. If not, the player has been told.
Observable<bool> ValidateRegistrationConditionObservable();
// Nothing when the player backs out.
Observable<std::optional<Newcomer>> AskNewcomerObservable();
// False when the server refuses the name: its notice is then up, and `onRefusedName` runs when it is closed.
Observable<bool> RegisterObservable(Newcomer newcomer, std::function<void()> onRefusedName);

Observable<Unit> AcceptTermsIfNeededObservable();
// Tells the server this device's notification switches.
Observable<Unit> RegisterPushNotificationObservable();
// Obtains the advertising id, once.
Observable<Unit> CheckAdvertisingObservable();
// Both.
Observable<Unit> RegisterDeviceObservable();
// Tells the server the device's language, clock and zone, and logs them.
Observable<Unit> SendDeviceSpecificSetting();

}  // namespace velmora::SignIn

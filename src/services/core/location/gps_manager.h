// Where the player is, and the searches for players nearby.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora::VelmoraGpsManager {

// One fix. Its date is the epoch when location is refused or switched off; its coordinates are 0 when no fix came.
Observable<UserGpsInfo> GetGpsObservable();

// Each search asks the server up to five times, five seconds apart.

// The profiles of the users nearby.
Observable<std::vector<UserDataInfo>> FindMatchingObservable();
// Ends FindMatchingObservable at its next answer.
void Stop();
// Whether one of the profiles is that user's; a profile without its user record is nobody's.
bool IsAmong(const std::vector<UserDataInfo>& profiles, int64_t userId);
// Searches until that partner is among the profiles.
Observable<std::vector<UserDataInfo>> FindChallengeObservable(int64_t shareUserId);
// The user with whom a pair has formed. When none has, the player's acceptance is revoked and the id is 0 or less.
Observable<int64_t> FindAndEstablishObservable();

Observable<Unit> SetExclusiveModeObservable(bool enableExclusiveMode);
void OpenDeviceSettings();

}  // namespace velmora::VelmoraGpsManager

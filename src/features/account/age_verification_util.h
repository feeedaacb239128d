// Who must prove their age, what is hidden until they have, and the birthday on which that rests.
#pragma once

#include <vector>

#include "base/observable.h"
#include "server/context/edition.h"

namespace velmora {

struct CountryMB;
struct UserCalendarEventInfo;

namespace CountryData {
// The countries that a newcomer may register from, built in: the master table's rows do not change it.
std::vector<const CountryMB*> GetCountryList();
}  // namespace CountryData

namespace AgeVerificationUtil {

// False only abroad, when both the registered country and the device's waive it.
bool IsNeeded();
bool IsNeededBasedOnApp();
bool IsNeededBasedOnDeviceSettings();

// Whether a partner's special calendar entry is shown masked.
bool IsShowMosaic(const UserCalendarEventInfo& userCalendarEvent, bool isShareUserAgeVerified);

Observable<Unit> RegisterBirthdayIfNeededObservable();
// Offers the one correction that a birthday allows.
Observable<Unit> FixBirthdayIfNeededObservable();

}  // namespace AgeVerificationUtil

}  // namespace velmora

// The two editions of the app. The Japanese one shows server time as it is, the foreign one the device's time.
#pragma once

#include <string>

#include "base/date_time.h"

namespace velmora {

namespace AgeVerificationUtil {

bool IsJapaneseVersion();

}  // namespace AgeVerificationUtil

namespace ForeignVersionUtil {

// For display only.
DateTime ConvertDateToLocalIfNeeded(DateTime serverDate);
// When the next game day begins, as the player reads it.
DateTime GetLocalRefreshTime();
// The minutes by which the device's calendar day starts later than the server's: what abroad makes the calendar count
// the days as the player lives them (Ontario in winter is 840).
int32_t GetDateSwitchReferenceMinute();
// Whether a user's registered shift is a developer's: abroad, sign-up registers the device's own shift.
bool IsDateSwitchReferenceSetByDeveloper(int32_t dateSwitchReferenceMinute);
// To the day in the Japanese edition, to the minute abroad.
std::string GetTermText(DateTime startDate, DateTime endDate);
// A term whose end is told to the minute in every edition; the start only outside the Japanese one.
std::string GetTermTextWithEndTime(DateTime startDate, DateTime endDate);

}  // namespace ForeignVersionUtil

}  // namespace velmora

// Whether the phone's screen may dim and sleep. A long task that shows only a bar, such as the download at the start,
// keeps it awake until it ends. A desktop screen does not sleep for the app, so the setting is noted in the "screen"
// journal of the profile.
#pragma once

namespace velmora::Screen {

enum class SleepTimeout { SystemSetting, NeverSleep };

void SetSleepTimeout(SleepTimeout timeout);

}  // namespace velmora::Screen

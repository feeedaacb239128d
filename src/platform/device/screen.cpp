/*
 * Journals the requested timeout by name, with anything but NeverSleep noted as "SystemSetting".
 */
#include "platform/device/screen.h"

#include "platform/device/journal.h"

namespace velmora::Screen {

void SetSleepTimeout(SleepTimeout timeout) {
  const char* value = timeout == SleepTimeout::NeverSleep ? "NeverSleep" : "SystemSetting";
  Journal::Write("screen", {"setSleepTimeout", {{"sleepTimeout", value}}});
}

}  // namespace velmora::Screen

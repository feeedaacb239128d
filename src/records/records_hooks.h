// What src/records asks of whoever keeps the server's time: the app fills it in with the time of the last answer plus
// what has passed since, the development server with its own clock. Until then the time is the machine's, shifted to
// the server's zone. It is filled as the program starts, before any thread reads the time.
#pragma once

#include "base/date_time.h"
#include "base/hook.h"
#include "records/qen_env.h"

namespace velmora {

struct RecordsHookTable {
  Hook<DateTime()> serverNow = [] { return DateTime::SystemUtcNow() + QenEnv::kUtcOffset; };
};

RecordsHookTable& RecordsHooks();

}  // namespace velmora

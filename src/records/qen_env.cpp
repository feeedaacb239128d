#include "records/qen_env.h"

#include <ctime>

#include "records/records_hooks.h"

namespace velmora::DateUtil {

DateTime Now() { return RecordsHooks().serverNow(); }

DateTime LocalEpoch() {
  const std::time_t epoch = 0;
  std::tm local{};
  localtime_r(&epoch, &local);
  return Epoch().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace velmora::DateUtil

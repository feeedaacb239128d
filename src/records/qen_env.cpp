#include "records/qen_env.h"

#include <ctime>
#include <mutex>

namespace velmora::DateUtil {
namespace {

struct SharedProvider {
  std::mutex mutex;
  DateTimeProvider provider;
};

SharedProvider& Shared() {
  static SharedProvider shared;
  return shared;
}

DateTimeProvider CurrentProvider() {
  const std::lock_guard lock(Shared().mutex);
  return Shared().provider;
}

}  // namespace

void SetDateTimeProvider(DateTimeProvider provider) {
  const std::lock_guard lock(Shared().mutex);
  Shared().provider = std::move(provider);
}

DateTime Now() {
  const DateTimeProvider provider = CurrentProvider();
  return provider ? provider() : DateTime::SystemUtcNow() + QenEnv::kUtcOffset;
}

DateTime LocalEpoch() {
  const std::time_t epoch = 0;
  std::tm local{};
  localtime_r(&epoch, &local);
  return Epoch().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace velmora::DateUtil

// Puts the signed-in user on later crash reports.
#pragma once

#include <string>

#include "platform/device/measurement.h"

namespace velmora::CrashReportUtil {

inline void SetUserId(int64_t userId) { CrashReportService::SetUserId(std::to_string(userId)); }

}  // namespace velmora::CrashReportUtil

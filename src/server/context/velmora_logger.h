// The client log: "log/client-log.txt" in the profile folder, which goes to the server with the next session.
// It takes the collected levels of base/log.h and every user-activity record. Any thread may call it.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_log.h"

namespace velmora::VelmoraLogger {

// Starts collecting what is logged. Lines still go on to the sink that was there before.
void Install();
// Collects every level from now on, not errors alone.
void SetLogOutBitToDebug();

void LogException(const std::exception& exception);
// A failed check that went on: an Assert line.
void LogAssert(std::string_view message);

// Appends a finished line, whatever is being collected.
void AddLine(const std::string& line);

template <std::derived_from<UserActivityLogBase> Record>
void AddUserActivityLog(const Record& record) {
  AddLine(ClientLogUtil::GetAppendedText(ClientLogUtil::LogType::UserActivity, record));
}

std::vector<ClientLog> GetLog();
void Clear();

}  // namespace velmora::VelmoraLogger

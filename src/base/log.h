// The one way to log, from any layer and any thread. The app installs a sink; until then lines go to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace velmora {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink and returns the one before it, so that a new sink can pass lines on.
LogSink SetLogSink(LogSink sink);

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace velmora

/*
 * Sends each log line to one replaceable sink kept in a process-wide channel. The three log
 * functions add a level and go through Write, which holds the channel's lock while the sink runs,
 * so lines from several threads reach it one at a time.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velmora {
namespace {

void PrintProblems(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) return;
  // The view need not end in a null character, so its length goes in as the precision.
  std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning", static_cast<int>(message.size()),
               message.data());
}

struct Channel {
  std::recursive_mutex mutex;  // A sink may itself log.
  LogSink sink = PrintProblems;
};

// Never destroyed, so that destructors which run at exit can still log.
Channel& TheChannel() {
  static Channel& channel = *new Channel;
  return channel;
}

void Write(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(TheChannel().mutex);
  TheChannel().sink(level, message);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(TheChannel().mutex);
  return std::exchange(TheChannel().sink, std::move(sink));
}

void Log(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

}  // namespace velmora

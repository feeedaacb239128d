// A sink that a test puts in front of the log, to read or to silence its lines, until the end of the scope: then the
// one before it is back, however the test ends. The way for a test to see the log; the errors that a test is about are
// allowed by name instead (logged_errors.h).
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"

namespace velmora {

class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink sink) : _before(SetLogSink(std::move(sink))) {}
  ~ScopedLogSink() { SetLogSink(std::move(_before)); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  // What the sink passes on goes here: the sink that was in front before, which fails a test on an error.
  void PassOn(LogLevel level, std::string_view line) const {
    if (_before) _before(level, line);
  }

 private:
  LogSink _before;
};

// Keeps the lines it is asked for, from whichever thread logs them, and passes every line on, until the end of the
// scope.
class LoggedLines {
 public:
  using Keeps = std::function<bool(LogLevel level, std::string_view line)>;

  explicit LoggedLines(Keeps keeps) : _keeps(std::move(keeps)) {}
  // The lines that begin so.
  explicit LoggedLines(std::string prefix)
      : LoggedLines(
            [prefix = std::move(prefix)](LogLevel, std::string_view line) { return line.starts_with(prefix); }) {}

  std::vector<std::string> lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
  }

 private:
  Keeps _keeps;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  ScopedLogSink _sink{[this](LogLevel level, std::string_view line) {
    if (_keeps(level, line)) {
      const std::scoped_lock lock(_mutex);
      _lines.emplace_back(line);
    }
    _sink.PassOn(level, line);
  }};
};

}  // namespace velmora

// A sink that a test puts in front of the log, to read or to silence its lines, until the end of the scope: then the
// one before it is back, however the test ends. The way for a test to see the log; the errors that a test is about are
// allowed by name instead (logged_errors.h).
#pragma once

#include <utility>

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

}  // namespace velmora

#include "tests/support/logged_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/log.h"

namespace velmora {
namespace {

struct Errors {
  std::mutex mutex;
  std::vector<std::string> allowed;
  std::map<std::string, int> timesAllowed;
  std::vector<std::string> logged;
};

Errors& TheErrors() {
  static Errors& errors = *new Errors;
  return errors;
}

void Note(LogLevel level, std::string_view message) {
  // What the test asked for is no news.
  if (level == LogLevel::Info || (level == LogLevel::Error && IsErrorAllowed(message))) return;
  std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning", static_cast<int>(message.size()),
               message.data());
  if (level != LogLevel::Error) return;
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  errors.logged.emplace_back(message);
}

// What was logged after a test ended, by a reset or another thread, counts for the next.
class ErrorsFailTheTest : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    std::vector<std::string> logged;
    {
      Errors& errors = TheErrors();
      const std::scoped_lock lock(errors.mutex);
      logged = std::exchange(errors.logged, {});
    }
    for (const std::string& error : logged) {
      if (!IsErrorAllowed(error)) ADD_FAILURE() << "An error was logged that the test did not allow: " << error;
    }
    Errors& errors = TheErrors();
    const std::scoped_lock lock(errors.mutex);
    errors.allowed.clear();
    errors.timesAllowed.clear();
  }
};

}  // namespace

void AllowError(std::string part) {
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  errors.allowed.push_back(std::move(part));
}

bool IsErrorAllowed(std::string_view error) {
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  const auto allowing =
      std::ranges::find_if(errors.allowed, [&](const std::string& part) { return error.find(part) != error.npos; });
  if (allowing == errors.allowed.end()) return false;
  ++errors.timesAllowed[*allowing];
  return true;
}

std::map<std::string, int> TimesErrorsWereAllowed() {
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  return errors.timesAllowed;
}

void FailTestsThatLogErrors() {
  SetLogSink(Note);
  // Appended after the printer, so that the printer reports the test's end with these failures in it.
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorsFailTheTest);
}

}  // namespace velmora

#include "tests/support/logged_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"

namespace velmora {
namespace {

// A part that an error may contain anywhere, or a pattern that it must fit whole.
struct Allowance {
  std::string text;
  bool isPattern = false;

  bool Allows(std::string_view error) const { return isPattern ? Fits(error, text) : error.find(text) != error.npos; }

  // '*' matches any run, backtracking to the last star on a mismatch.
  static bool Fits(std::string_view text, std::string_view pattern) {
    size_t at = 0, next = 0;
    std::optional<std::pair<size_t, size_t>> star;  // Where the last star was, and where its run ends.
    while (at < text.size()) {
      if (next < pattern.size() && pattern[next] == '*') {
        star = {next++, at};
      } else if (next < pattern.size() && pattern[next] == text[at]) {
        ++next, ++at;
      } else if (star) {
        next = star->first + 1;
        at = ++star->second;
      } else {
        return false;
      }
    }
    while (next < pattern.size() && pattern[next] == '*') ++next;
    return next == pattern.size();
  }
};

struct Errors {
  std::mutex mutex;
  std::vector<Allowance> allowed;
  std::map<std::string, int> timesAllowed;
  std::vector<std::string> logged;
};

Errors& TheErrors() {
  static Errors& errors = *new Errors;
  return errors;
}

// The app goes on without a picture, template or sound it does not hold and only warns of it; a test fails on it as
// on an error all the same.
bool FailsTheTest(LogLevel level, std::string_view message) {
  return level == LogLevel::Error || (level == LogLevel::Warning && message.starts_with("Fail LoadAsset"));
}

void Note(LogLevel level, std::string_view message) {
  // What the test asked for is no news.
  if (level == LogLevel::Info || (FailsTheTest(level, message) && IsErrorAllowed(message))) return;
  std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning", static_cast<int>(message.size()),
               message.data());
  if (!FailsTheTest(level, message)) return;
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
  errors.allowed.push_back({std::move(part)});
}

void AllowErrorLike(std::string pattern) {
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  errors.allowed.push_back({std::move(pattern), /*isPattern=*/true});
}

bool IsErrorAllowed(std::string_view error) {
  Errors& errors = TheErrors();
  const std::scoped_lock lock(errors.mutex);
  const auto allowing =
      std::ranges::find_if(errors.allowed, [&](const Allowance& allowance) { return allowance.Allows(error); });
  if (allowing == errors.allowed.end()) return false;
  ++errors.timesAllowed[allowing->text];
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

// Fixtures for the server connection without its screens: the hooks write down what they were asked to do.
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/hold.h"
#include "base/log.h"
#include "base/observable.h"
#include "platform/net/http.h"
#include "server/context/settings.h"
#include "tests/server/scripted_server.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"
#include "tests/support/temporary_profile.h"

namespace velmora {

class ClientTest : public testing::Test {
 protected:
  ClientTest();
  ~ClientTest() override;

  void UseSettings(Settings settings);

  // Runs frames until the condition holds. The clock stands still while real work is under way.
  void RunUntil(const std::function<bool()>& condition);
  // Runs until the subscription has ended in any way.
  void Finish(const Subscription& subscription);

  template <class T>
  T Await(const Observable<T>& source) {
    std::optional<T> result;
    Finish(source.Subscribe([&](const T& value) { result = value; }));
    return result.value();
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  std::string Logged() const;

  TemporaryProfile profile{{"--language", "en"}};
  HoldCounter loadingView;
  // Dialogs by their title, and "title" for a return to it.
  std::vector<std::string> events;
  bool answersYes = true;

 private:
  void FillHooks();

  mutable std::mutex _logMutex;
  std::string _logged;
  ScopedLogSink _sink{[this](LogLevel level, std::string_view line) {
    {
      const std::scoped_lock lock(_logMutex);
      _logged.append(line).append("\n");
    }
    if (level == LogLevel::Error) _sink.PassOn(level, line);
  }};
};

// A known installation with a session, whose server is scripted.
class ScriptedClientTest : public ClientTest {
 protected:
  static constexpr int64_t kUserId = 7;

  ScriptedClientTest();

  TestCertificate root = TestCertificate::Root("Root");
  ScriptedServer server{root.Issue()};
};

}  // namespace velmora

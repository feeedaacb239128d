// The levers that tests pull: faults, the clock, the log of requests, and acting for a user.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/host/control_records.h"

namespace velmora::devserver {

class Api;

// The latest requests, bounded in number and in the memory they hold, so that a long run cannot fill the memory,
// however many headers or how large a body its requests have. Not safe to use from several threads.
class RequestLog {
 public:
  // By default enough for the longest journey; a run of many players keeps only the latest.
  explicit RequestLog(size_t requestsAtMost = 10'000, size_t bytesAtMost = size_t{64} << 20)
      : _requestsAtMost(requestsAtMost), _bytesAtMost(bytesAtMost) {}

  void Add(LoggedRequest request);
  std::vector<LoggedRequest> Read() const;
  void Clear();

  // A request as it is kept: its headers as one text.
  struct Kept {
    LoggedRequest request;  // Without its headers.
    std::string headers;
  };

 private:
  size_t _requestsAtMost;
  size_t _bytesAtMost;
  std::deque<Kept> _kept;
  size_t _bytes = 0;
};

// Safe to use from any thread.
class Controls {
 public:
  Controls(Api& api, std::string token) : _api(api), _token(std::move(token)) {}

  // Returns the answer as JSON. Throws for a wrong token, an unknown name or a malformed body.
  std::string Handle(std::string_view token, std::string_view name, std::string_view body);

  // Logs a request and returns the fault that it meets. A stall is waited out here.
  std::optional<Fault> Intercept(LoggedRequest request);
  // Waits for the fault's duration, or until the faults are cleared.
  void WaitOut(const Fault& fault);

 private:
  template <class... Commands>
  std::string Dispatch(std::string_view name, std::string_view body);

  void Run(Fault fault);
  void Run(ClearFaults);
  std::string Run(MoveClock command);
  std::string Run(SetEventPhase command);
  std::string Run(ReadLog command);
  void Run(KeepLog command);
  std::string Run(ReadQueryWork);
  std::string Run(ListUsers);
  void Run(SetDebugUser command);
  void Run(EndSession command);
  void Run(SetCertImageStatus command);
  std::string Run(ReadUserData command);
  std::string Run(CallOnBehalf command);
  void Run(EndAgeReview command);
  void Run(FixGachaSeed command);
  void Run(Collect command);
  void Run(DeliverToPresentBox command);
  void Run(FailDatabaseWrites command);
  void WaitOut(std::unique_lock<std::mutex>& lock, const Fault& fault);

  Api& _api;
  std::string _token;
  std::mutex _mutex;
  std::condition_variable _faultsCleared;
  int _clearCount = 0;
  struct ArmedFault {
    Fault fault;
    std::set<std::string> pathsMet;  // For a fault that meets each path once.
    int32_t passesLeft = 0;
  };
  std::vector<ArmedFault> _faults;
  // The latest requests only, so that a long run does not fill the memory.
  RequestLog _log;
  bool _keepsLog = true;
};

}  // namespace velmora::devserver

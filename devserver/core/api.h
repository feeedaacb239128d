// Turns a request into an envelope: checks who is calling, runs the handler in one transaction and reports the outcome.
// A call sent again is answered with what its first sending was answered, and not applied twice.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/core/call.h"
#include "devserver/core/fair_line.h"
#include "devserver/core/outbox.h"

namespace velmora::devserver {

struct ApiRequest {
  std::string path;  // Without slashes at its ends.
  std::string body;
  Client client;
  std::string sessionToken;
  std::string onetimeToken;
  // The same for each sending of one call; empty from a client that sends none.
  std::string requestId;
  // Set by the test controls only, in place of a session.
  int64_t onBehalfOfUserId = 0;
};

struct ApiAnswer {
  std::string envelope;
  TimeSpan delay;
};

struct Endpoint;

// The request record of a call, read before the calls' lock is taken, or why it could not be read, which is told where
// the handler would have run.
struct ReadRequest {
  const Endpoint* endpoint = nullptr;
  std::shared_ptr<const void> record;
  std::exception_ptr failure;
};

// Safe to use from any thread. Calls run one at a time, their callers taking turns; their slow work that touches no
// stored data, and what they publish, do not hold up the others.
class Api {
 public:
  // Makes the server's clock the one that QenEnv reads.
  explicit Api(Surroundings surroundings);
  ~Api();

  ApiAnswer Answer(const ApiRequest& request);
  static std::string ErrorEnvelope(WebApiStatusCode status, ApiErrorInfo error);

  // Takes the rankings' lines anew from everyone's rows, as the rules and the master data now give them.
  void TakeStandingsAnew();
  // Runs `work` like a handler that has no caller.
  void Transact(const std::function<void(Call&)>& work);
  std::optional<std::string> LoadFile(std::string_view path);
  // The shift is stored, so time does not run backward when the server is restarted.
  void MoveClock(TimeSpan shift);

 private:
  // Under the lock, with the slow work done so far.
  ApiAnswer AnswerWith(const ApiRequest& request, const ReadRequest& read, const Prepared& prepared);
  static ApiAnswer FailedAnswer(std::string_view path, std::string_view why);
  std::string RunEndpoint(const ApiRequest& request, const ReadRequest& read, Call& call, ApiResponse& envelope);

  Surroundings _surroundings;
  // The calls' lock, taken by the callers in turn: address by address, and player by player behind one address.
  TakingTurns _turns;
  std::atomic<int64_t> _clockShiftTicks;
  Outbox _outbox;
};

}  // namespace velmora::devserver

// A real development server for one test, on a free port and in a temporary folder.
//
//   DevServer server;
//   ApiUser mio = server.NewUser("Mio", GenderType::Female);
//   server.Grant(mio.id(), {{.itemType = ItemType::Seed, .itemId = 10130001, .num = 3}});
//   server.Inject({.path = "farm/plant", .kind = FaultKind::DropAnswer});
//   const FarmPlantApiResponse planted = mio.Call(FarmPlantApiRequest{.userSeedId = ...});
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "devserver/host/control_records.h"
#include "records/api_base.h"
#include "tests/support/child_process.h"

namespace velmora {

class ApiUser;
class TestBroker;
using devserver::CertificateFault;
using devserver::Fault;
using devserver::FaultKind;
using devserver::LoggedRequest;

// The request id that a sending of a call carried, if it carried one.
std::optional<std::string> RequestIdOf(const LoggedRequest& request);

// Throws with the server's message unless the envelope is a success.
void RequireSuccess(std::string_view path, const ApiResponse& envelope);

class DevServer {
 public:
  struct Options {
    const TestBroker* broker = nullptr;  // Without one, "mq/requestQueue" names the port 0.
    std::string brokerFolder;            // In place of a broker's own: a folder with the account.json of one.
    bool everyoneIsDebugUser = false;
    CertificateFault certificateFault = CertificateFault::None;
    std::string contentFolder;                       // In place of the build's content/served.
    std::optional<DateTime> clock;                   // Where the server's clock stands when it is first started.
    bool mayLogErrors = false;                       // For a test that makes the server fail on purpose.
    std::map<std::string, std::string> environment;  // Set for the server alone, over what this process has.
    // The bounds of what one address's accounts may do; by default none, as tests make many from one address.
    int64_t signUpsPerHour = 0;
    int64_t newAccountBytesPerDay = 0;
  };

  DevServer() : DevServer(Options{}) {}
  explicit DevServer(Options options);
  // Fails the test if a handler has met an unexpected error.
  ~DevServer();

  // After a stop it comes back on the same port with the same state, but without faults or a log of requests.
  void Start();
  void Stop() { _process.reset(); }

  const std::string& folder() const { return _folder.path(); }
  int port() const { return _port; }
  // That of the server's process while it runs.
  int processId() const { return _process ? _process->id() : 0; }
  std::string url() const { return Format("https://localhost:{0}/", _port); }
  // The file to give an app as --settings.
  std::string settingsPath() const { return folder() + "/settings.json"; }

  // Controls.

  DateTime Now() { return MoveClock({}); }
  DateTime MoveClock(TimeSpan shift) { return Control<DateTime>(devserver::MoveClock{shift}); }
  // Puts a row of an event table, such as "collectionEvent", in a phase now.
  DateTime SetEventPhase(std::string table, int64_t id, devserver::EventPhase phase) {
    return Control<DateTime>(devserver::SetEventPhase{std::move(table), id, phase});
  }
  void Inject(const Fault& fault) { Control(fault); }
  // Refuses the next call to a path as its handler would.
  void RefuseNext(std::string path, std::string message) {
    Inject({.path = std::move(path), .error = {.message = std::move(message)}});
  }
  // Refuses the first call to each path that the pattern matches, once each, until the faults are cleared.
  void RefuseEachPathOnce(std::string pattern, std::string message) {
    Inject({.path = std::move(pattern), .error = {.message = std::move(message)}, .isOncePerPath = true});
  }
  // Also lets stalled calls go on.
  void ClearFaults() { Control(devserver::ClearFaults{}); }
  void EndSession(int64_t userId) { Control(devserver::EndSession{userId}); }
  // Every gacha draw starts from the seed, so the same draw gives the same items; without one, chance returns.
  void FixGachaSeed(std::optional<int64_t> seed) {
    Control(devserver::FixGachaSeed{.isFixed = seed.has_value(), .seed = seed.value_or(0)});
  }
  void SetDebugUser(int64_t userId) { Control(devserver::SetDebugUser{userId}); }
  void EndAgeReview(int64_t userId, CertImageStatusType status, int32_t ngReason = 0) {
    Control(devserver::EndAgeReview{userId, status, ngReason});
  }
  // Sets the state of the review at once, whatever it was; for a player who never sent a document too.
  void SetCertImageStatus(int64_t userId, CertImageStatusType status = CertImageStatusType::DoneOK) {
    Control(devserver::SetCertImageStatus{userId, status});
  }

  // Every write of the server's database fails from now on, as on a full disk, or none does.
  void FailDatabaseWrites(bool fails) { Control(devserver::FailDatabaseWrites{fails}); }

  // Those whose path starts with `prefix`, since the start or ClearRequests.
  std::vector<LoggedRequest> Requests(std::string_view prefix = {});
  void ClearRequests() { Control(devserver::ReadLog{.clears = true}); }
  void KeepRequests(bool keeps) { Control(devserver::KeepLog{.keeps = keeps}); }

  // Any user, an app's included. None of these disturbs the user's session, and the changes reach the user's device
  // with its next answer.

  // The work of the server's queries so far, in SQLite's steps: what a call reads is the growth across it.
  int64_t QueryWork() { return Control<int64_t>(devserver::ReadQueryWork{}); }
  std::vector<int64_t> UserIds() { return Control<std::vector<int64_t>>(devserver::ListUsers{}); }
  UserDataInfo UserData(int64_t userId, int64_t userGardenId = 0);
  void Grant(int64_t userId, std::vector<ItemMI> items);
  // Returns the id of their shared garden.
  int64_t Pair(int64_t parentId, int64_t childId);
  // Completes a task and all that lead to it. That of a shared garden needs the garden's id.
  void CompleteTask(int64_t userId, int64_t taskId, int64_t userGardenId = 0);
  // Enters a crop, material or animal in the user's picture book as a harvest, a dig or a catch would, and no more.
  void Collect(int64_t userId, PicturebookCategoryType category, int64_t targetId, int32_t num = 1,
               QualityType quality = QualityType::C) {
    Control(devserver::Collect{userId, category, targetId, num, quality});
  }

  // Lays an item in the user's present box as from its ownerUserId: by default a partner's share of hearts, which the
  // server makes no other way.
  void DeliverToPresentBox(int64_t userId, ItemMI item, ReceiveType receiveType = ReceiveType::Share) {
    Control(devserver::DeliverToPresentBox{userId, std::move(item), receiveType});
  }

  // Throws if the call is refused.
  template <class Request>
  typename Request::Response CallAs(int64_t userId, const Request& request) {
    using Envelope = ApiResponseOf<typename Request::Response>;
    auto envelope =
        Control<Envelope>(devserver::CallOnBehalf{userId, std::string(Request::kEndpoint), ToJson(request)});
    RequireSuccess(Request::kEndpoint, envelope);
    return std::move(*envelope.result);
  }

  // A registered user without an app, with a session of its own.
  ApiUser NewUser(const std::string& name = "Mio", GenderType gender = GenderType::Female);

  // Plain HTTPS.

  struct HttpAnswer {
    int status = 0;  // 0 if there was no whole answer.
    std::string body;
    // Why there was none: the connection refused, the time to read run out, and the like.
    std::string failure;
  };
  HttpAnswer Get(const std::string& path) const;
  // `from` is the loopback address the call comes from, such as 127.0.0.2; empty for the usual one.
  HttpAnswer Post(const std::string& path, const std::string& body,
                  const std::map<std::string, std::string>& headers = {}, const std::string& from = {}) const;

 private:
  std::string SendControl(std::string_view name, const std::string& body) const;

  template <class Result = JsonValue, class Command>
  Result Control(const Command& command) {
    return FromJson<Result>(SendControl(Command::kName, ToJson(command)));
  }

  Options _options;
  TemporaryFolder _folder;
  int _port = 0;
  std::optional<ChildProcess> _process;
};

// A user who speaks to the server as the app does, with tokens and all.
class ApiUser {
 public:
  // A new installation with an open session, not yet registered.
  explicit ApiUser(DevServer& server);

  int64_t id() const { return _id; }
  void OpenSession();

  // Fills in the user's id and garden, unless the request has its own.
  template <class Request>
  ApiResponseOf<typename Request::Response> Try(Request request) {
    if constexpr (std::is_base_of_v<VelmoraApiRequest, Request>) {
      VelmoraApiRequest& ids = request;
      if (ids.userId == 0) ids.userId = _id;
      if (ids.userGardenId == 0) ids.userGardenId = currentGardenId;
    }
    return FromJson<ApiResponseOf<typename Request::Response>>(Post(std::string(Request::kEndpoint), ToJson(request)));
  }

  // Throws if the call is refused.
  template <class Request>
  typename Request::Response Call(Request request) {
    auto envelope = Try(std::move(request));
    RequireSuccess(Request::kEndpoint, envelope);
    return std::move(*envelope.result);
  }

  // The message of the refusal; empty if the call succeeds.
  template <class Request>
  std::string RefusalOf(Request request) {
    return Try(std::move(request)).error.value_or(ApiErrorInfo()).message;
  }

  // Returns the envelope as text. Throws if there is none.
  std::string Post(const std::string& path, const std::string& body);
  // The same, without opening another session when the one it has has ended.
  std::string PostOnce(const std::string& path, const std::string& body);

  // The stored state, with the current garden.
  UserDataInfo Data() const { return _server->UserData(_id, currentGardenId); }

  int64_t currentGardenId = 0;  // 0 is the own garden.
  Bytes clientKey;
  std::string sessionToken;
  std::string onetimeToken;
  // Sent with every call, as an app sends it with each sending of one call; none when empty.
  std::string requestId;
  // The loopback address the calls come from, as another device on another network; empty for the usual one.
  std::string address;

 private:
  DevServer* _server;
  int64_t _id = 0;
};

}  // namespace velmora

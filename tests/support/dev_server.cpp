/*
 * Runs the development server as a child process and plays users against it over HTTPS. DevServer
 * starts the program, learns its port from a file and steers it through control calls that carry a
 * token from the server's folder. ApiUser signs up, opens a session and sends game calls, carrying
 * the session token and the latest one-time token from call to call. Both go through
 * DevServer::Post and Send, where a missing answer becomes a failure text; their callers tell it
 * by a status of 0 and throw.
 */
#include "tests/support/dev_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/crypto.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/login.h"
#include "records/endpoints/tutorial.h"
#include "rules/game_calendar.h"
#include "tests/support/broker.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int kReadSeconds = 60;

// Certificates are the business of the app's own client; this one must also reach a server that shows a bad one.
DevServer::HttpAnswer Send(int port, const std::function<httplib::Result(httplib::SSLClient&)>& send,
                           const std::string& from = {}) {
  // A new client for each request, so no connection outlives a restart of the server.
  httplib::SSLClient client("127.0.0.1", port);
  // Binds the local end to this address, so that the server sees the request come from it.
  if (!from.empty()) client.set_interface(from);
  client.enable_server_certificate_verification(false);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(kReadSeconds);
  const httplib::Result result = send(client);
  if (!result) {
    const httplib::Error error = result.error();
    return {.failure = error == httplib::Error::Read ? Format("no answer within {0} s", kReadSeconds)
                                                     : httplib::to_string(error)};
  }
  return {result->status, result->body};
}

}  // namespace

// Turns a refusal inside the envelope into an exception. An envelope without error details still
// throws, with an empty ApiErrorInfo in the text.
void RequireSuccess(std::string_view path, const ApiResponse& envelope) {
  if (envelope.status == WebApiStatusCode::OK) return;
  throw std::runtime_error(Format("{0} was refused: {1}", path, envelope.error.value_or(ApiErrorInfo()).ToString()));
}

DevServer::DevServer(Options options) : _options(std::move(options)) {
  // Writing to a connection that the server has cut must not end the test.
  std::signal(SIGPIPE, SIG_IGN);
  Start();
  _options.clock.reset();  // A restart finds the clock where it was.
  // Starting just after the date switch keeps a test's hours of play inside one game day, whatever the hour it runs
  // at; a test that wants the switch moves the clock over it itself. The hour of the switch is a constant of the
  // content, which the test reads from the shipped pack unless it has chosen its own.
  if (MasterRecord::AssetsFolder().empty()) UseShippedMaster();
  const DateTime now = Now();
  // If the day switches at 04:00 and it is 20:00, the clock moves on by 9 hours, to 05:00.
  MoveClock(DateTimeExtends::GetStartOfNextDay(now).AddHours(1) - now);
}

DevServer::~DevServer() {
  // Stopped before the log is read, so that what the server writes on its way out is in it.
  Stop();
  const std::string log = TryReadFile(folder() + "/log").value_or("");
  // The line break put in front lets an error on the very first line match too, while the word
  // inside a line does not count.
  const bool hasError = !_options.mayLogErrors && Contains("\n" + log, "\nerror: ");
  // A sanitizer report fails the test even where logged errors are allowed. The failure added here
  // also makes the log print below.
  if (hasError || Contains(log, "Sanitizer")) ADD_FAILURE() << "The server met an error";
  if (testing::Test::HasFailure()) std::printf("The server's log:\n%s", log.c_str());
}

// Serves for the first start and for restarts: the folder stays the same, and the port read at the
// end is passed to the next process, so a restarted server is asked for the same address.
void DevServer::Start() {
  Stop();
  std::vector<std::string> command = {ExecutableFolder() + "/velmora-devserver",
                                      "--controls",
                                      "--data",
                                      folder(),
                                      "--port",
                                      std::to_string(_port),
                                      "--certificate",
                                      EnumName(_options.certificateFault)};
  if (_options.broker) command.insert(command.end(), {"--broker", _options.broker->folder()});
  if (!_options.brokerFolder.empty()) command.insert(command.end(), {"--broker", _options.brokerFolder});
  if (!_options.contentFolder.empty()) command.insert(command.end(), {"--content", _options.contentFolder});
  if (_options.everyoneIsDebugUser) command.push_back("--debug-users");
  if (_options.clock) command.insert(command.end(), {"--clock", _options.clock->ToString()});
  command.insert(command.end(), {"--sign-ups-per-hour", std::to_string(_options.signUpsPerHour), "--new-account-bytes",
                                 std::to_string(_options.newAccountBytesPerDay)});

  const std::string portFile = folder() + "/port";
  // A port file left by the last run would end the wait at once, before the new server listens.
  RemovePath(portFile);
  _process.emplace(command, folder() + "/log", _options.environment).WaitForFile(portFile);
  _port = ParseInt(ReadFile(portFile)).value();
}

DevServer::HttpAnswer DevServer::Get(const std::string& path) const {
  return Send(_port, [&](httplib::SSLClient& client) { return client.Get("/" + path); });
}

DevServer::HttpAnswer DevServer::Post(const std::string& path, const std::string& body,
                                      const std::map<std::string, std::string>& headers,
                                      const std::string& from) const {
  return Send(
      _port,
      [&](httplib::SSLClient& client) {
        // The path comes without slashes at its ends: control/name is sent to /control/name/.
        return client.Post("/" + path + "/", httplib::Headers(headers.begin(), headers.end()), body,
                           "application/json");
      },
      from);
}

// Posts to the server's control path with the token it keeps in its folder. No answer and a status
// other than 200 both throw, so what is returned is the body of a success.
std::string DevServer::SendControl(std::string_view name, const std::string& body) const {
  const HttpAnswer answer = Post(Format("control/{0}", name), body,
                                 {{devserver::kControlTokenHeader, ReadFile(folder() + "/control-token")}});
  if (answer.status == 0) throw std::runtime_error(Format("The control {0} failed: {1}", name, answer.failure));
  if (answer.status != 200)
    throw std::runtime_error(Format("The control {0} failed with status {1}: {2}", name, answer.status, answer.body));
  return answer.body;
}

std::optional<std::string> RequestIdOf(const LoggedRequest& request) {
  // The name is lowered because the lookup is exact and the log is searched by lower-case names.
  const auto id = request.headers.find(ToLower(VornApiHeaderNames::kRequestId));
  if (id == request.headers.end()) return std::nullopt;
  return id->second;
}

// Reads the whole log and drops what does not begin with the prefix; an empty prefix keeps
// everything.
std::vector<LoggedRequest> DevServer::Requests(std::string_view prefix) {
  auto requests = Control<std::vector<LoggedRequest>>(devserver::ReadLog{});
  std::erase_if(requests, [prefix](const LoggedRequest& request) { return !request.path.starts_with(prefix); });
  return requests;
}

UserDataInfo DevServer::UserData(int64_t userId, int64_t userGardenId) {
  return Control<UserDataInfo>(devserver::ReadUserData{userId, userGardenId});
}

void DevServer::Grant(int64_t userId, std::vector<ItemMI> items) {
  CallAs(userId, DevelopIncreaseSelectedItemListApiRequest{.itemList = std::move(items)});
}

int64_t DevServer::Pair(int64_t parentId, int64_t childId) {
  const auto response = CallAs(parentId, DevelopPairOfferAndAcceptApiRequest{.shareUserId = childId});
  // The garden is found in the parent's list by the child it is shared with, and its id is what
  // other calls take as userGardenId.
  return std::ranges::find(response.userData->userGardenList, childId, &UserGardenInfo::shareUserId)->id;
}

void DevServer::CompleteTask(int64_t userId, int64_t taskId, int64_t userGardenId) {
  DevelopStageSkipApiRequest request{.targetTaskId = taskId};
  request.userGardenId = userGardenId;
  CallAs(userId, request);
}

// Creating the ApiUser already signs up and opens a session; the tutorial call then adds the name
// and gender, and needs that session.
ApiUser DevServer::NewUser(const std::string& name, GenderType gender) {
  ApiUser user(*this);
  TutorialRegisterUserApiRequest request;
  request.name = name;
  request.gender = gender;
  user.Call(request);
  return user;
}

ApiUser::ApiUser(DevServer& server) : _server(&server) {
  const std::string random = SecureRandomBytes(112);
  CreateUserApiRequest request;
  // The key is random bytes followed by their own MD5. It is kept in the object as well, because
  // OpenSession has to present the same key each time.
  request.clientKey = clientKey = ToBytes(random + Md5(random));
  request.uuid = NewGuid();
  // The id must be known before OpenSession, which sends it.
  _id = Call(request).userId;
  OpenSession();
}

void ApiUser::OpenSession() {
  NewSessionApiRequest request;
  request.clientKey = clientKey;
  request.userId = _id;
  sessionToken = Call(request).sessionToken;
}

std::string ApiUser::Post(const std::string& path, const std::string& body) {
  std::string envelope = PostOnce(path, body);
  // As the app does, a user whose session has ended, as it does when the clock moves on a day, opens another and sends
  // the call again.
  const ApiResponse read = FromJson<ApiResponse>(envelope);
  // Only this message leads to a new session; another Unauthorized answer goes back to the caller
  // as it is. The call is repeated once, and the second answer is returned whatever it says.
  if (read.status == WebApiStatusCode::Unauthorized && read.error && read.error->message == "The session has ended") {
    OpenSession();
    envelope = PostOnce(path, body);
  }
  return envelope;
}

std::string ApiUser::PostOnce(const std::string& path, const std::string& body) {
  const DevServer::HttpAnswer answer =
      _server->Post(path, body,
                    {{VornApiHeaderNames::kSessionToken, sessionToken},
                     {VornApiHeaderNames::kOnetimeToken, onetimeToken},
                     {VornApiHeaderNames::kVersion, "1.0.0"},
                     {VornApiHeaderNames::kDeviceType, ToString(DeviceType::Android, "D")},
                     {VornApiHeaderNames::kRequestId, requestId}},
                    address);
  // Thrown before parsing, as there is no envelope to read. Other statuses go on, and their body
  // is read as an envelope.
  if (answer.status == 0) throw std::runtime_error(Format("{0} got no answer: {1}", path, answer.failure));
  // The answer may bring the token for the next call; without one the old token stays. Calls of
  // one user therefore have to follow one another.
  onetimeToken = FromJson<ApiResponse>(answer.body).onetimeToken.value_or(onetimeToken);
  return answer.body;
}

}  // namespace velmora

/*
 * Starts the development server and routes its requests. Serve prepares the data folder, the
 * certificate, the listening socket, the database and the dated tables, in that order, and then
 * hands the socket to ServeConnections. From there a GET or POST reaches Router::Handle, which
 * sends it to the test controls, to a fault the controls have asked for, or to the ordinary
 * answer. An ordinary answer is an API call for a POST or the discovery endpoint, and a published
 * file otherwise. The router refers to objects that live in Serve's frame, so they must stay alive
 * for as long as connections are served.
 */
#include "devserver/host/server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "devserver/core/api.h"
#include "devserver/core/broker.h"
#include "devserver/core/database.h"
#include "devserver/host/certificates.h"
#include "devserver/host/controls.h"
#include "devserver/host/front.h"
#include "devserver/host/published_files.h"
#include "master/date_offsets.h"
#include "master/master_record.h"
#include "records/endpoints/login.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "rules/rules_hooks.h"

namespace velmora::devserver {
namespace {

// An identity document of up to 20 MiB arrives as Base64 inside JSON.
constexpr size_t kMaxBodyBytes = 32 << 20;
// Sockets kept back from connections for the database, the files served and the broker.
constexpr rlim_t kSocketsForOwnUse = 256;
// Has no leading slash because it is compared with what PathOf returns. PathOf drops a trailing
// slash too, so a bare "/control/" becomes "control" and is handled as an ordinary request.
constexpr std::string_view kControlLocation = "control/";

// Drops empty segments, so "//web/en//terms/" and "/web/en/terms" both become "web/en/terms", the
// form in which the Locations are written.
std::string PathOf(const httplib::Request& request) { return Join("/", SplitNonEmpty(request.path, "/")); }

// A missing or unreadable header does not refuse the request: the device type falls back to 0 and
// the language to the one a default Client has.
Client ClientOf(const httplib::Request& request) {
  const auto header = [&](const char* name) { return request.get_header_value(name); };
  return {.deviceType = static_cast<DeviceType>(ParseInt(header(VornApiHeaderNames::kDeviceType)).value_or(0)),
          .version = header(VornApiHeaderNames::kVersion),
          .language = ParseEnum<InAppLanguage>(header(VornApiHeaderNames::kInAppLanguage)).value_or(Client().language),
          .address = request.remote_addr};
}

// A body larger than any call but an upload is logged by its size alone, so that large uploads cannot fill the memory
// of a server that keeps its log.
LoggedRequest ToLogged(const httplib::Request& request) {
  LoggedRequest logged{.path = PathOf(request)};
  if (request.body.size() <= kLoggedBodyBytesAtMost) {
    logged.body = request.body;
  } else {
    logged.bodyBytes = static_cast<int64_t>(request.body.size());
  }
  // Names are put in lower case so that they can be looked up however the client wrote them. When
  // a header is repeated, the last value replaces the earlier ones.
  for (const auto& [name, value] : request.headers) logged.headers[ToLower(name)] = value;
  return logged;
}

// Goes through a provider because the library would otherwise compress it anew, slowly, for every request.
void SendFile(PublishedFile file, httplib::Response& response) {
  // What players uploaded is served as what it was checked to be, and never taken for anything else.
  response.set_header("X-Content-Type-Options", "nosniff");
  // Taken before the content is moved into the provider below, in a call that needs both.
  const size_t size = file.content.size();
  if (size == 0) return response.set_content("", file.mediaType);
  response.set_content_provider(
      size, file.mediaType, [content = std::move(file.content)](size_t offset, size_t length, httplib::DataSink& sink) {
        // The last piece is cut to what is left: at offset 90 of 100 bytes, a request for 64 sends
        // 10. Returning false, for an offset past the end or a failed write, stops the transfer.
        return offset < content.size() &&
               sink.write(content.data() + offset, std::min(length, content.size() - offset));
      });
}

// Promises a body and sends none. A connection cut before the headers would make some clients send the request again.
void CutConnection(httplib::Response& response) {
  // Throws away whatever an earlier Answer put into the response, as DropAnswer needs. The version
  // is cleared along with the rest and has to be set again for the headers to be written.
  response = {};
  response.version = "HTTP/1.1";
  response.set_content_provider(1, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
}

// Decides who answers a request. It keeps references to the options and the Api and a plain
// pointer to the controls, and owns none of them. A null pointer means that the server runs
// without controls, and then "control/" has no special meaning.
class Router {
 public:
  Router(const Options& options, Api& api, Controls* controls) : _options(options), _api(api), _controls(controls) {}

  void Handle(httplib::Request& request, httplib::Response& response) const {
    if (!_controls) return Answer(request, response);
    // Control calls are taken out before Intercept, so that a fault set by a test cannot hit the
    // calls that steer the test. ToLogged has to copy the body before Answer, because
    // AnswerApiCall moves it out of the request.
    if (PathOf(request).starts_with(kControlLocation)) return Control(request, response);
    const std::optional<Fault> fault = _controls->Intercept(ToLogged(request));
    fault ? Misbehave(*fault, request, response) : Answer(request, response);
  }

 private:
  // Looks at the first segment alone, so a longer path below the endpoint counts as discovery too,
  // with GET as well as POST.
  static bool IsDiscovery(std::string_view path) { return Split(path, "/").front() == EndpointApiRequest::kEndpoint; }
  static bool IsApiCall(const httplib::Request& request) {
    return request.method == "POST" || IsDiscovery(PathOf(request));
  }

  void Answer(httplib::Request& request, httplib::Response& response) const {
    if (IsApiCall(request)) return AnswerApiCall(request, response);
    std::optional<PublishedFile> file = FindPublishedFile(_api, _options, PathOf(request));
    if (file) return SendFile(std::move(*file), response);
    response.status = 404;
  }

  // Moves the body out of the request, so nothing may read it there afterwards. A discovery call
  // is replaced by a bare one that keeps the client but drops the body, the tokens, the request id
  // and the rest of the path.
  void AnswerApiCall(httplib::Request& request, httplib::Response& response) const {
    ApiRequest call{.path = PathOf(request),
                    .body = std::move(request.body),
                    .client = ClientOf(request),
                    .sessionToken = request.get_header_value(VornApiHeaderNames::kSessionToken),
                    .onetimeToken = request.get_header_value(VornApiHeaderNames::kOnetimeToken),
                    .requestId = request.get_header_value(VornApiHeaderNames::kRequestId)};
    // Every platform gets the same answer.
    if (IsDiscovery(call.path)) call = {std::string(EndpointApiRequest::kEndpoint), "{}", call.client};
    const ApiAnswer answer = _api.Answer(call);
    // Holds back this request's own thread, after the call has already taken effect.
    std::this_thread::sleep_for(std::chrono::duration<double>(answer.delay.TotalSeconds()));
    response.set_content(answer.envelope, "application/json");
  }

  // Expects a path that Handle has found to start with "control/"; what follows is the command's
  // name. An exception becomes a 400 with its message as plain text, so that the test sees the
  // reason.
  void Control(const httplib::Request& request, httplib::Response& response) const {
    try {
      const std::string name = PathOf(request).substr(kControlLocation.size());
      response.set_content(_controls->Handle(request.get_header_value(kControlTokenHeader), name, request.body),
                           "application/json");
    } catch (const std::exception& error) {
      response.status = 400;
      response.set_content(error.what(), "text/plain");
    }
  }

  void Misbehave(const Fault& fault, httplib::Request& request, httplib::Response& response) const {
    switch (fault.kind) {
      case FaultKind::Error:
        // An API call keeps its usual HTTP status and carries the error in the envelope; a file
        // request has no envelope to look into, so it gets a 500.
        if (!IsApiCall(request)) response.status = 500;
        return response.set_content(Api::ErrorEnvelope(fault.status, fault.error), "application/json");
      case FaultKind::Garble: return response.set_content("<html>Please sign in to the network</html>", "text/html");
      case FaultKind::Redirect: return response.set_redirect(fault.location);
      // The answer is worked out first and then held back, so the call's effects are in place
      // while the client still waits.
      case FaultKind::LateAnswer: Answer(request, response); return _controls->WaitOut(fault);
      // Here too the call takes effect, but its answer is lost, which is what a client's retry has
      // to cope with. The default case cuts the connection without calling Answer, so nothing
      // happens on the server.
      case FaultKind::DropAnswer: Answer(request, response); [[fallthrough]];
      default: return CutConnection(response);
    }
  }

  const Options& _options;
  Api& _api;
  Controls* _controls;
};

// The library's own listener would let a second server share the port unnoticed, and its backlog of five would make
// a burst of downloads wait a second.
int Listen(int port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int isOn = 1;
  // Lets a restarted server take its port again while old connections are still in TIME_WAIT. On
  // Linux it does not let two sockets listen on the same port.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, SOMAXCONN) != 0) {
    close(listener);
    throw std::runtime_error(Format("Port {0} is taken by another program.", port));
  }
  return listener;
}

// Asks the system for the port, since with port 0 it is the system that chose it.
int PortOf(int listener) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Takes all the sockets the system allows, and leaves some of them to the server's own files.
size_t MostConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // Read again because the raise may have been refused. With a limit of 4096, 3840 are left for
  // connections. At 512 or below, half is given away instead, so that a small limit such as 200
  // yields 100 and the subtraction cannot wrap around.
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur > 2 * kSocketsForOwnUse ? limit.rlim_cur - kSocketsForOwnUse : limit.rlim_cur / 2;
}

std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> SecureContext(const std::string& folder, CertificateFault fault) {
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  InstallCertificate(*context, folder, fault);
  return context;
}

// Makes 16 random bytes, written as 32 hex digits, on the first start. Later starts read the same
// file, so the value survives a restart.
std::string SecretIn(const std::string& path) {
  if (!FileExists(path)) WriteFileAtomically(path, ToHex(SecureRandomBytes(16)));
  return ReadFile(path);
}

// The broker's account stays out: each player is given their own with their queue.
void WriteAppSettings(const std::string& folder, const std::string& baseUrl) {
  const JsonValue bases = JsonValue::Object({{"Development", baseUrl}, {"Staging", baseUrl}, {"Production", baseUrl}});
  // A copy, so that "Local" is added for the API and not for the content addresses. The base
  // address ends in a slash, which is why the text tables' location can simply be appended.
  JsonValue apiBases = bases;
  apiBases.Set("Local", baseUrl);
  const JsonValue settings = JsonValue::Object({
      {"environment", "Development"},
      {"api", apiBases},
      {"cdn", bases},
      {"textTableBase", baseUrl + std::string(Locations::kTexts)},
      {"linkCipherKey", SecretIn(folder + "/link-key")},
      {"extraTrustedRoot", folder + "/" + kAuthorityFile},
      {"debugTools",
       JsonValue::Object({{"takeOverPassword", "MopsMops"}, {"takeOverMailDomain", "debug.velmora.test"}})},
  });
  WriteFileAtomically(folder + "/settings.json", ToJson(settings, JsonStyle::Indented));
}

constexpr std::string_view kCalendarBase = "calendarBase";

// The day the database was made, from which the content's event dates count.
DateTime CalendarBase(Database& database) {
  // Adding 0 reads the counter, and 0 stands for a database that has no base yet. The second call
  // then adds the day's ticks to that 0, so the counter holds exactly the base, and later starts
  // find it and keep the same day.
  if (const int64_t ticks = database.AddToCounter(kCalendarBase, 0); ticks != 0) return DateTime(ticks);
  return DateTime(database.AddToCounter(kCalendarBase, DateTimeExtends::GetStartOfDay(QenEnv::Now()).Ticks()));
}

}  // namespace

void Serve(const Options& given) {
  Options options = given;
  const std::string& folder = options.dataFolder;
  if (!FolderExists(options.servedFolder))
    throw std::runtime_error(Format("There is no content in {0}.", options.servedFolder));
  MasterRecord::SetAssetsFolder(options.servedFolder);
  // The hook keeps its own copy of the folder's name, as it is stored outside this function.
  RulesHooks().hasPicture = [served = options.servedFolder](std::string_view address) {
    return FileExists(Format("{0}/art/{1}.svg", served, address));
  };
  CreateFolders(folder);
  // The database and the keys beside it are the user's alone.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

  const auto context = SecureContext(folder, options.certificateFault);
  // Comes before the database is opened, so a taken port ends the start early. The base address
  // needs the real port, which is known only once the socket is bound.
  const int listener = Listen(options.port);
  const int port = PortOf(listener);
  const std::string baseUrl = Format("https://localhost:{0}/", port);

  Database database(folder + "/velmora.sqlite");
  Broker broker(options.brokerFolder.empty()
                    ? BrokerAccount()
                    : FromJson<BrokerAccount>(ReadFile(options.brokerFolder + "/account.json")));
  Api api({database, broker, baseUrl, options.everyoneIsDebugUser, options.signUps});
  if (options.clock) api.MoveClock(*options.clock - QenEnv::Now());
  // Set on the local copy before the router serves any request; FindPublishedFile reads master
  // data from here. The tables are resolved into this folder first, and MasterRecord is pointed at
  // it after that.
  options.masterFolder = folder + "/published";
  DateOffsets::ResolveFolder(options.servedFolder, options.masterFolder, CalendarBase(database));
  MasterRecord::SetAssetsFolder(options.masterFolder);
  api.TakeStandingsAnew();
  std::optional<Controls> controls;
  if (options.hasControls) controls.emplace(api, SecretIn(folder + "/control-token"));

  const Router router(options, api, controls ? &*controls : nullptr);
  FrontLimits limits{.playerHeader = std::string(VornApiHeaderNames::kSessionToken), .maxBodyBytes = kMaxBodyBytes};
  limits.connections = std::min(limits.connections, MostConnections());
  WriteAppSettings(folder, baseUrl);
  // Written last, so that whoever waits for this file finds the settings complete. The socket is
  // already listening, so a connection made right away waits in the backlog until it is served.
  WriteFileAtomically(folder + "/port", std::to_string(port));
  ServeConnections(listener, *context, limits, [&router](httplib::Request& request, httplib::Response& response) {
    if (request.method != "GET" && request.method != "POST") {
      response.status = 405;
      return;
    }
    router.Handle(request, response);
  });
}

}  // namespace velmora::devserver

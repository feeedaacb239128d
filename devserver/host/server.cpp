#include "devserver/host/server.h"

#include <httplib.h>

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
#include "devserver/host/published_files.h"
#include "devserver/host/workers.h"
#include "master/date_offsets.h"
#include "master/master_record.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "rules/rules_hooks.h"
#include "server/records/endpoints/login.h"

namespace velmora::devserver {
namespace {

// An open connection keeps a thread, and each app opens up to six: this is room for hundreds of players at once.
constexpr size_t kMostThreads = 2048;
constexpr std::chrono::seconds kThreadIdleLife{10};
// An identity document of up to 20 MiB arrives as Base64 inside JSON.
constexpr size_t kMaxBodyBytes = 32 << 20;
// A connection that has said nothing for this long gives its thread back. An app that calls again opens another.
constexpr int kKeepAliveSeconds = 5;
// The longest wait for the next part of a request, or for a slow reader to take the answer.
constexpr int kStallSeconds = 5;
constexpr std::string_view kControlLocation = "control/";

std::string PathOf(const httplib::Request& request) { return Join("/", SplitNonEmpty(request.path, "/")); }

Client ClientOf(const httplib::Request& request) {
  const auto header = [&](const char* name) { return request.get_header_value(name); };
  return {.deviceType = static_cast<DeviceType>(ParseInt(header(VornApiHeaderNames::kDeviceType)).value_or(0)),
          .version = header(VornApiHeaderNames::kVersion),
          .language = ParseEnum<InAppLanguage>(header(VornApiHeaderNames::kInAppLanguage)).value_or(Client().language),
          .address = request.remote_addr};
}

LoggedRequest ToLogged(const httplib::Request& request) {
  LoggedRequest logged{.path = PathOf(request), .body = request.body};
  for (const auto& [name, value] : request.headers) logged.headers[ToLower(name)] = value;
  return logged;
}

// Goes through a provider because the library would otherwise compress it anew, slowly, for every request.
void SendFile(PublishedFile file, httplib::Response& response) {
  const size_t size = file.content.size();
  if (size == 0) return response.set_content("", file.mediaType);
  response.set_content_provider(
      size, file.mediaType, [content = std::move(file.content)](size_t offset, size_t length, httplib::DataSink& sink) {
        return offset < content.size() &&
               sink.write(content.data() + offset, std::min(length, content.size() - offset));
      });
}

// Promises a body and sends none. A connection cut before the headers would make some clients send the request again.
void CutConnection(httplib::Response& response) {
  response = {};
  response.version = "HTTP/1.1";
  response.set_content_provider(1, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
}

class Router {
 public:
  Router(const Options& options, Api& api, Controls* controls) : _options(options), _api(api), _controls(controls) {}

  void Handle(const httplib::Request& request, httplib::Response& response) const {
    if (!_controls) return Answer(request, response);
    if (PathOf(request).starts_with(kControlLocation)) return Control(request, response);
    const std::optional<Fault> fault = _controls->Intercept(ToLogged(request));
    fault ? Misbehave(*fault, request, response) : Answer(request, response);
  }

 private:
  static bool IsDiscovery(std::string_view path) { return Split(path, "/").front() == EndpointApiRequest::kEndpoint; }
  static bool IsApiCall(const httplib::Request& request) {
    return request.method == "POST" || IsDiscovery(PathOf(request));
  }

  void Answer(const httplib::Request& request, httplib::Response& response) const {
    if (IsApiCall(request)) return AnswerApiCall(request, response);
    std::optional<PublishedFile> file = FindPublishedFile(_api, _options, PathOf(request));
    if (file) return SendFile(std::move(*file), response);
    response.status = 404;
  }

  void AnswerApiCall(const httplib::Request& request, httplib::Response& response) const {
    ApiRequest call{.path = PathOf(request),
                    .body = request.body,
                    .client = ClientOf(request),
                    .sessionToken = request.get_header_value(VornApiHeaderNames::kSessionToken),
                    .onetimeToken = request.get_header_value(VornApiHeaderNames::kOnetimeToken)};
    // Every platform gets the same answer.
    if (IsDiscovery(call.path)) call = {std::string(EndpointApiRequest::kEndpoint), "{}", call.client};
    const ApiAnswer answer = _api.Answer(call);
    std::this_thread::sleep_for(std::chrono::duration<double>(answer.delay.TotalSeconds()));
    response.set_content(answer.envelope, "application/json");
  }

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

  void Misbehave(const Fault& fault, const httplib::Request& request, httplib::Response& response) const {
    switch (fault.kind) {
      case FaultKind::Error:
        if (!IsApiCall(request)) response.status = 500;
        return response.set_content(Api::ErrorEnvelope(fault.status, fault.error), "application/json");
      case FaultKind::Garble: return response.set_content("<html>Please sign in to the network</html>", "text/html");
      case FaultKind::Redirect: return response.set_redirect(fault.location);
      case FaultKind::DropAnswer: Answer(request, response); [[fallthrough]];
      default: return CutConnection(response);
    }
  }

  const Options& _options;
  Api& _api;
  Controls* _controls;
};

class WorkerQueue final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override { _workers.Run(std::move(job)); }
  void shutdown() override {}

 private:
  Workers _workers{kMostThreads, kThreadIdleLife};
};

int Listen(httplib::Server& server, int port) {
  auto listener = std::make_shared<int>(-1);
  // The library's own options would let a second server share the port unnoticed.
  server.set_socket_options([listener](int socket) {
    const int isOn = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    *listener = socket;
  });
  server.set_tcp_nodelay(true);
  const int bound = port == 0                                ? server.bind_to_any_port("127.0.0.1")
                    : server.bind_to_port("127.0.0.1", port) ? port
                                                             : -1;
  if (bound < 0) throw std::runtime_error(Format("Port {0} is taken by another program.", port));
  // Its backlog of five would make a burst of downloads wait a second.
  listen(*listener, SOMAXCONN);
  return bound;
}

std::string SecretIn(const std::string& path) {
  if (!FileExists(path)) WriteFileAtomically(path, ToHex(SecureRandomBytes(16)));
  return ReadFile(path);
}

// The broker's account stays out: each player is given their own with their queue.
void WriteAppSettings(const std::string& folder, const std::string& baseUrl) {
  const JsonValue bases = JsonValue::Object({{"Development", baseUrl}, {"Staging", baseUrl}, {"Production", baseUrl}});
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
  RulesHooks().hasPicture = [served = options.servedFolder](std::string_view address) {
    return FileExists(Format("{0}/art/{1}.svg", served, address));
  };
  CreateFolders(folder);
  // The database and the keys beside it are the user's alone.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

  httplib::SSLServer server([&](SSL_CTX& context) {
    InstallCertificate(context, folder, options.certificateFault);
    return true;
  });
  const int port = Listen(server, options.port);
  const std::string baseUrl = Format("https://localhost:{0}/", port);

  Database database(folder + "/velmora.sqlite");
  Broker broker(options.brokerFolder.empty()
                    ? BrokerAccount()
                    : FromJson<BrokerAccount>(ReadFile(options.brokerFolder + "/account.json")));
  Api api({database, broker, baseUrl, options.everyoneIsDebugUser});
  if (options.clock) api.MoveClock(*options.clock - QenEnv::Now());
  options.masterFolder = folder + "/published";
  DateOffsets::ResolveFolder(options.servedFolder, options.masterFolder, CalendarBase(database));
  MasterRecord::SetAssetsFolder(options.masterFolder);
  std::optional<Controls> controls;
  if (options.hasControls) controls.emplace(api, SecretIn(folder + "/control-token"));

  const Router router(options, api, controls ? &*controls : nullptr);
  const auto handle = [&router](const httplib::Request& request, httplib::Response& response) {
    router.Handle(request, response);
  };
  server.Get(".*", handle).Post(".*", handle);
  server.new_task_queue = [] { return new WorkerQueue(); };
  server.set_keep_alive_max_count(SIZE_MAX)
      .set_keep_alive_timeout(kKeepAliveSeconds)
      .set_read_timeout(kStallSeconds)
      .set_write_timeout(kStallSeconds)
      .set_payload_max_length(kMaxBodyBytes);

  WriteAppSettings(folder, baseUrl);
  WriteFileAtomically(folder + "/port", std::to_string(port));
  server.listen_after_bind();
}

}  // namespace velmora::devserver

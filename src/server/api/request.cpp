#include "server/api/request.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "server/api/apply_response.h"
#include "server/api/connection.h"
#include "server/api/error_events.h"
#include "server/api/hooks.h"
#include "server/api/redaction.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"

namespace velmora::APIConnection {
namespace {

using detail::Answer;
using Outcome = APIConnectionErrorEventResponseType;

constexpr double kRetryApiIntervalSeconds = 10;

struct Call {
  std::string path;
  std::string body;
  detail::Decoder decode;
  RequestOptions options;
  // Kept through every resend, the new sessions before them included: the first sending may have been applied.
  std::string requestId;
  int64_t generation = 0;
  // Whom it is made for, who may have signed out by the time its answer comes.
  int64_t userId = 0;
  // Takes the gate of the answer, which the call holds until its caller has taken the answer and the call has ended.
  std::shared_ptr<Hold> gateUntilEnd;
};

bool IsGivenUp(const Call& call) { return call.generation != CallGeneration(); }

// A call of a play that has been left ends here, without a word; what awaits it is unwound.
Observable<Unit> GoOnUnlessGivenUp(const Call& call, std::string_view url) {
  if (!IsGivenUp(call)) return Observable<Unit>::Return();
  Log(Format("【Given up】：{0}", url));
  return Observable<Unit>::Empty();
}

Observable<Unit> Abandon() {
  return Observable<Unit>::Create([](Observer<Unit>) {});
}

std::string UrlOf(const Call& call) {
  std::string_view path = call.path;
  while (path.ends_with('/')) path.remove_suffix(1);
  const std::string base = call.options.toEndpoint ? ServerConfig::GetApiUrl(EnvironmentTarget::Production)
                                                   : ServerConfig::Current().endPointURL;
  return Format("{0}{1}/", base, path);
}

std::vector<HttpHeader> Headers(const Call& call) {
  std::vector<HttpHeader> headers = {
      {"Content-Type", "application/json"},
      {"Cache-control", "no-cache"},
      {"Accept-Encoding", "gzip"},
      {VornApiHeaderNames::kSessionToken, ApplicationContext::SessionToken()},
      {VornApiHeaderNames::kOnetimeToken, ApplicationContext::OnetimeToken()},
      {VornApiHeaderNames::kVersion, Device::AppVersion()},
      {VornApiHeaderNames::kDeviceType, ToString(static_cast<int>(GetDeviceType()))},
      {VornApiHeaderNames::kInAppLanguage, ToString(LanguageUtil::GetInAppLanguage())},
      {VornApiHeaderNames::kRequestId, call.requestId},
  };
  std::erase_if(headers, [](const HttpHeader& header) { return header.value.empty(); });
  return headers;
}

HttpRequest BuildRequest(const Call& call, const std::string& url) {
  HttpRequest request{.url = url,
                      .method = call.options.method,
                      .headers = Headers(call),
                      .timeOutSeconds = call.options.timeOutSeconds};
  if (request.method == HttpMethod::Post) request.body = call.body;
  return request;
}

Observable<HttpResponse> SendHttp(const Call& call, const std::string& url) {
  Log("【API】：" + url);
  if (call.options.method == HttpMethod::Post) Log("【Input】：" + RedactForLog(call.body));
  return ApiHooks().sendHttp(BuildRequest(call, url));
}

// A request sent before its call is made, whose answer the call reads as if it had just come. Dropped unread, it is
// abandoned.
struct SentAhead {
  HttpRequest request;
  std::string requestId;
  Completer<HttpResponse> response;
  // Taken over by the call, or given back once the answer has come.
  Hold gate;
  Lifetime sending;
};

Resettable<std::shared_ptr<SentAhead>> gSentAhead;

bool IsSame(const HttpRequest& one, const HttpRequest& other) {
  const auto fields = [](const HttpRequest& request) {
    return std::tie(request.url, request.method, request.headers, request.body, request.timeOutSeconds, request.trust);
  };
  return fields(one) == fields(other);
}

// The first call to the address takes what was sent ahead to it, if it would send the very same, and goes on under its
// request id.
std::shared_ptr<SentAhead> TakeSentAhead(Call& call) {
  if (!*gSentAhead || (*gSentAhead)->request.url != UrlOf(call)) return nullptr;
  std::shared_ptr<SentAhead> ahead = std::exchange(*gSentAhead, nullptr);
  Call same = call;
  same.requestId = ahead->requestId;
  if (!IsSame(BuildRequest(same, UrlOf(same)), ahead->request)) return nullptr;
  call.requestId = same.requestId;
  return ahead;
}

void LogStatus(const HttpResponse& response) {
  const std::string code = response.statusCode == 0 ? "null" : ToString(response.statusCode);
  const std::string line = Format("【StatusCode】：{0} 【State】：{1}", code, response.state);
  response.statusCode == 200 ? Log(line) : LogWarning(line);
}

Answer DecodeResponseData(const HttpResponse& response, detail::Decoder decode) {
  try {
    if (Trim(response.body) == "null") throw JsonError("the answer is null");
    Answer answer = decode(response.body);
    Log("【Output】：" + RedactForLog(response.body));
    return answer;
  } catch (const JsonError& error) {
    // There is no telling where the secrets are in a text of unknown shape, so none of it is logged.
    LogError(Format("Error Json Decoding[{0}]: {1} bytes", error.what(), response.body.size()));
    const std::string message = Text("[ERROR_HAS_OCCURRED]") + "\n" + Text("[RETURN_TO_TITLE_FOR_NETWORK_ERROR]");
    throw APIResponseException(response.state, WebApiStatusCode::ShowMessage, ApiErrorInfo{.message = message},
                               response.redirectUri);
  }
}

// Throws unless the server accepted the request. The envelope decides that, never the HTTP status code.
Answer ReadAnswer(const HttpResponse& response, detail::Decoder decode) {
  if (response.state == HttpRequestState::Error) {
    throw std::runtime_error(response.error.empty() ? "Unknown API Error" : response.error);
  }
  if (response.state != HttpRequestState::Finished) throw APIResponseException(response.state, WebApiStatusCode{});

  Answer answer = DecodeResponseData(response, decode);
  const ApiResponse& envelope = *answer.envelope;
  if (envelope.onetimeToken) ApplicationContext::SetOnetimeToken(*envelope.onetimeToken);
  if (envelope.status != WebApiStatusCode::OK) {
    LogWarning(Format("Server status code is not OK: {0}", static_cast<int>(envelope.status)));
    throw APIResponseException(response.state, envelope.status, envelope.error);
  }
  SetCurrentTime(envelope.endTime);
  Log(Format("【ServerEndTime(JST)】: {0}", envelope.endTime));
  return answer;
}

Observable<Unit> RequireNetwork() {
  if (Device::IsNetworkReachable()) co_return {};
  const Hold way = ApiHooks().makeWayForDialog();
  co_await ApiHooks().showNotice(Text("[ERROR]"), Text("[NETWORK_ERROR_CONTENT]"));
  ApiHooks().returnToTitle();
  co_return co_await Abandon();
}

// What the error events decide on a failure of the call, with the way cleared for their dialog.
Observable<Outcome> DecideOnFailure(Call call, std::exception_ptr failure) {
  const Hold way = ApiHooks().makeWayForDialog();
  co_return co_await RaiseErrorEvent(failure,
                                     {.apiName = call.path, .requestJson = call.body, .options = call.options});
}

// Sends once, or reads the answer to what was sent ahead. It holds the gate until the failure is decided on; an answer
// hands the gate on to the call, which holds it until it has ended.
Observable<std::variant<Answer, Outcome>> Attempt(Call call, std::shared_ptr<SentAhead> ahead) {
  co_await RequireNetwork();
  const std::string url = UrlOf(call);
  Hold gate = ahead ? std::move(ahead->gate) : Hold();
  // A wait for the gate past the time-out is a failure of the request like any other: the error events decide on it.
  // The gate stays with the request that holds it.
  std::exception_ptr waitedTooLong;
  if (!gate) {
    try {
      co_await WaitSendRequestWillFinish(url, call.options.timeOutSeconds);
    } catch (const std::exception&) {
      waitedTooLong = std::current_exception();
    }
  }
  co_await GoOnUnlessGivenUp(call, url);
  if (waitedTooLong) co_return co_await DecideOnFailure(call, waitedTooLong);
  if (!gate) gate = TakeGate(url);

  Hold loadingView = call.options.displayLoadingView ? ApiHooks().showLoadingView() : Hold();
  HttpResponse response = co_await (ahead ? ahead->response.AsObservable() : SendHttp(call, url));
  // The server keeps the answer to each request id, so a second sending under the same id is never applied twice.
  if (response.isCutOff) {
    LogWarning("【Resent】: the connection closed before the answer");
    response = co_await SendHttp(call, url);
  }
  loadingView.Release();
  LogStatus(response);
  if (response.state == HttpRequestState::Aborted) co_await Observable<Unit>::Empty();

  Answer answer;
  std::exception_ptr failure;
  try {
    answer = ReadAnswer(response, call.decode);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // The server has done the work and will not send the news of this answer again.
  if (!failure && answer.common && IsGivenUp(call)) KeepNewsOf(*answer.common, call.userId);
  co_await GoOnUnlessGivenUp(call, url);
  if (failure) co_return co_await DecideOnFailure(call, failure);
  if (answer.common) ApplyResponse(*answer.common, call.options);
  if (call.gateUntilEnd) *call.gateUntilEnd = std::move(gate);
  co_return answer;
}

// Emits only if the request is to be sent again.
Observable<Unit> PrepareResend(Outcome outcome, bool needsSession) {
  if (outcome == Outcome::Restart) ApiHooks().returnToTitle();
  if (outcome == Outcome::Restart || outcome == Outcome::Never) co_await Abandon();
  if (outcome == Outcome::RetryWithInterval) {
    const Hold loadingView = ApiHooks().showLoadingView();
    co_await RealDelay(kRetryApiIntervalSeconds);
  }
  if (needsSession) co_await ApiHooks().establishSession();
  co_return {};
}

Observable<Answer> Run(Call call) {
  std::shared_ptr<SentAhead> ahead = TakeSentAhead(call);
  while (true) {
    const std::variant<Answer, Outcome> result = co_await Attempt(call, std::exchange(ahead, nullptr));
    if (const Answer* answer = std::get_if<Answer>(&result)) co_return *answer;
    co_await PrepareResend(std::get<Outcome>(result), call.options.needsSession);
    call.options.retry = false;
    call.options.isForceUpdateUserData = false;
    call.options.isShowGPToast = true;
  }
}

}  // namespace

void detail::FillIds(VelmoraApiRequest& request) {
  request.userId = ApplicationContext::userId();
  request.userGardenId = ApplicationContext::currentUserGardenId();
}

void detail::SendRequestAhead(std::string_view path, std::string body, RequestOptions options) {
  Call call{std::string(path) + options.pathSuffix, std::move(body), nullptr, std::move(options), NewGuid()};
  const std::string url = UrlOf(call);
  // Otherwise the call sends it in its own time, and meets what stands in its way itself.
  if (!Device::IsNetworkReachable() || IsRunningSendRequest()) return;
  auto ahead = std::make_shared<SentAhead>(BuildRequest(call, url), call.requestId);
  ahead->gate = TakeGate(url);
  const auto arrive = [ahead = ahead.get()](HttpResponse response) {
    ahead->gate.Release();
    ahead->response.Complete(std::move(response));
  };
  const auto fail = [ahead = ahead.get()](std::exception_ptr error) {
    ahead->gate.Release();
    ahead->response.Fail(std::move(error));
  };
  SendHttp(call, url).Subscribe(arrive, fail).AddTo(ahead->sending);
  *gSentAhead = std::move(ahead);
}

velmora::detail::Stream detail::SendRequest(std::string_view path, std::string body, Decoder decode,
                                            RequestOptions options) {
  const Call call{std::string(path) + options.pathSuffix, std::move(body), decode, std::move(options)};
  const auto emitResult = [](const void* answer, const velmora::detail::Sink& out) {
    out.Next(static_cast<const Answer*>(answer)->result);
  };
  // Each subscription is a call of its own. Its gate is let go once the caller has taken the answer and the call has
  // ended, so that a request that the caller makes meanwhile waits its turn.
  const auto run = [call] {
    Call sent = call;
    sent.requestId = NewGuid();
    sent.generation = CallGeneration();
    sent.userId = ApplicationContext::userId();
    const auto gate = sent.gateUntilEnd = std::make_shared<Hold>();
    return Run(std::move(sent)).Finally([gate] { gate->Release(); });
  };
  return Observable<Answer>::Defer(run).stream().Lift(velmora::detail::NewStep(emitResult));
}

}  // namespace velmora::APIConnection

#include "server/api/request.h"

#include "base/crypto.h"
#include "base/log.h"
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
};

// A call of a play that has been left ends here, without a word; what awaits it is unwound.
Observable<Unit> GoOnUnlessGivenUp(const Call& call, std::string_view url) {
  if (call.generation == CallGeneration()) return Observable<Unit>::Return();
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
  Log("【API】：" + url);
  HttpRequest request{.url = url,
                      .method = call.options.method,
                      .headers = Headers(call),
                      .timeOutSeconds = call.options.timeOutSeconds};
  if (request.method == HttpMethod::Post) {
    Log("【Input】：" + RedactForLog(call.body));
    request.body = call.body;
  }
  return request;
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

// Sends once. It holds the gate until the answer is applied or the failure is decided on.
Observable<std::variant<Answer, Outcome>> Attempt(Call call) {
  co_await RequireNetwork();
  const std::string url = UrlOf(call);
  co_await WaitSendRequestWillFinish(url, call.options.timeOutSeconds);
  co_await GoOnUnlessGivenUp(call, url);
  const Hold gate = TakeGate(url);

  Hold loadingView = call.options.displayLoadingView ? ApiHooks().showLoadingView() : Hold();
  HttpResponse response = co_await ApiHooks().sendHttp(BuildRequest(call, url));
  // The server keeps the answer to each request id, so a second sending under the same id is never applied twice.
  if (response.isCutOff) {
    LogWarning("【Resent】: the connection closed before the answer");
    response = co_await ApiHooks().sendHttp(BuildRequest(call, url));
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
  co_await GoOnUnlessGivenUp(call, url);
  if (failure) {
    const Hold way = ApiHooks().makeWayForDialog();
    const APIConnectionErrorEventRequest failed{
        .apiName = call.path, .requestJson = call.body, .options = call.options};
    co_return co_await RaiseErrorEvent(failure, failed);
  }
  if (answer.common) ApplyResponse(*answer.common, call.options);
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
  while (true) {
    const std::variant<Answer, Outcome> result = co_await Attempt(call);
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

velmora::detail::Stream detail::SendRequest(std::string_view path, std::string body, Decoder decode,
                                            RequestOptions options) {
  const Call call{std::string(path) + options.pathSuffix, std::move(body), decode, std::move(options)};
  const auto emitResult = [](const void* answer, const velmora::detail::Sink& out) {
    out.Next(static_cast<const Answer*>(answer)->result);
  };
  // Each subscription is a call of its own.
  const auto run = [call] {
    Call sent = call;
    sent.requestId = NewGuid();
    sent.generation = CallGeneration();
    return Run(std::move(sent));
  };
  return Observable<Answer>::Defer(run).stream().Lift(velmora::detail::NewStep(emitResult));
}

}  // namespace velmora::APIConnection

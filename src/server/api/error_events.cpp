#include "server/api/error_events.h"

#include "base/log.h"
#include "base/strings.h"
#include "prefs/system.h"
#include "server/api/error_log.h"
#include "server/api/hooks.h"
#include "server/api/server_config.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"

namespace velmora::APIConnection {
namespace {

using Outcome = APIConnectionErrorEventResponseType;
using Status = WebApiStatusCode;

// An authorisation failure with this code is never resent without asking.
constexpr int kNoSilentResendCode = 707;

struct Failure : APIResponseException {
  Failure(const APIResponseException& exception, const APIConnectionErrorEventRequest& request)
      : APIResponseException(exception), request(request), options(request.options) {}

  const APIConnectionErrorEventRequest& request;
  const RequestOptions& options;

  // Without an error part, every code is 0 and every text empty.
  ApiErrorInfo Info() const { return error.value_or(ApiErrorInfo{}); }
  bool Is(Status status) const { return responseStatusCode == status; }
  bool Is(WebApiCommonError code) const { return error && error->Is(code); }
};

Observable<Outcome> Decide(Outcome outcome) { return Observable<Outcome>::Return(outcome); }

Observable<Outcome> Tell(std::string_view titleKey, const std::string& content, Outcome outcome) {
  return ApiHooks().showNotice(Text(titleKey), content).Select([outcome] { return outcome; });
}

Observable<Outcome> Ask(const ApiQuestion& question, Outcome ifYes, Outcome ifNo) {
  return ApiHooks().ask(question).Select([=](bool yes) { return yes ? ifYes : ifNo; });
}

bool IsServerDown(const Failure& failure) {
  const ApiErrorInfo info = failure.Info();
  if (info.errorCode >= 502 && info.errorCode <= 504) return true;
  return info.errorCode == 500 && info.apiCode == 2 &&
         Contains(info.message, "Unable to connect to any of the specified MySQL hosts");
}

// As by the sign-in page of a public network.
bool WasRedirectedAway(const Failure& failure) {
  return !failure.redirectUri.empty() &&
         !Contains(failure.redirectUri, ServerConfig::GetApiUrl(EnvironmentTarget::Production));
}

bool HasTimedOut(const Failure& failure) {
  return failure.state == HttpRequestState::ConnectionTimedOut || failure.state == HttpRequestState::TimedOut;
}

Observable<Outcome> Resend(const Failure&) { return Decide(Outcome::Retry); }

Observable<Outcome> OfferToWaitForServer(const Failure& failure) {
  const std::string content =
      Text("[ERROR_CODE_COLON]", failure.Info().errorCode) + "\n" + Text("[SERVER_ERROR_MESSAGE]");
  return Ask({Text("[SERVER_ERROR_TITLE]"), content}, Outcome::RetryWithInterval, Outcome::Never);
}

Observable<Outcome> RenewAuthorization(const Failure& failure) {
  if (failure.options.retry && failure.Info().errorCode != kNoSilentResendCode) {
    LogWarning("【First Retry】");
    return Decide(Outcome::Retry);
  }
  LogWarning("【Second Retry with dialog】");
  const std::string content = Format("{0}\n{1}\n{2}", failure.error ? failure.error->message : "Unknown error occured",
                                     Text("[ERROR_HAS_OCCURRED]"), Text("[API_ERROR_RETRY]"));
  return Ask({Text("[NETWORK_ERROR_TITLE]"), content}, Outcome::Retry, Outcome::Never);
}

Observable<Unit> ShowOwnGarden() {
  co_await ApiHooks().refreshGarden();
  co_await UserFetch();
  ApiHooks().showOwnGardenAsSelected();
  co_return {};
}

Observable<Outcome> LeaveUnavailableGarden(const Failure&) {
  const int64_t ownGardenId = ApplicationContext::userGardenId();
  if (ownGardenId != 0 && ownGardenId != ApplicationContext::currentUserGardenId()) {
    ApplicationContext::SetAndSaveCurrentUserGardenId(ownGardenId);
    ShowOwnGarden().Subscribe();
  }
  return Decide(Outcome::Never);
}

Observable<Outcome> AnnounceUpdate(const Failure& failure) {
  return ApiHooks().showUpdateAnnouncement(failure.Info().errorInfo).Select([](bool followedLink) {
    return followedLink ? Outcome::Restart : Outcome::Never;
  });
}

Observable<Outcome> AnnounceBan(const Failure& failure) {
  LocalPrefsUtil::System::AccountBanned.Set(true);
  return ApiHooks().showLongText(Text("[ACCOUNT_BANNED]"), failure.Info().message).Select([] {
    return Outcome::Restart;
  });
}

Observable<Outcome> OfferRetryAfterTimeOut(const Failure&) {
  return Ask({Text("[NETWORK_ERROR_TITLE]"), Text("[NETWORK_TIME_OUT_CONTENT]") + "\n" + Text("[API_ERROR_RETRY]")},
             Outcome::Retry, Outcome::Restart);
}

Observable<Outcome> OfferToReconnect(const Failure& failure) {
  DebugUtil::CreateAPIResponseCommonErrorLogMessage(&failure.request, &failure);
  return Ask({.title = Text("[API_ERROR_CODE]", failure.Info().apiCode),
              .content = Text("[SYSTEM_ERROR_CONTENT_2]"),
              .yesText = Text("[RECONNECTION]"),
              .noText = Text("[RETURN_TO_TITLE]")},
             Outcome::Retry, Outcome::Restart);
}

struct ErrorEvent {
  std::string_view name;
  bool (*takes)(const Failure&);
  Observable<Outcome> (*raise)(const Failure&);
};

constexpr ErrorEvent kErrorEvents[] = {
    {"ServerConnectionErrorEvent", IsServerDown, OfferToWaitForServer},
    {"MobileNetworkErrorEvent", WasRedirectedAway,
     [](const Failure&) {
       return Tell("[NETWORK_ERROR_TITLE]", Text("[NETWORK_IS_UNSTABLE_CONTENT]"), Outcome::Never);
     }},
    {"UnauthorizationErrorEvent",
     [](const Failure& f) { return f.Is(Status::Unauthorized) || f.Is(Status::DeprecatedServerApi); },
     RenewAuthorization},
    {"CustomErrorEvent", [](const Failure& f) { return f.options.errorHandler && f.options.errorHandler(f); },
     [](const Failure&) { return Decide(Outcome::Never); }},
    {"InvalidRequestErrorEvent",
     [](const Failure& f) {
       return f.Is(Status::InvalidRequest) && f.Is(WebApiCommonError::UserGardenIdUnavailableError);
     },
     LeaveUnavailableGarden},
    {"OptimisticLockErrorEvent",
     [](const Failure& f) { return f.Is(Status::Error) && f.Is(WebApiCommonError::OptimisticLockError); }, Resend},
    {"DeadlockErrorEvents",
     [](const Failure& f) { return f.Is(Status::Error) && f.Is(WebApiCommonError::DeadlockError); }, Resend},
    {"MaintenanceErrorEvent", [](const Failure& f) { return f.Is(Status::Maintenance); },
     [](const Failure& f) { return Tell("[NOW_MAINTENANCE]", f.Info().errorInfo, Outcome::Restart); }},
    {"FirstAccessAfterMaintenanceErrorEvent",
     [](const Failure& f) { return f.Is(Status::Error) && f.Is(WebApiCommonError::FirstAccessAfterMaintenance); },
     [](const Failure&) { return Tell("[NOTICE]", Text("[RETURN_TO_TITLE_FOR_UPDATING_DATA]"), Outcome::Restart); }},
    {"ShowMessageErrorEvent", [](const Failure& f) { return f.Is(Status::ShowMessage); },
     [](const Failure& f) { return Tell("[NOTICE]", f.Info().message, Outcome::Restart); }},
    {"InvalidClientVersionErrorEvent", [](const Failure& f) { return f.Is(Status::InvalidClientVersion); },
     AnnounceUpdate},
    {"OnetimeTokenDeviatedErrorEvent", [](const Failure& f) { return f.Is(WebApiCommonError::OnetimeTokenDeviated); },
     Resend},
    {"BanErrorEvent", [](const Failure& f) { return f.Is(Status::BannedAccount); }, AnnounceBan},
    {"TimeoutErrorEvent", HasTimedOut, OfferRetryAfterTimeOut},
    {"APIResponseCommonErrorEvent", [](const Failure&) { return true; }, OfferToReconnect},
};

}  // namespace

Observable<Outcome> RaiseErrorEvent(std::exception_ptr error, const APIConnectionErrorEventRequest& request) {
  try {
    std::rethrow_exception(error);
  } catch (const APIResponseException& exception) {
    const Failure failure{exception, request};
    const ErrorEvent& event =
        *std::ranges::find_if(kErrorEvents, [&](const ErrorEvent& e) { return e.takes(failure); });
    Log(Format("Handled error event: {0}", event.name));
    return event.raise(failure);
  } catch (const std::exception& exception) {
    Log("Handled error event: CommonErrorEvent");
    LogError(exception.what());
    return Tell("[NETWORK_ERROR]", Text("[SYSTEM_ERROR_CONTENT_1]"), Outcome::Restart);
  }
}

}  // namespace velmora::APIConnection

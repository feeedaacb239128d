/*
 * Decides what follows a failed request: resend it, resend it after an interval, give it up or
 * restart. RaiseErrorEvent turns an API exception into a Failure and walks kErrorEvents from the
 * top; the first entry that takes the failure raises its event, which may show a dialog or change
 * saved state and then yields an Outcome. The order of the table is therefore part of the
 * behaviour. Other standard exceptions bypass the table and end in a notice and a restart.
 */
#include "server/api/error_events.h"

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "prefs/system.h"
#include "server/api/error_log.h"
#include "server/api/hooks.h"
#include "server/api/refusal_kinds.h"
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

// Copies the exception but only refers to the request and its options, and itself lives only until
// RaiseErrorEvent returns. Event functions must read what they need before returning; their dialog
// callbacks capture outcomes, never the failure.
struct Failure : APIResponseException {
  Failure(const APIResponseException& exception, const APIConnectionErrorEventRequest& request)
      : APIResponseException(exception), request(request), options(request.options) {}

  const APIConnectionErrorEventRequest& request;
  const RequestOptions& options;

  // Without an error part, every code is 0 and every text empty.
  ApiErrorInfo Info() const { return error.value_or(ApiErrorInfo{}); }
  bool Is(Status status) const { return responseStatusCode == status; }
};

Observable<Outcome> Decide(Outcome outcome) { return Observable<Outcome>::Return(outcome); }

Observable<Outcome> Tell(std::string_view titleKey, const std::string& content, Outcome outcome) {
  return ApiHooks().showNotice(Text(titleKey), content).Select([outcome] { return outcome; });
}

// The outcomes are captured by value because the answer can arrive after this function has
// returned.
Observable<Outcome> Ask(const ApiQuestion& question, Outcome ifYes, Outcome ifNo) {
  return ApiHooks().ask(question).Select([=](bool yes) { return yes ? ifYes : ifNo; });
}

// As by the sign-in page of a public network.
bool WasRedirectedAway(const Failure& failure) {
  // An empty redirectUri means that no redirect took place; one that still contains the production
  // API address does not count as leading away.
  return !failure.redirectUri.empty() &&
         !Contains(failure.redirectUri, ServerConfig::GetApiUrl(EnvironmentTarget::Production));
}

bool HasTimedOut(const Failure& failure) {
  return failure.state == HttpRequestState::ConnectionTimedOut || failure.state == HttpRequestState::TimedOut;
}

// Resends without asking; the lock, deadlock and one-time token events use it.
Observable<Outcome> Resend(const Failure&) { return Decide(Outcome::Retry); }

Observable<Outcome> OfferToWaitForServer(const Failure& failure) {
  const std::string content =
      Text("[ERROR_CODE_COLON]", failure.Info().errorCode) + "\n" + Text("[SERVER_ERROR_MESSAGE]");
  // A yes leads to a resend after an interval instead of an immediate one, which gives the server
  // time to come back.
  return Ask({Text("[SERVER_ERROR_TITLE]"), content}, Outcome::RetryWithInterval, Outcome::Never);
}

// Resends quietly while the request's retry option is on, and asks the user once it is off. Code
// 707 is asked about in either case. A failure without an error part has code 0 and so can still
// be resent quietly.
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

// The awaits fix the order: the garden is shown as selected only after both the refresh and the
// user data have come in.
Observable<Unit> ShowOwnGarden() {
  co_await ApiHooks().refreshGarden();
  co_await UserFetch();
  ApiHooks().showOwnGardenAsSelected();
  co_return {};
}

Observable<Outcome> LeaveUnavailableGarden(const Failure&) {
  // With 0 there is no own garden to go to, and if it is already the current one there is nothing
  // to leave; in both cases the request is just given up.
  const int64_t ownGardenId = ApplicationContext::userGardenId();
  if (ownGardenId != 0 && ownGardenId != ApplicationContext::currentUserGardenId()) {
    ApplicationContext::SetAndSaveCurrentUserGardenId(ownGardenId);
    // Not awaited, so the failed request can end without waiting for the refresh. The new garden
    // id is saved first, so that the refresh starts with the own garden as the current one.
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
  // Set before the text is shown, so the flag stands even if the dialog is never closed.
  LocalPrefsUtil::System::AccountBanned.Set(true);
  return ApiHooks().showLongText(Text("[ACCOUNT_BANNED]"), failure.Info().message).Select([] {
    return Outcome::Restart;
  });
}

// Unlike the server and authorisation questions, a no here restarts instead of giving up the
// request.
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

// A condition that the kind leaves unset matches everything. The error code is read from the error
// part itself, not through Info(), whose 0 for a missing part would otherwise match a kind that
// asks for code 0.
bool IsOfKind(const Failure& failure, const RefusalKind& kind) {
  return (!kind.status || failure.Is(*kind.status)) &&
         (!kind.errorCode || (failure.error && failure.error->errorCode == *kind.errorCode));
}

// The database behind the server is out of reach: its own words say so.
bool IsDatabaseDown(const Failure& failure) {
  // The code and apiCode alone do not decide; the message must match too. If its wording changes,
  // the failure falls to another entry.
  const ApiErrorInfo info = failure.Info();
  return info.errorCode == RefusalKind::kPlainErrorCode && info.apiCode == 2 &&
         Contains(info.message, "Unable to connect to any of the specified MySQL hosts");
}

// Takes the refusals of its kinds (refusal_kinds.h), and those that `alsoTakes` recognises.
struct ErrorEvent {
  // Must equal the `event` of the kinds meant for this entry; a name without kinds is reached
  // through `alsoTakes` alone.
  std::string_view name;
  bool (*alsoTakes)(const Failure&);
  Observable<Outcome> (*raise)(const Failure&);

  bool Takes(const Failure& failure) const {
    return std::ranges::any_of(
               RefusalKinds::kAll,
               [&](const RefusalKind& kind) { return kind.event == name && IsOfKind(failure, kind); }) ||
           (alsoTakes && alsoTakes(failure));
  }
};

// The first match wins. A redirect away is judged before the authorisation entry looks at the
// failure. The request's own errorHandler comes after the first three entries, so it never sees
// what they take, but before the rest, so it can claim a refusal ahead of the general dialogs.
// Testing that entry already runs the handler, which is why raising it only gives the request up.
constexpr ErrorEvent kErrorEvents[] = {
    {"ServerConnectionErrorEvent", IsDatabaseDown, OfferToWaitForServer},
    {"MobileNetworkErrorEvent", WasRedirectedAway,
     [](const Failure&) {
       return Tell("[NETWORK_ERROR_TITLE]", Text("[NETWORK_IS_UNSTABLE_CONTENT]"), Outcome::Never);
     }},
    {"UnauthorizationErrorEvent", nullptr, RenewAuthorization},
    {"CustomErrorEvent", [](const Failure& f) { return f.options.errorHandler && f.options.errorHandler(f); },
     [](const Failure&) { return Decide(Outcome::Never); }},
    {"InvalidRequestErrorEvent", nullptr, LeaveUnavailableGarden},
    {"OptimisticLockErrorEvent", nullptr, Resend},
    {"DeadlockErrorEvents", nullptr, Resend},
    {"MaintenanceErrorEvent", nullptr,
     [](const Failure& f) { return Tell("[NOW_MAINTENANCE]", f.Info().errorInfo, Outcome::Restart); }},
    {"FirstAccessAfterMaintenanceErrorEvent", nullptr,
     [](const Failure&) { return Tell("[NOTICE]", Text("[RETURN_TO_TITLE_FOR_UPDATING_DATA]"), Outcome::Restart); }},
    {"ShowMessageErrorEvent", nullptr,
     [](const Failure& f) { return Tell("[NOTICE]", f.Info().message, Outcome::Restart); }},
    {"InvalidClientVersionErrorEvent", nullptr, AnnounceUpdate},
    {"OnetimeTokenDeviatedErrorEvent", nullptr, Resend},
    {"BanErrorEvent", nullptr, AnnounceBan},
    {"TimeoutErrorEvent", HasTimedOut, OfferRetryAfterTimeOut},
    {"APIResponseCommonErrorEvent", nullptr, OfferToReconnect},
};

}  // namespace

Observable<Outcome> RaiseErrorEvent(std::exception_ptr error, const APIConnectionErrorEventRequest& request) {
  try {
    // Rethrowing is how the type behind an exception_ptr is found; `error` must not be null.
    // Something thrown that is not a std::exception passes on to the caller.
    std::rethrow_exception(error);
  } catch (const APIResponseException& exception) {
    const Failure failure{exception, request};
    // The result is dereferenced at once, so some entry has to take the failure; a kind with
    // neither status nor error code matches any.
    const ErrorEvent& event =
        *std::ranges::find_if(kErrorEvents, [&](const ErrorEvent& e) { return e.Takes(failure); });
    Log(Format("Handled error event: {0}", event.name));
    return event.raise(failure);
  } catch (const std::exception& exception) {
    // This name exists for the log only; no entry of the table bears it.
    Log("Handled error event: CommonErrorEvent");
    LogError(exception.what());
    return Tell("[NETWORK_ERROR]", Text("[SYSTEM_ERROR_CONTENT_1]"), Outcome::Restart);
  }
}

}  // namespace velmora::APIConnection

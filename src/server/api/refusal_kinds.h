// The refusals that the error events tell apart by what the answer says: its status, its error code or both. Each
// event answers those it takes in its own way; the last takes whatever no other took, and offers to reconnect.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/envelope.h"

namespace velmora {

// One kind of refusal that an event takes. An empty member takes any status or any code.
struct RefusalKind {
  std::string_view event;
  std::optional<WebApiStatusCode> status;
  std::optional<int16_t> errorCode;

  // A status and a code of this kind, as a server would send them: where the kind takes any, a plain error.
  WebApiStatusCode SampleStatus() const { return status.value_or(WebApiStatusCode::Error); }
  int16_t SampleErrorCode() const { return errorCode.value_or(kPlainErrorCode); }

  static constexpr int16_t kPlainErrorCode = 500;
};

namespace RefusalKinds {

constexpr int16_t CodeOf(WebApiCommonError error) { return static_cast<int16_t>(error); }

using enum WebApiStatusCode;

// In the order in which the events are asked; the events that look at more than the status and the code, as a time-out
// or a redirect, are not among them.
inline constexpr RefusalKind kAll[] = {
    {"ServerConnectionErrorEvent", std::nullopt, 502},
    {"ServerConnectionErrorEvent", std::nullopt, 503},
    {"ServerConnectionErrorEvent", std::nullopt, 504},
    {"UnauthorizationErrorEvent", Unauthorized, std::nullopt},
    {"UnauthorizationErrorEvent", DeprecatedServerApi, std::nullopt},
    {"InvalidRequestErrorEvent", InvalidRequest, CodeOf(WebApiCommonError::UserGardenIdUnavailableError)},
    {"OptimisticLockErrorEvent", Error, CodeOf(WebApiCommonError::OptimisticLockError)},
    {"DeadlockErrorEvents", Error, CodeOf(WebApiCommonError::DeadlockError)},
    {"MaintenanceErrorEvent", Maintenance, std::nullopt},
    {"FirstAccessAfterMaintenanceErrorEvent", Error, CodeOf(WebApiCommonError::FirstAccessAfterMaintenance)},
    {"ShowMessageErrorEvent", ShowMessage, std::nullopt},
    {"InvalidClientVersionErrorEvent", InvalidClientVersion, std::nullopt},
    {"OnetimeTokenDeviatedErrorEvent", std::nullopt, CodeOf(WebApiCommonError::OnetimeTokenDeviated)},
    {"BanErrorEvent", BannedAccount, std::nullopt},
    {"APIResponseCommonErrorEvent", std::nullopt, std::nullopt},
};

}  // namespace RefusalKinds
}  // namespace velmora

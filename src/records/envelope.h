// What surrounds every call: the envelope of an answer, its status and error codes, and the request's headers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"

namespace velmora {

VELMORA_ENUM(WebApiStatusCode, uint8_t, OK = 1, Error = 2, Unauthorized = 3, Maintenance = 4, InvalidClientVersion = 5,
             DeprecatedServerApi = 6, BannedAccount = 7, InvalidRequest = 8, ShowMessage = 9);

VELMORA_ENUM(WebApiCommonError, int16_t, SystemError = -32768, AuthenticateError = -1, AuthenticateExpired = -2,
             RequestValidateError = -3, OnMaintenance = -4, BannedAccount = -5, OnetimeTokenDeviated = -6,
             UserIdNotSpecifiedError = -7, UserIdIllegalSpecifiedError = -8, UserGardenIdNotSpecifiedError = -9,
             UserGardenIdUnavailableError = -10, OptimisticLockError = -11, DeadlockError = -12,
             FirstAccessAfterMaintenance = -13);

struct ApiErrorInfo {
  int16_t apiCode = 0;
  int16_t errorCode = 0;  // A WebApiCommonError, or a fault of the server such as 503.
  std::string message;
  std::string errorInfo;  // The maintenance notice, or the link to an update.
  VELMORA_FIELDS(apiCode, errorCode, message, errorInfo)
  VELMORA_REQUIRED(apiCode, errorCode)
  VELMORA_OMIT_DEFAULT(message, errorInfo)

  bool Is(WebApiCommonError error) const { return errorCode == static_cast<int16_t>(error); }
  // "2-500", or "2-500-message".
  std::string ToString() const;
};

struct ApiExceptionInfo {
  std::string exceptionType;
  std::string message;
  std::vector<std::string> messageChain;
  std::string stackTrace;
  VELMORA_FIELDS(exceptionType, message, messageChain, stackTrace)
  VELMORA_OMIT_DEFAULT(messageChain)
  VELMORA_WIRE_KEYS(messageChain = "messsageChain")
};

struct ApiResponse {
  DateTime endTime;  // That of a successful answer sets the app's clock.
  std::optional<ApiErrorInfo> error;
  std::optional<ApiExceptionInfo> exception;
  DateTime startTime;
  WebApiStatusCode status{};
  std::optional<std::string> onetimeToken;  // For the next request, whatever the status.
  std::string machieneName;
  std::string buildVersion;
  VELMORA_FIELDS(endTime, error, exception, startTime, status, onetimeToken, machieneName, buildVersion)
  VELMORA_OMIT_DEFAULT(error, exception)
};

template <class Result>
struct ApiResponseOf : ApiResponse {
  std::optional<Result> result;
  VELMORA_FIELDS_AFTER(ApiResponse, result)
  VELMORA_OMIT_DEFAULT(error, exception, result)
};

namespace VornApiHeaderNames {

inline constexpr char kDeviceType[] = "X-Vorn-Client-Device-Type";
inline constexpr char kSessionToken[] = "X-Vorn-User-Session-Token";
inline constexpr char kOnetimeToken[] = "X-Vorn-User-Onetime-Token";
inline constexpr char kUserAgent[] = "User-Agent";
inline constexpr char kVersion[] = "X-Vorn-App-Version";
inline constexpr char kDevelopmentBuild[] = "Development-Build";
inline constexpr char kInAppLanguage[] = "In-App-Language";
// The same for every sending of one call, so that the server answers a call sent again as it answered the first time.
inline constexpr char kRequestId[] = "X-Vorn-Request-Id";

}  // namespace VornApiHeaderNames

}  // namespace velmora

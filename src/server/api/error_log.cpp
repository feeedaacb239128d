/*
 * Turns a failed request and its exception into one error-log entry. The request's JSON goes
 * through RedactForLog before CutApiErrorLogText, so the limit and the count of omitted units are
 * measured on the redacted text. Either pointer may be null; placeholders then fill its part of
 * the entry.
 */
#include "server/api/error_log.h"

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "server/api/api_error.h"
#include "server/api/error_events.h"
#include "server/api/redaction.h"
#include "server/api/server_config.h"

namespace velmora::DebugUtil {
namespace {

constexpr int kApiErrorLogLength = 300;

}  // namespace

std::string CutApiErrorLogText(std::string_view text) {
  const int length = Utf16Length(text);
  // Exactly 300 units pass whole; 320 give the first 300 and then "...20字省略", so a cut text ends
  // up longer than the limit.
  if (length <= kApiErrorLogLength) return std::string(text);
  return Utf16Left(text, kApiErrorLogLength) + Format("...{0}字省略", length - kApiErrorLogLength);
}

std::string CreateApiEndpoint(const APIConnectionErrorEventRequest* request) {
  if (!request || request->apiName.empty()) return "Unknown";
  // Trailing slashes are stripped and one is added back, so "a/b//" and "a/b" give the same
  // address. Nothing is put between the base and the name.
  std::string_view apiName = request->apiName;
  while (apiName.ends_with('/')) apiName.remove_suffix(1);
  const std::string base = request->options.toEndpoint ? ServerConfig::GetApiUrl(EnvironmentTarget::Production)
                                                       : ServerConfig::Current().endPointURL;
  return Format("{0}{1}/", base, apiName);
}

void CreateAPIResponseCommonErrorLogMessage(const APIConnectionErrorEventRequest* request,
                                            const APIResponseException* exception) {
  const std::optional<ApiErrorInfo> error = exception ? exception->error : std::nullopt;
  const std::string requestText = request ? CutApiErrorLogText(RedactForLog(request->requestJson)) : "null";
  LogError(Format("【API_ERROR】[{0}] {1}\n◆API Endpoint:{2}\n◆API Request:{3}\n◆API Response:{4}",
                  error ? error->apiCode : 0, error ? error->message : "Undefined error is occured",
                  CreateApiEndpoint(request), requestText, ToApiErrorLogText(error)));
}

}  // namespace velmora::DebugUtil

/*
 * Helps developers look into the running app: long texts in a dialog, an id typed by hand, a log
 * entry for a failed API call, timings and toasts. Most texts pass through a cut measured in
 * UTF-16 units, each use with its own limit, so that large values do not flood the dialog or the
 * log. The timer works by its lifetime: it starts when constructed and reports when destroyed.
 */
#include "util/debug_util.h"

#include <chrono>
#include <stdexcept>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "server/api/api_error.h"
#include "server/api/error_events.h"
#include "server/api/redaction.h"
#include "server/api/server_config.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_long_sentence_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora::DebugUtil {
namespace {

constexpr int kLongSentenceLength = 5000;
constexpr int kCandidateListLength = 300;
constexpr int kApiErrorLogLength = 300;
constexpr int kToastValueLength = 150;

std::string Cut(std::string_view text, int length) {
  // The dots come on top of the limit, so a cut toast of 150 units ends up with 153.
  return Utf16Length(text) > length ? Utf16Left(text, length) + "..." : std::string(text);
}

double SecondsSinceStart() {
  using Clock = std::chrono::steady_clock;
  // A steady clock does not jump when the device's time is changed. Its zero point is arbitrary,
  // so only differences between two readings mean anything.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

bool IsDevelopmentBuildOrEditor() {
#ifdef NDEBUG
  // Settled when this source is compiled, not while the app runs.
  return false;
#else
  return true;
#endif
}

Observable<Unit> CreateLongSentenceDialogObservable(std::string title, std::string_view content) {
  // The content is copied by the cut before this returns, so the caller's view need only last for
  // the call.
  return CommonLongSentenceDialogFactory::Create(
      {.title = std::move(title), .content = Cut(content, kLongSentenceLength)});
}

Observable<int64_t> AskForId(std::vector<int64_t> candidates) {
  CommonInputDialogRequest request;
  request.title = "MBのIDを指定";
  request.content = "候補ID:" + Cut(ToJson(candidates), kCandidateListLength);
  // The last candidate is filled in beforehand, so confirming at once picks it.
  if (!candidates.empty()) request.input = ToString(candidates.back());
  const std::string input = (co_await CommonInputDialogFactory::Create(request)).input;
  const std::optional<int64_t> id = ParseLong(input);
  // Text that is no number ends in an exception. A number is not compared with the candidates, so
  // one outside the list is accepted.
  if (!id) throw std::invalid_argument("Not an id: " + input);
  co_return *id;
}

std::string CutApiErrorLogText(std::string_view text) {
  const int length = Utf16Length(text);
  if (length <= kApiErrorLogLength) return std::string(text);
  // Unlike Cut, this tells how much is gone: of 1000 units, the first 300 stay and 700 are
  // reported as left out.
  return Utf16Left(text, kApiErrorLogLength) + Format("...{0}字省略", length - kApiErrorLogLength);
}

std::string CreateApiEndpoint(const APIConnectionErrorEventRequest* request) {
  if (!request || request->apiName.empty()) return "Unknown";
  // Slashes at the end are stripped and one is put back, so "user/get" and "user/get//" give the
  // same endpoint.
  std::string_view apiName = request->apiName;
  while (apiName.ends_with('/')) apiName.remove_suffix(1);
  const std::string base = request->options.toEndpoint ? ServerConfig::GetApiUrl(EnvironmentTarget::Production)
                                                       : ServerConfig::Current().endPointURL;
  return Format("{0}{1}/", base, apiName);
}

void CreateAPIResponseCommonErrorLogMessage(const APIConnectionErrorEventRequest* request,
                                            const APIResponseException* exception) {
  const std::optional<ApiErrorInfo> error = exception ? exception->error : std::nullopt;
  // The request is redacted whole and only then cut; the other way round, the cut could break the
  // JSON that the redaction has to read.
  const std::string requestText = request ? CutApiErrorLogText(RedactForLog(request->requestJson)) : "null";
  LogError(Format("【API_ERROR】[{0}] {1}\n◆API Endpoint:{2}\n◆API Request:{3}\n◆API Response:{4}",
                  error ? error->apiCode : 0, error ? error->message : "Undefined error is occured",
                  CreateApiEndpoint(request), requestText, ToApiErrorLogText(error)));
}

ElapsedTimeLog::ElapsedTimeLog(std::string_view label) : _label(label), _startedAt(SecondsSinceStart()) {}

ElapsedTimeLog::~ElapsedTimeLog() {
  if (!IsDevelopmentBuildOrEditor()) return;
  // The clock gives seconds, so 0.25 is logged as 250.000 ms.
  Log(Format("{0}: {1:F3} ms", _label, (SecondsSinceStart() - _startedAt) * 1000));
}

std::string detail::ToastText(std::string_view prefix, std::string_view value) {
  // The prefix counts towards the limit too, so a long one leaves less room for the value.
  return Cut(std::string(prefix) + std::string(value), kToastValueLength);
}

void detail::ShowToast(const std::vector<std::string>& texts) { ToastManager::Add(Join("\n", texts)); }

}  // namespace velmora::DebugUtil

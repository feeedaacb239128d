/*
 * Shortens texts for the developer dialogs and toasts, asks for a master id and logs how long a
 * piece of work took. Dialog text, candidate list and toast values go through one cutting helper,
 * each with its own limit. A timing starts when its object is constructed and is logged when that
 * object is destroyed.
 */
#include "shell/debug/debug_util.h"

#include <chrono>
#include <stdexcept>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_long_sentence_dialog.h"
#include "ui/framework/overlays.h"
#include "ui/toast/toast_manager.h"

namespace velmora::DebugUtil {
namespace {

constexpr int kLongSentenceLength = 5000;
constexpr int kCandidateListLength = 300;
constexpr int kToastValueLength = 150;

// The limit counts UTF-16 units and leaves out the dots: at a limit of 150, a text of 150 stays
// whole, while one of 151 becomes 150 units plus "...".
std::string Cut(std::string_view text, int length) {
  return Utf16Length(text) > length ? Utf16Left(text, length) + "..." : std::string(text);
}

// The steady clock isn't moved by changes to the system time. Its start is arbitrary, so only the
// difference of two readings means anything.
double SecondsSinceStart() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

bool IsDebugToastShown() { return Device::IsDevelopmentBuild() || UIManager::IsDebugMenuActive(); }

Observable<Unit> CreateLongSentenceDialogObservable(std::string title, std::string_view content) {
  return CommonLongSentenceDialogFactory::Create(
      {.title = std::move(title), .content = Cut(content, kLongSentenceLength)});
}

Observable<int64_t> AskForId(std::vector<int64_t> candidates) {
  CommonInputDialogRequest request;
  request.title = "MBのIDを指定";
  request.content = "候補ID:" + Cut(ToJson(candidates), kCandidateListLength);
  // The last candidate is put in as the input. An empty list has no last element, so it must be
  // skipped.
  if (!candidates.empty()) request.input = ToString(candidates.back());
  const std::string input = (co_await CommonInputDialogFactory::Create(request)).input;
  const std::optional<int64_t> id = ParseLong(input);
  if (!id) throw std::invalid_argument("Not an id: " + input);
  co_return *id;
}

ElapsedTimeLog::ElapsedTimeLog(std::string_view label) : _label(label), _startedAt(SecondsSinceStart()) {}

// Runs on leaving the scope, also through an exception, so work that failed is timed as well. A
// difference of 0.0125 seconds is logged as 12.500 ms.
ElapsedTimeLog::~ElapsedTimeLog() {
  if (!Device::IsDevelopmentBuild()) return;
  Log(Format("{0}: {1:F3} ms", _label, (SecondsSinceStart() - _startedAt) * 1000));
}

std::string detail::ToastText(std::string_view prefix, std::string_view value) {
  // The prefix counts towards the limit, so after "s:" 148 units of the value remain before it is
  // cut.
  return Cut(std::string(prefix) + std::string(value), kToastValueLength);
}

void detail::ShowToast(const std::vector<std::string>& texts) { ToastManager::Add(Join("\n", texts)); }

}  // namespace velmora::DebugUtil

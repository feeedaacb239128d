// Helpers of the developer tools: build checks, dialogs for long texts and master ids, timings and a toast of values.
// The wording of the error log of a failed request is in server/api/error_log.h.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "base/lists.h"
#include "base/observable.h"
#include "master/master_record.h"

namespace velmora {

namespace DebugUtil {

// The app never runs inside an authoring editor.
constexpr bool IsEditor() { return false; }

// Only the beginning of a very long text is shown.
Observable<Unit> CreateLongSentenceDialogObservable(std::string title, std::string_view content);

// Fails with std::invalid_argument unless a number was entered.
Observable<int64_t> AskForId(std::vector<int64_t> candidates);

// Null when the table has no row of the id that was entered.
template <MasterBookBase Row>
Observable<const Row*> CreateInputMasterIdDialogObservable() {
  return AskForId(Map(GetMasterOf<Row>().GetAll(), &Row::id)).Select([](int64_t id) {
    return GetMasterOf<Row>().Get(id);
  });
}

// Development builds log how long it took under the label.
class ElapsedTimeLog {
 public:
  explicit ElapsedTimeLog(std::string_view label);
  ElapsedTimeLog(const ElapsedTimeLog&) = delete;
  ~ElapsedTimeLog();

 private:
  std::string _label;
  double _startedAt = 0;
};

template <std::invocable Function>
std::invoke_result_t<Function> MeasureElapsedTime(std::string_view label, Function&& function) {
  const ElapsedTimeLog log(label);
  return std::forward<Function>(function)();
}

namespace detail {

// The value after its prefix, stopping after 150 UTF-16 units.
std::string ToastText(std::string_view prefix, std::string_view value);

template <class T>
std::string ToastText(const T& value) {
  if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
    return "null";
  } else if constexpr (requires {
                         value.has_value();
                         *value;
                       }) {
    return value ? ToastText(*value) : "null";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return ToastText("s:", std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return ToastText("b:", value ? "True" : "False");
  } else if constexpr (std::same_as<T, int32_t>) {
    return ToastText("i:", std::to_string(value));
  } else if constexpr (std::same_as<T, int64_t>) {
    return ToastText("l:", std::to_string(value));
  } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
    return ToastText(std::same_as<T, float> ? "f:" : "d:", ToJson(value));
  } else {
    return ToastText("o:", ToJson(value));
  }
}

void ShowToast(const std::vector<std::string>& texts);

}  // namespace detail

// Whether debug toasts are shown: in a development build, and wherever the debug menu is open to the player.
bool IsDebugToastShown();

// Shows the values, one a line, in a debug toast; a release build shows nothing to a player without the debug menu.
template <class... Values>
void AddToast(const Values&... values) {
  if (IsDebugToastShown()) detail::ShowToast({detail::ToastText(values)...});
}

}  // namespace DebugUtil
}  // namespace velmora

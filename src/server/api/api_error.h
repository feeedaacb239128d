// A request that the server refused, and the handlers with which an operation takes such a refusal for itself.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"
#include "records/envelope.h"

namespace velmora {

class APIResponseException : public std::runtime_error {
 public:
  APIResponseException(HttpRequestState state, WebApiStatusCode status, std::optional<ApiErrorInfo> error = {},
                       std::string redirectUri = {});

  // Both false without an error part.
  bool MessageStartsWith(std::string_view prefix) const;
  bool MessageStartsWithIgnoringCase(std::string_view prefix) const;

  HttpRequestState state;
  WebApiStatusCode responseStatusCode;  // 0 when no answer came
  std::optional<ApiErrorInfo> error;
  std::string redirectUri;  // set only for an answer that cannot be decoded
};

// Answers true when it has dealt with the refusal. The request then ends without a value and with no further dialog.
using ApiErrorHandler = std::function<bool(const APIResponseException&)>;
// May be empty.
using ApiErrorAction = std::function<void()>;

enum class ApiErrorSeverity { None, Low, Medium, High };

// An action for each severity; one that is not given falls back to the next lower.
struct ApiErrorActionMap {
  ApiErrorAction onLowError;
  ApiErrorAction onMediumError;
  ApiErrorAction onHighError;

  // Throws std::out_of_range for None.
  const ApiErrorAction& GetAction(ApiErrorSeverity severity) const;
};

struct ApiErrorEntry {
  std::string_view messagePrefix;
  std::string_view textKey;
  ApiErrorSeverity severity = ApiErrorSeverity::Low;
};

namespace APIConnection {

// Shows the text of the first entry whose prefix begins the server's message, whatever the case, and runs the action
// when that notice is closed. The table must outlive the request.
ApiErrorHandler ErrorMap(std::span<const ApiErrorEntry> table, ApiErrorAction onErrorAction = {});
ApiErrorHandler ErrorMap(std::span<const ApiErrorEntry> table, ApiErrorActionMap actions);

// Takes the messages that begin with exactly one of the prefixes, shows nothing, and runs the action at once.
ApiErrorHandler Silently(std::vector<std::string> messagePrefixes, ApiErrorAction onErrorAction = {});

// Asks each handler in turn.
ApiErrorHandler FirstOf(std::vector<ApiErrorHandler> handlers);

// The notice of an error map, for a handler with a test or a text of its own.
void ShowApiErrorDialog(const std::string& content, ApiErrorAction onErrorAction = {});

}  // namespace APIConnection
}  // namespace velmora

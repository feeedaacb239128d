/*
 * Turns a refused request into an exception and builds the handlers that may claim it. A handler
 * compares the server's message with its prefixes and returns false to leave the refusal to
 * others. ErrorMap claims it with a notice and an action chosen by severity, Silently with the
 * action alone, and FirstOf chains handlers.
 */
#include "server/api/api_error.h"

#include "base/strings.h"
#include "server/api/hooks.h"
#include "server/context/locale/text.h"

namespace velmora {

APIResponseException::APIResponseException(HttpRequestState state, WebApiStatusCode status,
                                           std::optional<ApiErrorInfo> error, std::string redirectUri)
    : runtime_error(error ? error->ToString() : ToString(state)),
      state(state),
      responseStatusCode(status),
      error(std::move(error)),
      redirectUri(std::move(redirectUri)) {}

bool APIResponseException::MessageStartsWith(std::string_view prefix) const {
  return error && error->message.starts_with(prefix);
}

bool APIResponseException::MessageStartsWithIgnoringCase(std::string_view prefix) const {
  // A message shorter than the prefix yields a shorter piece, which cannot be equal to it.
  return error && EqualsIgnoreCase(error->message.substr(0, prefix.size()), prefix);
}

const ApiErrorAction& ApiErrorActionMap::GetAction(ApiErrorSeverity severity) const {
  if (severity == ApiErrorSeverity::None) throw std::out_of_range("No action belongs to the severity None.");
  // Falls through when the action is empty: High with only onLowError given returns onLowError,
  // which may be empty too. The reference points into this map and lives no longer than it.
  if (severity >= ApiErrorSeverity::High && onHighError) return onHighError;
  if (severity >= ApiErrorSeverity::Medium && onMediumError) return onMediumError;
  return onLowError;
}

namespace APIConnection {

ApiErrorHandler ErrorMap(std::span<const ApiErrorEntry> table, ApiErrorAction onErrorAction) {
  // With only the lowest action set, Low, Medium and High all fall back to it.
  return ErrorMap(table, ApiErrorActionMap{.onLowError = std::move(onErrorAction)});
}

ApiErrorHandler ErrorMap(std::span<const ApiErrorEntry> table, ApiErrorActionMap actions) {
  return [table, actions = std::move(actions)](const APIResponseException& refusal) {
    // The first match wins, so a longer prefix must stand before a shorter one that begins it.
    const auto entry = std::ranges::find_if(table, [&](const ApiErrorEntry& candidate) {
      return refusal.MessageStartsWithIgnoringCase(candidate.messagePrefix);
    });
    if (entry == table.end()) return false;
    // The text is looked up when the refusal arrives, and the action is copied, so the dialog does
    // not depend on this handler living on.
    ShowApiErrorDialog(Text(entry->textKey), actions.GetAction(entry->severity));
    return true;
  };
}

ApiErrorHandler Silently(std::vector<std::string> messagePrefixes, ApiErrorAction onErrorAction) {
  return
      [prefixes = std::move(messagePrefixes), action = std::move(onErrorAction)](const APIResponseException& refusal) {
        const auto matches = [&](const std::string& prefix) { return refusal.MessageStartsWith(prefix); };
        // Without prefixes nothing matches and every refusal is declined.
        if (std::ranges::none_of(prefixes, matches)) return false;
        if (action) action();
        return true;
      };
}

ApiErrorHandler FirstOf(std::vector<ApiErrorHandler> handlers) {
  return [handlers = std::move(handlers)](const APIResponseException& refusal) {
    // Stops at the first handler that returns true, so order matters and later ones do not run.
    // Empty handlers are skipped.
    return std::ranges::any_of(handlers, [&](const ApiErrorHandler& handler) { return handler && handler(refusal); });
  };
}

void ShowApiErrorDialog(const std::string& content, ApiErrorAction onErrorAction) {
  ApiHooks().showNotice(Text("[NOTICE]"), content).Subscribe([action = std::move(onErrorAction)] {
    // Calling an empty std::function would throw.
    if (action) action();
  });
}

}  // namespace APIConnection
}  // namespace velmora

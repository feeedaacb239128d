#include "base/unhandled_error.h"

#include <string>

#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"

namespace velmora {
namespace {

Resettable<std::function<void(std::string_view, std::string_view)>> gListener;

void Tell(std::string_view type, std::string_view message) {
  // The listener is set aside while it runs, so that an error of its own does not come back to it.
  if (auto listener = std::exchange(*gListener, nullptr)) {
    listener(type, message);
    gListener = std::move(listener);
  }
}

}  // namespace

void ReportUnhandledError(std::string_view message) {
  LogError("Unhandled error: " + std::string(message));
  Tell("Exception", message);
}

void ReportLibraryError(std::string_view message) {
  LogError(message);
  PostToMainThread([message = std::string(message)] { Tell("Error", message); });
}

void SetUnhandledErrorListener(std::function<void(std::string_view, std::string_view)> listener) {
  gListener = std::move(listener);
}

}  // namespace velmora

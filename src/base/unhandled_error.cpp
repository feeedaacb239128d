#include "base/unhandled_error.h"

#include <string>

#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/stack_trace.h"

namespace velmora {
namespace {

Resettable<UnhandledErrorListener> gListener;

void Tell(std::string_view type, std::string_view message, std::string_view stackTrace) {
  // The listener is set aside while it runs, so that an error of its own does not come back to it.
  if (auto listener = std::exchange(*gListener, nullptr)) {
    listener(type, message, stackTrace);
    gListener = std::move(listener);
  }
}

}  // namespace

void ReportUnhandledError(std::string_view message) {
  LogError("Unhandled error: " + std::string(message));
  Tell("Exception", message, CurrentStackTrace());
}

void ReportLibraryError(std::string_view message) {
  LogError(message);
  PostToMainThread(
      [message = std::string(message), stackTrace = CurrentStackTrace()] { Tell("Error", message, stackTrace); });
}

void SetUnhandledErrorListener(UnhandledErrorListener listener) { gListener = std::move(listener); }

}  // namespace velmora

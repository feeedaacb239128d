#include "base/unhandled_error.h"

#include <string>

#include "base/log.h"
#include "base/process_state.h"

namespace velmora {
namespace {

Resettable<std::function<void(std::string_view)>> gListener;

}  // namespace

void ReportUnhandledError(std::string_view message) {
  LogError("Unhandled error: " + std::string(message));
  // The listener is set aside while it runs, so that an error of its own does not come back to it.
  if (auto listener = std::exchange(*gListener, nullptr)) {
    listener(message);
    gListener = std::move(listener);
  }
}

void SetUnhandledErrorListener(std::function<void(std::string_view)> listener) { gListener = std::move(listener); }

}  // namespace velmora

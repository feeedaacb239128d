// Errors that no code of the app dealt with, as opposed to those that it chose to log, and the errors that the
// libraries under the platform report of themselves. The listener hears both, on the main thread.
#pragma once

#include <functional>
#include <string_view>

namespace velmora {

// Main thread only. Logs the error, and tells the listener that it is an exception.
void ReportUnhandledError(std::string_view message);
// From any thread. Logs the error, and tells the listener on the main thread that it is an error.
void ReportLibraryError(std::string_view message);
void SetUnhandledErrorListener(std::function<void(std::string_view type, std::string_view message)> listener);

}  // namespace velmora

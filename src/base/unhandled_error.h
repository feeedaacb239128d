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
// The listener hears the stack of the thread that reported the error, as it stood at the report.
using UnhandledErrorListener =
    std::function<void(std::string_view type, std::string_view message, std::string_view stackTrace)>;
void SetUnhandledErrorListener(UnhandledErrorListener listener);

}  // namespace velmora

// Errors that no code of the app dealt with, as opposed to those that it chose to log. Main thread only.
#pragma once

#include <functional>
#include <string_view>

namespace velmora {

// Logs the error, and tells the listener.
void ReportUnhandledError(std::string_view message);
void SetUnhandledErrorListener(std::function<void(std::string_view message)> listener);

}  // namespace velmora

// The wording of the error log of a failed request: what was asked of which address, without its secrets, and what the
// server answered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace velmora {

class APIResponseException;
struct APIConnectionErrorEventRequest;

namespace DebugUtil {

// Every text of the error log stops after 300 UTF-16 units and says how many more there were.
std::string CutApiErrorLogText(std::string_view text);

// "null" for no value; otherwise its compact JSON, cut as above.
template <class T>
std::string ToApiErrorLogText(const std::optional<T>& value) {
  if (!value) return "null";
  try {
    return CutApiErrorLogText(ToJson(*value));
  } catch (const std::exception& error) {
    return CutApiErrorLogText(std::string("SerializeError:") + error.what());
  }
}

// The address the request went to, ending in one "/"; "Unknown" without a request or its name.
std::string CreateApiEndpoint(const APIConnectionErrorEventRequest* request);
// Logs, as an error, what was asked of which address, without its secrets, and what the server answered.
void CreateAPIResponseCommonErrorLogMessage(const APIConnectionErrorEventRequest* request,
                                            const APIResponseException* exception);

}  // namespace DebugUtil
}  // namespace velmora

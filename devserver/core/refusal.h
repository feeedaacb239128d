// How the server says no. A refused call changes nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "records/envelope.h"

namespace velmora::devserver {

struct Refusal : std::runtime_error {
  Refusal(WebApiStatusCode status, WebApiCommonError error, const std::string& message, std::string errorInfo = {})
      : std::runtime_error(message), status(status), error(error), errorInfo(std::move(errorInfo)) {}

  WebApiStatusCode status;
  WebApiCommonError error;
  std::string errorInfo;
};

// Refuses under a status that reaches the endpoint's error map in the app, so `message` should start with one of that
// map's prefixes where one fits.
[[noreturn]] inline void Refuse(const std::string& message) {
  throw Refusal(WebApiStatusCode::Error, WebApiCommonError::RequestValidateError, message);
}

}  // namespace velmora::devserver

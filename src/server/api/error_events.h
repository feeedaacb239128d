// What to do about a failed request: the first of an ordered list of events that recognises the failure decides.
#pragma once

#include <exception>
#include <string>

#include "base/observable.h"
#include "server/api/request.h"

namespace velmora {

enum class APIConnectionErrorEventResponseType { Never, Retry, Restart, RetryWithInterval };

// A failed request as the error events see it.
struct APIConnectionErrorEventRequest {
  std::string apiName;
  // The record as it was sent.
  std::string requestJson;
  APIConnection::RequestOptions options;
};

namespace APIConnection {

// Shows the event's dialog, if it has one, and gives the outcome.
Observable<APIConnectionErrorEventResponseType> RaiseErrorEvent(std::exception_ptr error,
                                                                const APIConnectionErrorEventRequest& request);

}  // namespace APIConnection
}  // namespace velmora

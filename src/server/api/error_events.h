// What to do about a failed request: the first of an ordered list of events that recognises the failure decides.
#pragma once

#include <exception>

#include "base/observable.h"
#include "server/api/request.h"

namespace velmora {

enum class APIConnectionErrorEventResponseType { Never, Retry, Restart, RetryWithInterval };

namespace APIConnection {

// Shows the event's dialog, if it has one, and gives the outcome.
Observable<APIConnectionErrorEventResponseType> RaiseErrorEvent(std::exception_ptr error,
                                                                const RequestOptions& options);

}  // namespace APIConnection
}  // namespace velmora

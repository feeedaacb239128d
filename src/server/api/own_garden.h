// For the few calls that speak of the user's own garden, whichever garden is shown.
#pragma once

#include "server/api/request.h"
#include "server/context/application_context.h"

namespace velmora::APIConnection {

template <class Request>
Observable<typename Request::Response> SendFromOwnGarden(Request request) {
  request.userId = ApplicationContext::userId();
  request.userGardenId = ApplicationContext::userGardenId();
  return Send(std::move(request), {.fillsIds = false});
}

}  // namespace velmora::APIConnection

// How a file offers its handlers. The request record gives the path, so there is no list to edit:
//
//   FarmPlantApiResponse Plant(Call& call, const FarmPlantApiRequest& request) { ... }
//   const Endpoints kEndpoints{Plant, Water};
//
// A handler whose response has no members of its own returns void.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "devserver/core/call.h"

namespace velmora::devserver {

struct Endpoint {
  bool needsSession = true;
  // From the text of the request record to that of the response record.
  std::function<std::string(Call&, std::string_view)> run;
};

void AddEndpoint(std::string_view path, Endpoint endpoint);
const Endpoint* FindEndpoint(std::string_view path);
// Every path that has a handler, in order.
std::vector<std::string_view> EndpointPaths();

template <bool kNeedsSession>
struct EndpointGroup {
  template <class... Handlers>
  explicit EndpointGroup(Handlers... handlers) {
    (Add(handlers), ...);
  }

 private:
  template <class Result, class Request>
  static void Add(Result (*handler)(Call&, const Request&)) {
    const auto run = [handler](Call& call, std::string_view body) {
      const auto request = FromJson<Request>(body);
      if constexpr (std::is_base_of_v<VelmoraApiRequest, Request>) call.Begin(request);
      typename Request::Response response;
      if constexpr (std::is_void_v<Result>) {
        handler(call, request);
      } else {
        response = handler(call, request);
      }
      if constexpr (std::is_base_of_v<VelmoraApiResponse, decltype(response)>) call.Finish(response);
      return ToJson(response);
    };
    AddEndpoint(Request::kEndpoint, {kNeedsSession, run});
  }
};

using Endpoints = EndpointGroup<true>;
// Those that are called before there is a session, and so have no player.
using PublicEndpoints = EndpointGroup<false>;

}  // namespace velmora::devserver

// How a file offers its handlers. The request record gives the path, so there is no list to edit:
//
//   FarmPlantApiResponse Plant(Call& call, const FarmPlantApiRequest& request) { ... }
//   const Endpoints kEndpoints{Plant, Water};
//
// A handler whose response has no members of its own returns void.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "devserver/core/call.h"

namespace velmora::devserver {

struct Endpoint {
  bool needsSession = true;
  // The request record from its text. It touches no stored data, so a large body is read before the calls' lock is
  // taken, keeping no other call waiting.
  std::function<std::shared_ptr<const void>(std::string_view)> read;
  // From the request record that `read` gave to the text of the response record.
  std::function<std::string(Call&, const void*)> run;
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
    const auto read = [](std::string_view body) -> std::shared_ptr<const void> {
      return std::make_shared<const Request>(FromJson<Request>(body));
    };
    const auto run = [handler](Call& call, const void* record) {
      const Request& request = *static_cast<const Request*>(record);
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
    AddEndpoint(Request::kEndpoint, {kNeedsSession, read, run});
  }
};

using Endpoints = EndpointGroup<true>;
// Those that are called before there is a session, and so have no player.
using PublicEndpoints = EndpointGroup<false>;

}  // namespace velmora::devserver

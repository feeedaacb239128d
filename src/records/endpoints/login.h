// The calls that open a session. None carries the common ids, and no answer carries user data.
#pragma once

#include "records/vorn/login.h"

namespace velmora {

struct EndpointApiResponse : vorn::EndpointApiResponse {};

// Sent with GET to this path, a slash and the name of the platform.
struct EndpointApiRequest : vorn::EndpointApiRequest {
  static constexpr std::string_view kEndpoint = "endpoint";
  using Response = EndpointApiResponse;
};

struct CreateUserApiResponse : vorn::CreateUserApiResponse {};

struct CreateUserApiRequest : vorn::CreateUserApiRequest {
  static constexpr std::string_view kEndpoint = "init/user";
  using Response = CreateUserApiResponse;
};

struct NewSessionApiResponse : vorn::NewSessionApiResponse {};

struct NewSessionApiRequest : vorn::NewSessionApiRequest {
  static constexpr std::string_view kEndpoint = "session/new";
  using Response = NewSessionApiResponse;
};

struct ServerStatusApiResponse : vorn::ServerStatusApiResponse {};

// Succeeds when the server is up and accepts this version of the app.
struct ServerStatusApiRequest : vorn::ServerStatusApiRequest {
  static constexpr std::string_view kEndpoint = "info/status";
  using Response = ServerStatusApiResponse;
};

}  // namespace velmora

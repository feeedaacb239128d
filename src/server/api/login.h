// The calls that lead up to a session.
#pragma once

#include "base/observable.h"
#include "records/endpoints/login.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

// Opens the connection that the sign-in's first requests go out on, with its handshake, while the title is still being
// made: the production base's, which this thread's certificate check lets through.
void ConnectAhead();

// Asks the production base where everything lies, and puts the answer in ServerConfig.
Observable<EndpointApiResponse> RequestEndPoint(bool retry = true);

Observable<CreateUserApiResponse> RequestUserCreation(std::vector<uint8_t> clientKey, std::string uuid);
Observable<NewSessionApiResponse> RequestNewSession(std::vector<uint8_t> clientKey, int64_t userId,
                                                    std::vector<ClientLog> logList, ApiErrorHandler errorHandler,
                                                    bool retry);
Observable<ServerStatusApiResponse> RequestServerStatus(ApiErrorHandler errorHandler = {});

}  // namespace velmora::APIConnection

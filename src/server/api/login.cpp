/*
 * Makes the requests that lead up to a session: most of these functions fill a record, choose the
 * options and leave the rest to Send. RequestEndPoint also writes to ServerConfig::Current(),
 * whose endPointURL is the base of every request sent without toEndpoint, so later calls go to the
 * address it last put there.
 */
#include "server/api/login.h"

#include "platform/device/device_info.h"
#include "platform/net/http.h"
#include "server/api/connection.h"
#include "server/api/request.h"
#include "server/api/server_config.h"
#include "server/context/ini_data.h"

namespace velmora::APIConnection {
namespace {

// Attempt applies the time-out to the wait for the gate and then again to the request, so one
// sending may take nearly 120 seconds.
constexpr double kLoginTimeOutSeconds = 60;

// A GET is sent without its body, so the platform's name travels in the path; UrlOf adds the
// closing slash.
RequestOptions EndPointOptions(bool retry) {
  return {.displayLoadingView = false,
          .method = HttpMethod::Get,
          .timeOutSeconds = kLoginTimeOutSeconds,
          .retry = retry,
          .needsSession = false,
          .toEndpoint = true,
          .pathSuffix = "/" + GetPlatformName()};
}

}  // namespace

void ConnectAhead() { Http::Preconnect(ServerConfig::GetApiUrl(EnvironmentTarget::Production), HttpTrust::Verifier); }

Observable<EndpointApiResponse> RequestEndPoint(bool retry) {
  ServerConfig::Locations& locations = ServerConfig::Current();
  // The stored address serves until the answer comes, and stays if none does. This request does
  // not depend on it, because toEndpoint selects the production base. The answer replaces the
  // address but not mqClientPass.
  if (const std::optional<ApiEndPointConfig> stored = INIData::StoredApi()) {
    locations.endPointURL = stored->url;
    locations.mqClientPass = stored->mqpass;
  }
  const EndpointApiResponse response = co_await Send(EndpointApiRequest{}, EndPointOptions(retry));
  locations.endPointURL = response.apiEndpoint;
  locations.masterLocationRoot = response.masterLocationRoot;
  locations.masterCatalogURL = response.masterCatalogUri;
  locations.assetBundleLocationRoot = response.assetBundleLocationRoot;
  locations.webLocationRoot = response.webLocationRoot;
  locations.thumbnailLocationRoot = response.thumbnailLocationRoot;
  co_return response;
}

Observable<CreateUserApiResponse> RequestUserCreation(std::vector<uint8_t> clientKey, std::string uuid) {
  CreateUserApiRequest request;
  request.clientKey = std::move(clientKey);
  request.uuid = std::move(uuid);
  return Send(std::move(request), {.displayLoadingView = false, .needsSession = false});
}

Observable<NewSessionApiResponse> RequestNewSession(std::vector<uint8_t> clientKey, int64_t userId,
                                                    std::vector<ClientLog> logList, ApiErrorHandler errorHandler,
                                                    bool retry) {
  NewSessionApiRequest request;
  request.clientKey = std::move(clientKey);
  request.userId = userId;
  request.clientLogList = std::move(logList);
  // With needsSession set, a resend would first await establishSession, and so begin another
  // sign-in from within this one.
  return Send(std::move(request), {.displayLoadingView = false,
                                   .errorHandler = std::move(errorHandler),
                                   .timeOutSeconds = kLoginTimeOutSeconds,
                                   .retry = retry,
                                   .needsSession = false});
}

Observable<ServerStatusApiResponse> RequestServerStatus(ApiErrorHandler errorHandler) {
  ServerStatusApiRequest request;
  request.deviceId = Device::UniqueIdentifier();
  request.deviceType = static_cast<int32_t>(GetDeviceType());
  return Send(std::move(request), {.displayLoadingView = false, .errorHandler = std::move(errorHandler)});
}

}  // namespace velmora::APIConnection

#include "server/api/endpoints/gps.h"

#include "server/api/own_garden.h"
#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kGpsAcceptErrors[] = {
    {"No enough Heartplot", "[GPS_ACCEPT_API_ERROR_REASON]"},
};

}  // namespace

Observable<GpsFindApiResponse> GpsFind(int64_t targetUserId) {
  GpsFindApiRequest request;
  request.targetUserId = targetUserId;
  return Send(request);
}

Observable<GpsRegisterApiResponse> GpsRegister(const UserGpsInfo& userGps, bool ignoreRegistrationToRedis) {
  GpsRegisterApiRequest request;
  request.latitude = userGps.latitude;
  request.longitude = userGps.longitude;
  request.altitude = userGps.altitude;
  request.horizontalAccuracy = userGps.horizontalAccuracy;
  request.verticalAccuracy = userGps.verticalAccuracy;
  request.dateTime = userGps.dateTime;
  request.acceptedUserId = userGps.acceptedUserId;
  request.ignoreRegistrationToRedis = ignoreRegistrationToRedis;
  return SendFromOwnGarden(request);
}

Observable<GpsRemoveApiResponse> GpsRemove() { return Send(GpsRemoveApiRequest{}); }

Observable<GpsAcceptApiResponse> GpsAccept(int64_t targetUserId, ApiErrorAction onErrorAction) {
  GpsAcceptApiRequest request;
  request.targetUserId = targetUserId;
  return Send(request, {.errorHandler = ErrorMap(kGpsAcceptErrors, std::move(onErrorAction))});
}

Observable<GpsFindAndEstablishAcceptedUserApiResponse> GpsFindAndEstablishAcceptedUser() {
  return Send(GpsFindAndEstablishAcceptedUserApiRequest{});
}

Observable<GpsRevokeAcceptedUserApiResponse> GpsRevokeAcceptedUser() { return Send(GpsRevokeAcceptedUserApiRequest{}); }

Observable<GpsChallengeReceiveRewardApiResponse> GpsChallengeReceiveReward() {
  return Send(GpsChallengeReceiveRewardApiRequest{});
}

Observable<GpsChallengeGetHistoryApiResponse> GpsChallengeGetHistory() {
  return Send(GpsChallengeGetHistoryApiRequest{});
}

}  // namespace velmora::APIConnection

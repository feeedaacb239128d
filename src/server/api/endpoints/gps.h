// The calls for matching with someone nearby, and the shake-to-match challenge.
#pragma once

#include "base/observable.h"
#include "records/endpoints/gps.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<GpsFindApiResponse> GpsFind(int64_t targetUserId = 0);
Observable<GpsRegisterApiResponse> GpsRegister(const UserGpsInfo& userGps, bool ignoreRegistrationToRedis);
Observable<GpsRemoveApiResponse> GpsRemove();
Observable<GpsAcceptApiResponse> GpsAccept(int64_t targetUserId, ApiErrorAction onErrorAction = {});
Observable<GpsFindAndEstablishAcceptedUserApiResponse> GpsFindAndEstablishAcceptedUser();
Observable<GpsRevokeAcceptedUserApiResponse> GpsRevokeAcceptedUser();

Observable<GpsChallengeReceiveRewardApiResponse> GpsChallengeReceiveReward();
Observable<GpsChallengeGetHistoryApiResponse> GpsChallengeGetHistory();

}  // namespace velmora::APIConnection

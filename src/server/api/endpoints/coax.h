// The calls for asking the partner to give or to wear avatar equipment.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/coax.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<CoaxGetApiResponse> CoaxGet(int64_t targetUserGardenId, ApiErrorAction onErrorAction = {});

// Asking twice for the same is an error of low severity; a garden that is gone is one of medium severity.
Observable<CoaxSendApiResponse> CoaxSend(int64_t targetUserGardenId, CoaxType coaxType,
                                         const std::vector<ItemGachaBoxSetMI>& itemGachaBoxSetList,
                                         const ApiErrorActionMap& errorActionMap = {});

Observable<CoaxDeleteApiResponse> CoaxDelete(const std::vector<int64_t>& userCoaxIdList,
                                             ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection

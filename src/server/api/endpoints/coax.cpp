#include "server/api/endpoints/coax.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kCoaxErrors[] = {
    {"UserGarden not found", "[COAX_GET_API_ERROR_REASON]"},
};

constexpr ApiErrorEntry kCoaxSendErrors[] = {
    {"Already exists same coax", "[COAX_SEND_API_ERROR_REASON_1]"},
    {"UserGarden not found", "[COAX_SEND_API_ERROR_REASON_2]", ApiErrorSeverity::Medium},
    {"userGarden is not heartPlot", "[COAX_SEND_API_ERROR_REASON_2]", ApiErrorSeverity::Medium},
};

}  // namespace

Observable<CoaxGetApiResponse> CoaxGet(int64_t targetUserGardenId, ApiErrorAction onErrorAction) {
  CoaxGetApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kCoaxErrors, std::move(onErrorAction))});
}

Observable<CoaxSendApiResponse> CoaxSend(int64_t targetUserGardenId, CoaxType coaxType,
                                         const std::vector<ItemGachaBoxSetMI>& itemGachaBoxSetList,
                                         const ApiErrorActionMap& errorActionMap) {
  CoaxSendApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  request.coaxType = coaxType;
  request.itemGachaBoxSetList = itemGachaBoxSetList;
  return Send(request, {.errorHandler = ErrorMap(kCoaxSendErrors, errorActionMap)});
}

Observable<CoaxDeleteApiResponse> CoaxDelete(const std::vector<int64_t>& userCoaxIdList, ApiErrorAction onErrorAction) {
  CoaxDeleteApiRequest request;
  request.userCoaxIdList = userCoaxIdList;
  return Send(request, {.errorHandler = ErrorMap(kCoaxErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection

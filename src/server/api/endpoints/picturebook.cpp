/*
 * Sends the completion, sheet list and sheet reward requests of the picturebook. Except for the
 * plain sheet list, each call gives Silently a list of error texts that mean the app's data is out
 * of date, together with the caller's error action.
 */
#include "server/api/endpoints/picturebook.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// Keeps one list of texts for completing a single entry and completing several, so both react
// alike to the same stale state.
ApiErrorHandler SilentlyIfOutdated(ApiErrorAction onErrorAction) {
  return Silently(
      {"illegal picturebook requested:", "already completed.", "status does not exists", "status does not completed"},
      std::move(onErrorAction));
}

}  // namespace

Observable<PicturebookCompleteApiResponse> PicturebookComplete(int64_t picturebookId, ApiErrorAction onErrorAction) {
  PicturebookCompleteApiRequest request;
  request.picturebookId = picturebookId;
  return Send(request, {.errorHandler = SilentlyIfOutdated(std::move(onErrorAction))});
}

Observable<PicturebookCompleteListApiResponse> PicturebookCompleteList(const std::vector<int64_t>& picturebookIdList,
                                                                       ApiErrorAction onErrorAction) {
  PicturebookCompleteListApiRequest request;
  request.picturebookIdList = picturebookIdList;
  return Send(request, {.errorHandler = SilentlyIfOutdated(std::move(onErrorAction))});
}

Observable<PicturebookGetSheetListApiResponse> PicturebookGetSheetList() {
  return Send(PicturebookGetSheetListApiRequest{});
}

Observable<PicturebookReceiveSheetRewardApiResponse> PicturebookReceiveSheetReward(int64_t picturebookSheetId,
                                                                                   ApiErrorAction onErrorAction) {
  PicturebookReceiveSheetRewardApiRequest request;
  request.picturebookSheetId = picturebookSheetId;
  // The reward has its own list, since a sheet can also be incomplete or have no reward. The
  // "illegal picturebook requested:" text is repeated from SilentlyIfOutdated, so a new wording
  // must be changed in both.
  return Send(request,
              {.errorHandler = Silently(
                   {"contain not complete sheet data:", "reward not found. userId:", "illegal picturebook requested:"},
                   std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection

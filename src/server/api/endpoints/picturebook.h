// The calls that complete entries and sheets of the picturebook. When the server disagrees with what the app holds,
// they show nothing and run the error action at once.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/picturebook.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<PicturebookCompleteApiResponse> PicturebookComplete(int64_t picturebookId,
                                                               ApiErrorAction onErrorAction = {});
Observable<PicturebookCompleteListApiResponse> PicturebookCompleteList(const std::vector<int64_t>& picturebookIdList,
                                                                       ApiErrorAction onErrorAction = {});
Observable<PicturebookGetSheetListApiResponse> PicturebookGetSheetList();
Observable<PicturebookReceiveSheetRewardApiResponse> PicturebookReceiveSheetReward(int64_t picturebookSheetId,
                                                                                   ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection

// The calls for the ribbons shown on a profile.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/ribbon.h"

namespace velmora::APIConnection {

Observable<RibbonGetApiResponse> RibbonGet();
Observable<RibbonSetApiResponse> RibbonSet(const std::vector<int64_t>& selectRibbonIdList);

}  // namespace velmora::APIConnection

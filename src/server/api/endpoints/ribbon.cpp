/*
 * Wraps reading and setting a profile's ribbons as one request each; the selected id list is sent
 * whole, even when empty.
 */
#include "server/api/endpoints/ribbon.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<RibbonGetApiResponse> RibbonGet() { return Send(RibbonGetApiRequest{}); }

Observable<RibbonSetApiResponse> RibbonSet(const std::vector<int64_t>& selectRibbonIdList) {
  RibbonSetApiRequest request;
  request.selectRibbonIdList = selectRibbonIdList;
  return Send(request);
}

}  // namespace velmora::APIConnection

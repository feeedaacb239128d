/*
 * Sends the id of a gacha box and passes on the server's answer, keeping no copy of it.
 */
#include "server/api/endpoints/web_browser.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<WebBrowserGetGachaInformationApiResponse> GachaGetGachaItemList(int64_t gachaBoxId) {
  WebBrowserGetGachaInformationApiRequest request;
  request.gachaBoxId = gachaBoxId;
  return Send(request);
}

}  // namespace velmora::APIConnection

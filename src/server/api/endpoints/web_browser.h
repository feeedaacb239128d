// The call that reads a gacha box's catalogue.
#pragma once

#include "base/observable.h"
#include "records/endpoints/web_browser.h"

namespace velmora::APIConnection {

Observable<WebBrowserGetGachaInformationApiResponse> GachaGetGachaItemList(int64_t gachaBoxId);

}  // namespace velmora::APIConnection

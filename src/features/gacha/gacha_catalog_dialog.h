// Everything that a gacha box holds.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct GachaCatalogDialogRequest : GenericDialogParamBase {
  GachaBoxInfo gachaBox;
  std::vector<ItemMI> gachaItemList;
  bool isShowCoaxButton = true;
};

struct GachaCatalogDialogResponse {};

namespace GachaCatalogDialogFactory {
// The request comes by value, so the dialog works on its own box and item list; the empty response
// carries no choice back to the caller.
Observable<GachaCatalogDialogResponse> Create(GachaCatalogDialogRequest request);
}

}  // namespace velmora

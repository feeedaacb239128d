// The items of one royal-token box.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

// Both members are held by value, so the request keeps its own copies after the caller's data is
// gone.
struct RoyalTokenDetailDialogRequest : GenericDialogParamBase {
  GachaBoxInfo gachaBox;
  std::vector<ItemMI> gachaItemList;
};

// Empty, because closing gives the caller nothing to read.
struct RoyalTokenDetailDialogResponse {};

namespace RoyalTokenDetailDialogFactory {
Observable<RoyalTokenDetailDialogResponse> Create(RoyalTokenDetailDialogRequest request);
}

}  // namespace velmora

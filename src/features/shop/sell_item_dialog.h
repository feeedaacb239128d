// Confirms a sale, and for a single item asks how many. It sells nothing itself.
#pragma once

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct SellItemDialogRequest : GenericDialogParamBase {
  std::vector<UserItemPtr> userItemList;
  int price = 0;  // Of one unit, or of everything with `isAllSell`.
  bool isFocusMaxNum = false;
  bool isAllSell = false;
};

struct SellItemDialogResponse {
  int num = 0;  // 0 when the dialog was closed; 1 for everything.
  bool isDoublePrice = false;
};

namespace SellItemDialogFactory {
Observable<SellItemDialogResponse> Create(SellItemDialogRequest request);
}

}  // namespace velmora

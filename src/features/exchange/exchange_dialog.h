// Confirms the exchange of objes for pipia, or of avatar items for rainbow.
#pragma once

#include <vector>

#include "rules/item_shares.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct ExchangeDialogRequest : GenericDialogParamBase {
  bool isObjeExchange = false;
  bool isEnabledSelection = false;  // The player may still choose among them.
  std::vector<ItemUtil::OwnerItemDataSet> ownerItemDataSetList;
};

struct ExchangeDialogResponse : CommonDialogResponse {
  std::vector<ItemUtil::OwnerItemDataSet> selectedOwnerItemDataSetList;
};

namespace ExchangeDialogFactory {
Observable<ExchangeDialogResponse> Create(ExchangeDialogRequest request);
}

}  // namespace velmora

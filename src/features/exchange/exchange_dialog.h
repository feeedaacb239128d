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

// What the copies turn into, worked out on the device from the same constants as the server.
struct ExchangePreview {
  int64_t pipiaGreen = 0;
  int64_t pipiaYellow = 0;
  int64_t pipiaRed = 0;
  int64_t pipiaBlue = 0;
  int64_t rainbow = 0;
};
ExchangePreview PreviewExchange(const std::vector<ItemUtil::OwnerItemDataSet>& shares, bool isObje);

namespace ExchangeDialogFactory {
Observable<ExchangeDialogResponse> Create(ExchangeDialogRequest request);
}

}  // namespace velmora

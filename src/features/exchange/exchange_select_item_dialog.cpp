#include "features/exchange/exchange_select_item_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<ExchangeSelectItemDialogResponse> ExchangeSelectItemDialogFactory::Create(
    ExchangeSelectItemDialogRequest request) {
  request.propertyGroupType = request.dialogType == ExchangeSelectItemDialogType::ObjeExchange
                                  ? PropertyGroupType::Pipia
                                  : PropertyGroupType::Rainbow;
  return ViewNotBuiltYet("ExchangeSelectItemDialogUIScript");
}

}  // namespace velmora

#include "features/exchange/exchange_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<ExchangeDialogResponse> ExchangeDialogFactory::Create(ExchangeDialogRequest request) {
  request.propertyGroupType = request.isObjeExchange ? PropertyGroupType::Pipia : PropertyGroupType::Rainbow;
  return ViewNotBuiltYet("ExchangeDialogUIScript");
}

}  // namespace velmora

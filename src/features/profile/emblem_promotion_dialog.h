// Offers the next emblem.
#pragma once

#include "master/enums/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct EmblemPromotionDialogRequest : GenericDialogParamBase {
  int emblemLevel = 0;
};

struct EmblemPromotionDialogResponse {
  PropertyType propertyType{};  // The emblem to buy; 0 when the dialog was closed.
};

namespace EmblemPromotionDialogFactory {
Observable<EmblemPromotionDialogResponse> Create(EmblemPromotionDialogRequest request);
}

}  // namespace velmora

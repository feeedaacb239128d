// Picks the avatar items or objes to exchange.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

enum class ExchangeSelectItemDialogType { AvatarEquimentExchange, ObjeExchange };

struct ExchangeSelectItemDialogRequest : GenericDialogParamBase {
  ExchangeSelectItemDialogType dialogType{};
};

struct ExchangeSelectItemDialogResponse {};

namespace ExchangeSelectItemDialogFactory {
Observable<ExchangeSelectItemDialogResponse> Create(ExchangeSelectItemDialogRequest request);
}

}  // namespace velmora

// Trades the points of a gacha box for its items.
#pragma once

#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct GachaPointTradeDialogRequest : GenericDialogParamBase {
  GachaBoxInfo gachaBox;
};

struct GachaPointTradeDialogResponse {};

namespace GachaPointTradeDialogFactory {
Observable<GachaPointTradeDialogResponse> Create(GachaPointTradeDialogRequest request);
}

}  // namespace velmora

// The boxes whose items are had for royal tokens.
#pragma once

#include <vector>

#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct RoyalTokenBoxDialogRequest : GenericDialogParamBase {
  std::vector<GachaBoxInfo> gachaBoxList;
};

struct RoyalTokenBoxDialogResponse {};

namespace RoyalTokenBoxDialogFactory {
Observable<RoyalTokenBoxDialogResponse> Create(RoyalTokenBoxDialogRequest request);
}

}  // namespace velmora

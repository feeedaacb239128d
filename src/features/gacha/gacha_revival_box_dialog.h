// The past gacha boxes that can be revived.
#pragma once

#include <vector>

#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct GachaRevivalBoxDialogRequest : GenericDialogParamBase {
  std::vector<GachaBoxInfo> gachaBoxList;
};

struct GachaRevivalBoxDialogResponse {
  bool isExecutedRevival = false;
};

namespace GachaRevivalBoxDialogFactory {
Observable<GachaRevivalBoxDialogResponse> Create(GachaRevivalBoxDialogRequest request);
}

}  // namespace velmora

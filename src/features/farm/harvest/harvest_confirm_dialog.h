// Asks before harvesting crops that the partner's quests need.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct HarvestConfirmDialogRequest : GenericDialogParamBase {
  bool isSingleHarvest = false;
};

using HarvestConfirmDialogResponse = CommonDialogResponse;

namespace HarvestConfirmDialogFactory {
Observable<HarvestConfirmDialogResponse> Create(HarvestConfirmDialogRequest request);
}

}  // namespace velmora

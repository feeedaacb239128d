// What the player has taken out of the present box.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PresentHistoryDialogRequest : GenericDialogParamBase {
  std::vector<UserPresentBoxInfo> userPresentBoxList;
};

struct PresentHistoryDialogResponse {};

namespace PresentHistoryDialogFactory {
Observable<PresentHistoryDialogResponse> Create(PresentHistoryDialogRequest request);
}

}  // namespace velmora

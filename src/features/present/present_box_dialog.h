// The presents that wait for the player.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PresentBoxDialogRequest : GenericDialogParamBase {
  std::vector<UserPresentBoxInfo> userPresentBoxList;
};

struct PresentBoxDialogResponse {
  int num = 0;  // How many are left in the box.
};

namespace PresentBoxDialogFactory {
Observable<PresentBoxDialogResponse> Create(PresentBoxDialogRequest request);
}

}  // namespace velmora

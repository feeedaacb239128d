// Chooses the ribbons that the profile shows.
#pragma once

#include <vector>

#include "features/profile/profile_dialog.h"
#include "records/user/item.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

// Carries the owned ribbons into the dialog on top of the profile request, and brings back the
// chosen ids with a result that tells a confirmed empty choice from a dismissal.
struct RibbonBoxDialogRequest : ProfileDialogRequest {
  std::vector<UserRibbonInfo> userRibbonList;
};

struct RibbonBoxDialogResponse : ProfileDialogResponse {
  std::vector<int64_t> selectedRibbonIdList;
  CommonDialogResultType result{};
};

namespace RibbonBoxDialogFactory {
Observable<RibbonBoxDialogResponse> Create(RibbonBoxDialogRequest request);
}

}  // namespace velmora

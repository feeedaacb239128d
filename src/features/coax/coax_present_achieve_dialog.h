// Points out that items just drawn are ones a partner has asked for.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CoaxPresentAchieveDialogRequest : GenericDialogParamBase {
  std::vector<UserCoaxInfo> userCoaxList;
};

struct CoaxPresentAchieveDialogResponse {};

namespace CoaxPresentAchieveDialogFactory {
Observable<CoaxPresentAchieveDialogResponse> Create(CoaxPresentAchieveDialogRequest request);
}

}  // namespace velmora

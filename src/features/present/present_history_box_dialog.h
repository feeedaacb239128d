// The presents that the player and a partner have given each other.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PresentHistoryBoxDialogRequest : GenericDialogParamBase {
  std::vector<UserPresentHistoryInfo> userPresentHistoryList;
  std::vector<UserPresentHistoryInfo> userPresentFromOtherHistoryList;
};

struct PresentHistoryBoxDialogResponse {};

namespace PresentHistoryBoxDialogFactory {
Observable<PresentHistoryBoxDialogResponse> Create(PresentHistoryBoxDialogRequest request);
}

}  // namespace velmora

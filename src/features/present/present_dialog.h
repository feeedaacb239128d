// Chooses presents for a partner and sends them.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "server/api/api_error.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PresentDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  int64_t targetUserGardenId = 0;
  int sentCount = 0;  // Of the presents on their way to this partner.
  std::vector<UserPresentHistoryInfo> sentUserPresentHistoryList;
  std::vector<UserPresentHistoryInfo> gotUserPresentHistoryList;
  ApiErrorAction onErrorAction;
};

struct PresentDialogResponse {
  std::vector<UserTimelineInfo> userTimelineList;  // Of the presents sent meanwhile.
};

namespace PresentDialogFactory {
Observable<PresentDialogResponse> Create(PresentDialogRequest request);
}

}  // namespace velmora

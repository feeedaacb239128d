// Chooses items to ask the partner for.
#pragma once

#include <vector>

#include "records/endpoints/gacha.h"
#include "records/user/couple_life.h"
#include "records/user/garden.h"
#include "server/api/api_error.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CoaxSendDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<UserTaskInfo> userTaskList;  // They tell which boxes are open.
  ApiErrorAction onErrorAction;
};

struct CoaxSendDialogResponse {
  std::vector<UserTimelineInfo> userTimelineList;  // Of the requests sent meanwhile.
};

namespace CoaxSendDialogFactory {
Observable<CoaxSendDialogResponse> Create(CoaxSendDialogRequest request);
}

}  // namespace velmora

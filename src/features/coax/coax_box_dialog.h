// What the partner has asked the player to give or to wear.
#pragma once

#include <optional>
#include <vector>

#include "records/endpoints/gacha.h"
#include "records/user/couple_life.h"
#include "server/api/api_error.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class CoaxBoxTabType { Present, Wear };
enum class CoaxBoxDialogResultType { Finish, MoveToAvatar, MoveToGacha };

struct CoaxBoxDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  CoaxBoxTabType initialTabType{};
  std::vector<UserCoaxInfo> userCoaxList;
  std::vector<GachaBoxInfo> gachaBoxList;
  ApiErrorAction onErrorAction;
};

struct CoaxBoxDialogResponse {
  CoaxBoxDialogResultType resultType{};
  std::optional<UserCoaxInfo> userCoax;  // The one to move to.
  std::vector<UserCoaxInfo> completedUserCoaxList;
  std::vector<UserTimelineInfo> userTimelineList;
};

namespace CoaxBoxDialogFactory {
Observable<CoaxBoxDialogResponse> Create(CoaxBoxDialogRequest request);
}

}  // namespace velmora

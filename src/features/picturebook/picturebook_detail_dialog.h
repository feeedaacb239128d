// One entry of the picturebook, opened or still locked.
#pragma once

#include "rules/picturebook.h"
#include "server/records/user/progress.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PicturebookDetailDialogRequest : GenericDialogParamBase {
  UserPicturebookStatusInfo userPicturebookStatus;
  OpenState openState{};
};

struct PicturebookDetailDialogResponse {
  int64_t selectedElementId = 0;  // The garden element to go to, else 0.
};

namespace PicturebookDetailDialogFactory {
Observable<PicturebookDetailDialogResponse> CreateUnlockedDialog(PicturebookDetailDialogRequest request);
Observable<PicturebookDetailDialogResponse> CreateLockedDialog(PicturebookDetailDialogRequest request);
}  // namespace PicturebookDetailDialogFactory

}  // namespace velmora

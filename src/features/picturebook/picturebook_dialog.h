// The picturebook.
#pragma once

#include <vector>

#include "records/user/progress.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PicturebookDialogRequest : GenericDialogParamBase {
  std::vector<UserPicturebookSheetInfo> userPicturebookSheetList;
};

struct PicturebookDialogResponse {
  int64_t selectedElementId = 0;  // The garden element to go to, else 0.
};

namespace PicturebookDialogFactory {
Observable<PicturebookDialogResponse> Create(PicturebookDialogRequest request);
}

}  // namespace velmora

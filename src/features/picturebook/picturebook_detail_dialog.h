// One entry of the picturebook, opened or still locked.
#pragma once

#include "records/user/progress.h"
#include "rules/picturebook.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PicturebookDetailDialogRequest : GenericDialogParamBase {
  UserPicturebookStatusInfo userPicturebookStatus;
  OpenState openState{};
};

struct PicturebookDetailDialogResponse {
  int64_t selectedElementId = 0;  // The garden element to go to, else 0.
};

// The height of the detail's single cell: a base by category, and for crops and materials the panels of how the
// entry is found.
namespace PicturebookDetailLayout {
inline constexpr float CONDITION_LIST_PANEL_MARGIN_TOP = 24;
inline constexpr float CONDITION_INFO_PANEL_SPACE = 18;

float GetScrollItemBaseHeight(PicturebookCategoryType category, bool isLocked);
float CalculateScrollItemHeight(const UserPicturebookStatusInfo& status, bool isLocked);
}  // namespace PicturebookDetailLayout

namespace PicturebookDetailDialogFactory {
Observable<PicturebookDetailDialogResponse> CreateUnlockedDialog(PicturebookDetailDialogRequest request);
Observable<PicturebookDetailDialogResponse> CreateLockedDialog(PicturebookDetailDialogRequest request);
}  // namespace PicturebookDetailDialogFactory

}  // namespace velmora

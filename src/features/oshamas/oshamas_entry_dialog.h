// Asks whether to enter these outfits.
#pragma once

#include <vector>

#include "features/oshamas/oshamas_dialog_base.h"
#include "records/user/avatar.h"
#include "records/user/contest.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct OshamasEntryDialogRequest : OshamasDialogBaseDialogRequest {
  // In the order in which they are shown; the script works on its own copy.
  std::vector<UserAvatarInfo> userAvatarList;
  std::vector<UserFashionContestAvatarInfo> shareUserFashionContestAvatarList;
};

using OshamasEntryDialogResponse = CommonDialogResponse;

namespace OshamasEntryDialogFactory {
// Yes means that a needed orb confirmation was accepted too. Nothing has been entered by then:
// sending the entry is the caller's step.
Observable<OshamasEntryDialogResponse> Create(OshamasEntryDialogRequest request);
}

}  // namespace velmora

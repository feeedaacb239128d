// Offers boosts for the player's entry.
#pragma once

#include "features/oshamas/oshamas_dialog_base.h"
#include "records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

// The base's oshamasId still has to be set by the caller, as 0 means the event open now.
struct OshamasBoostDialogRequest : OshamasDialogBaseDialogRequest {
  // A copy, so later changes to it don't reach the home.
  UserOshamasInfo userOshamas;
};

struct OshamasBoostDialogResponse {};

namespace OshamasBoostDialogFactory {
Observable<OshamasBoostDialogResponse> Create(OshamasBoostDialogRequest request);
}

}  // namespace velmora

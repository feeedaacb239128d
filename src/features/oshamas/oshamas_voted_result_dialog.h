// The player's past votes and how they came out.
#pragma once

#include <vector>

#include "features/oshamas/oshamas_dialog_base.h"
#include "records/endpoints/oshamas.h"
#include "records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

// The votes of all slots come in one list, and the dialog divides them by slotNumber. The avatar
// list supplies the win rate of each slot.
struct OshamasVotedResultDialogRequest : OshamasDialogBaseDialogRequest {
  std::vector<OshamasVotedResultInfo> oshamasVotedResultList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
};

// Empty, as closing is the only outcome.
struct OshamasVotedResultDialogResponse {};

namespace OshamasVotedResultDialogFactory {
Observable<OshamasVotedResultDialogResponse> Create(OshamasVotedResultDialogRequest request);
}

}  // namespace velmora

// Shows the entries two at a time, to vote on.
#pragma once

#include <vector>

#include "features/fashion_contest/fashion_contest_unit.h"
#include "features/oshamas/oshamas_dialog_base.h"
#include "server/records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class OshamasVoteDialogResultType { Close, Contest };

struct OshamasVoteDialogRequest : OshamasDialogBaseDialogRequest {
  std::vector<FashionContestUnit> fashionContestUnitList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  int restVoteNum = 0;
};

struct OshamasVoteDialogResponse {
  OshamasVoteDialogResultType resultType{};
};

namespace OshamasVoteDialogFactory {
Observable<OshamasVoteDialogResponse> Create(OshamasVoteDialogRequest request);
}

}  // namespace velmora

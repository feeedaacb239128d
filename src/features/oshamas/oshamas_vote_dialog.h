// Shows the entries two at a time, to vote on.
#pragma once

#include <string>
#include <vector>

#include "features/fashion_contest/fashion_contest_unit.h"
#include "features/oshamas/oshamas_dialog_base.h"
#include "master/tables/contest.h"
#include "master/tables/shop.h"
#include "records/user/contest.h"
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

// The count of majority votes, with the distance to the next milestone when there is one.
std::string OshamasMajorityCountText(const OshamasMB* oshamas, int64_t count);
// The cheer for a vote with the majority that brought the count to `count`.
std::string OshamasMajorityToastText(const OshamasMB* oshamas, int64_t count);
// The first shop row for the player that sells vote tickets, or null.
const ShopItemMB* FindVoteTicketShopItem();

namespace OshamasVoteDialogFactory {
Observable<OshamasVoteDialogResponse> Create(OshamasVoteDialogRequest request);
}

}  // namespace velmora

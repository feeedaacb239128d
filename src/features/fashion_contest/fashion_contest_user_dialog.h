// The card of one entrant.
#pragma once

#include <optional>
#include <vector>

#include "records/user/account.h"
#include "records/user/avatar.h"
#include "records/user/contest.h"
#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct FashionContestUserDialogRequest : GenericDialogParamBase {
  bool isMyself = false;
  UserAvatarInfo userAvatar;
  int64_t userGardenId = 0;
  std::optional<UserAvatarInfo> shareUserAvatar;
  int64_t shareUserGardenId = 0;
  UserDetailInfo userDetail;
  int64_t fashionContestId = 0;
  std::optional<UserFashionContestInfo> userFashionContest;  // On the player's own card.
  std::vector<UserProfileInfo> userProfileList;
  std::vector<UserAvatarDeckInfo> userAvatarDeckList;
  bool isShowDeckChangeButton = false;
};

struct FashionContestUserDialogResponse {};

// The chosen answers of a profile question, joined and shortened for the card.
std::string FashionContestAnswerText(const std::vector<std::string>& choices, const std::vector<int32_t>& values);

namespace FashionContestUserDialogFactory {
Observable<FashionContestUserDialogResponse> Create(FashionContestUserDialogRequest request);
}

}  // namespace velmora

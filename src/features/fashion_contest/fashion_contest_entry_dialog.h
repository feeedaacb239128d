// Asks whether to enter this outfit.
#pragma once

#include <optional>

#include "records/user/avatar.h"
#include "records/user/contest.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct FashionContestMB;

struct FashionContestEntryDialogRequest : GenericDialogParamBase {
  const FashionContestMB* fashionContest = nullptr;
  bool isSingleContest = false;
  bool isParent = false;  // Decides on which side the player's card stands.
  UserAvatarInfo userAvatar;
  int64_t shareUserId = 0;
  std::optional<UserFashionContestAvatarInfo> shareUserFashionContestAvatar;
  int64_t targetUserGardenId = 0;
};

using FashionContestEntryDialogResponse = CommonDialogResponse;

namespace FashionContestEntryDialogFactory {
Observable<FashionContestEntryDialogResponse> Create(FashionContestEntryDialogRequest request);
}

}  // namespace velmora

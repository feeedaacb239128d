// Shows the daily bonus that a top place has paid out.
#pragma once

#include <optional>
#include <vector>

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct GPRankingReceiveDailyBonusDialogRequest : GenericDialogParamBase {
  int rank = 0;
  UserDataInfo userDataProfile;
  std::optional<UserDataInfo> shareUserDataProfile;  // In the ranking of couples.
  std::vector<UserItemPtr> userItemList;
  bool isShowOfferButton = false;
};

struct GPRankingReceiveDailyBonusDialogResponse {};

namespace GPRankingReceiveDailyBonusDialogFactory {
Observable<GPRankingReceiveDailyBonusDialogResponse> Create(GPRankingReceiveDailyBonusDialogRequest request);
}

}  // namespace velmora

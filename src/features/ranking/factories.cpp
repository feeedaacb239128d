// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/ranking/gp_ranking_receive_daily_bonus_dialog.h"
#include "features/ranking/ranking_receive_ranking_reward_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<GPRankingReceiveDailyBonusDialogResponse> GPRankingReceiveDailyBonusDialogFactory::Create(
    GPRankingReceiveDailyBonusDialogRequest) {
  return ViewNotBuiltYet("GPRankingReceiveDailyBonusDialogUIScript");
}

Observable<GPRankingReceiveRankingRewardDialogResponse> RankingReceiveRankingRewardDialogFactory::Create(
    RankingReceiveRankingRewardDialogRequest) {
  return ViewNotBuiltYet("RankingReceiveRankingRewardDialogUIScript");
}

}  // namespace velmora

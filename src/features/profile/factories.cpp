// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/profile/emblem_promotion_dialog.h"
#include "features/profile/emblem_reward_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<EmblemRewardDialogResponse> EmblemRewardDialogFactory::Create(EmblemRewardDialogRequest) {
  return ViewNotBuiltYet("EmblemRewardDialogUIScript");
}

Observable<EmblemPromotionDialogResponse> EmblemPromotionDialogFactory::Create(EmblemPromotionDialogRequest) {
  return ViewNotBuiltYet("EmblemPromotionDialogUIScript");
}

}  // namespace velmora

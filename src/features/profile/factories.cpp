// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/profile/emblem_promotion_dialog.h"
#include "features/profile/emblem_reward_dialog.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/profile/profile_detail_dialog.h"
#include "features/profile/profile_other_user_dialog.h"
#include "features/profile/ribbon_box_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<PrivateQuestionBoxDialogResponse> PrivateQuestionBoxDialogFactory::Create(PrivateQuestionBoxDialogRequest) {
  return ViewNotBuiltYet("PrivateQuestionBoxDialogUIScript");
}

Observable<ProfileDetailDialogResponse> ProfileDetailDialogFactory::Create(ProfileDetailDialogRequest) {
  return ViewNotBuiltYet("ProfileDetailDialogUIScript");
}

Observable<ProfileOtherUserDialogResponse> ProfileOtherUserDialogFactory::Create(ProfileOtherUserDialogRequest) {
  return ViewNotBuiltYet("ProfileOtherUserDialogUIScript");
}

Observable<RibbonBoxDialogResponse> RibbonBoxDialogFactory::Create(RibbonBoxDialogRequest) {
  return ViewNotBuiltYet("RibbonBoxDialogUIScript");
}

Observable<EmblemRewardDialogResponse> EmblemRewardDialogFactory::Create(EmblemRewardDialogRequest) {
  return ViewNotBuiltYet("EmblemRewardDialogUIScript");
}

Observable<EmblemPromotionDialogResponse> EmblemPromotionDialogFactory::Create(EmblemPromotionDialogRequest) {
  return ViewNotBuiltYet("EmblemPromotionDialogUIScript");
}

}  // namespace velmora

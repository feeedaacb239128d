// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "features/obje/obje_open_dialog.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ObjeBuildUpRewardDialogResponse> ObjeBuildUpRewardDialogFactory::Create(ObjeBuildUpRewardDialogRequest) {
  return ViewNotBuiltYet("ObjeBuildUpRewardDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::PetToken});
}

Observable<ObjeGradeUpRewardDialogResponse> ObjeGradeUpRewardDialogFactory::Create(ObjeGradeUpRewardDialogRequest) {
  return ViewNotBuiltYet("ObjeGradeUpRewardDialogUIScript");
}

Observable<ObjeOpenDialogResponse> ObjeOpenDialogFactory::Create(ObjeOpenDialogRequest) {
  return ViewNotBuiltYet("ObjeOpenDialogUIScript");
}

Observable<SecretObjeBoxDialogResponse> SecretObjeBoxDialogFactory::Create(SecretObjeBoxDialogRequest) {
  return ViewNotBuiltYet("SecretObjeBoxDialogUIScript");
}

Observable<SecretObjeConfirmDialogResponse> SecretObjeConfirmDialogFactory::Create(SecretObjeConfirmDialogRequest) {
  return ViewNotBuiltYet("SecretObjeConfirmDialogUIScript");
}

}  // namespace velmora

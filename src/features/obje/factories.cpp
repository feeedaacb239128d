// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/obje/obje_open_dialog.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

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

#include "features/material_lab/material_lab_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<MaterialLabDialogResponse> MaterialLabDialogFactory::Create(MaterialLabDialogRequest) {
  return ViewNotBuiltYet("MaterialLabDialogUIScript", DialogOptions{.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora

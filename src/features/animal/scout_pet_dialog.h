// Asks whether to take on a pet.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct PetMB;

struct ScoutPetDialogRequest : GenericDialogParamBase {
  const PetMB* pet = nullptr;
};

using ScoutPetDialogResponse = CommonDialogResponse;

namespace ScoutPetDialogFactory {
Observable<ScoutPetDialogResponse> Create(ScoutPetDialogRequest request);
}

}  // namespace velmora
